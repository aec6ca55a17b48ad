/*
 * Runs one card offer at a time as two named coroutines, the deal and the choice, joined by a tap
 * that may pass through an ad callback. `offering_` gates the taps, `offer_` tells callbacks of
 * older offers apart, and `stoppedTime_` records whether this panel owes the match its speed.
 * Motions are collected in `tweens_`, so that they can be killed before the cards are laid out
 * afresh.
 */
#include "arena/pickups/question_canvas_controller.h"

#include <algorithm>

#include "arena/camera_input/player_view.h"
#include "arena/match/game_manager.h"
#include "arena/pickups/card_scriptable_object.h"
#include "arena/pickups/collectable.h"
#include "common/cohort_flags.h"
#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tweens.h"
#include "shell/kestrane.h"

namespace game {
namespace {

RectTransform* RectOf(CardObject& card) {
    return dynamic_cast<RectTransform*>(card.transform());
}

}  // namespace

void QuestionCanvasController::Awake() {
    singleton = this;
    // The singleton is set even when the object is switched off here; a deal request then ends at
    // its `isActiveAndEnabled` check.
    if (!CohortFlags::IsOn(AB::Update)) gameObject()->SetActive(false);
}

void QuestionCanvasController::OnDisable() {
    offering_ = false;
    RestoreTime();
}

void QuestionCanvasController::OnDestroy() {
    RestoreTime();
}

void QuestionCanvasController::RandomlyInitialize() {
    if (!isActiveAndEnabled()) return;
    StopCoroutine("IRandomlyInitialize");
    // A choice still in its closing wait would otherwise hide the panel of the new deal.
    StopCoroutine("IChoose");
    StartCoroutine("IRandomlyInitialize", IRandomlyInitialize());
}

Routine QuestionCanvasController::IRandomlyInitialize() {
    // From here on an ad callback holding the previous number is ignored.
    ++offer_;
    offering_ = false;
    // Motions are killed before the layout, since a running one would go on moving or scaling the
    // cards after the reset.
    KillTweens();
    LayOutCards();
    const auto* table = Resources::Load<CardScriptableObject>(CardScriptableObject::kPath);
    // The pool holds table indices and each draw removes its own: from {0, 1, 2, 3}, drawing
    // position 1 leaves {0, 2, 3}, so no table row is dealt twice.
    std::vector<int> pool;
    if (table != nullptr)
        for (int i = 0; i < static_cast<int>(table->CardTempletes.size()); ++i) pool.push_back(i);
    int dealt = 0;
    for (const Ref<CardObject>& card : cardObjects) {
        if (!card) continue;
        const bool deal = !pool.empty();
        card->gameObject()->SetActive(deal);
        if (!deal) continue;
        const int drawn = Random::Range(0, static_cast<int>(pool.size()));
        const CardScriptableObject::CardTemplete& templete = table->CardTempletes[pool[drawn]];
        pool.erase(pool.begin() + drawn);
        if (card->image) card->image->sprite = templete.sprite;
        if (card->caption)
            card->caption->SetText(std::string(Collectable::Name(templete.collectabletype)));
        card->type = templete.collectabletype;
        if (card->button) card->button->Enable = false;
        card->transform()->SetLocalScale(Vector3::zero);
        // Cards pop up in turn: the third waits 0.4 s and is full size at 0.6 s. `SetUpdate(true)`
        // keeps the motion running while the time scale is 0.
        tweens_.push_back(TransformTweens::Scale(card->transform(), 1.f, kDealSeconds)
                              .SetDelay(kDealSeconds * static_cast<float>(dealt))
                              .SetUpdate(true));
        ++dealt;
    }
    // Reached when the table is missing or empty, or when no card slot is filled. The previous
    // offer may have left time stopped, hence the restore.
    if (dealt == 0) {
        Debug::LogError("The card table offers no card");
        if (Panel) Panel->SetActive(false);
        RestoreTime();
        co_return;
    }
    if (Panel) Panel->SetActive(true);
    if (animator) animator->CrossFade("CardSelectionUI", 0.f);
    FadePanel(1.f, kFadeInSeconds);
    co_await NextFrame();
    StopTime();
    EnableButtons(true);
    offering_ = true;
}

void QuestionCanvasController::SelectButton(CardObject* cardObject) {
    if (!offering_ || cardObject == nullptr) return;
    const auto found = std::find(cardObjects.begin(), cardObjects.end(), cardObject);
    if (found == cardObjects.end() || !cardObject->gameObject()->activeSelf()) return;
    // Cleared before the ad opens, so a second tap during the ad finds no offer.
    offering_ = false;
    StopCoroutine("IRandomlyInitialize");
    const int chosen = static_cast<int>(found - cardObjects.begin());
    if (!Kestrane::IsInterstitialAvailable()) {
        StartCoroutine("IChoose", IChoose(chosen));
        return;
    }
    StopTime();
    Kestrane::ShowInterstitial(
        [self = Ref<QuestionCanvasController>(this), offer = offer_, chosen] {
            // The ad core answers at once and again when the show fails: one answer counts.
            if (!self || self->offer_ != offer || !self->isActiveAndEnabled()) return;
            // A tap on offer 4 captured 4; raising the number to 5 makes a second callback of the
            // same ad fail the comparison above.
            ++self->offer_;
            self->RestoreTime();
            self->StartCoroutine("IChoose", self->IChoose(chosen));
        },
        false, "QuestionPowerUp");
}

Routine QuestionCanvasController::IChoose(int chosen) {
    // Time must run again before the wait below, which counts game time and would not end at scale
    // 0.
    RestoreTime();
    EnableButtons(false);
    const Collectabletype type = cardObjects[chosen]->type;
    for (int i = 0; i < kCards; ++i) {
        CardObject* card = cardObjects[i].Get();
        if (card == nullptr) continue;
        if (i == chosen) {
            if (RectTransform* rect = RectOf(*card))
                tweens_.push_back(UiTweens::AnchorPosX(rect, 0.f, kSlideSeconds).SetUpdate(true));
        } else {
            tweens_.push_back(
                TransformTweens::Scale(card->transform(), 0.f, kSlideSeconds).SetUpdate(true));
        }
    }
    if (animator) animator->CrossFade("Close", 0.f);
    FadePanel(0.f, kFadeOutSeconds);
    if (PlayerView* hero = PlayerView::Live()) hero->TakeCard(type);
    // At match speed 1 these 2 s outlast the 0.25 s slide and the 1.8 s fade; motions still
    // running at another speed are killed next.
    co_await WaitForSeconds(kCloseSeconds);
    KillTweens();
    LayOutCards();
    if (Panel) Panel->SetActive(false);
}

void QuestionCanvasController::StopTime() {
    stoppedTime_ = true;
    Time::SetTimeScale(0.f);
}

void QuestionCanvasController::RestoreTime() {
    // Without a stop of its own the panel leaves the time scale alone, so repeated calls are
    // harmless to other code that sets it.
    if (!stoppedTime_) return;
    stoppedTime_ = false;
    Time::SetTimeScale(GameManager::MatchSpeed());
}

void QuestionCanvasController::FadePanel(float alpha, float seconds) {
    auto* group = Panel ? Panel->GetComponent<CanvasGroup>() : nullptr;
    if (group == nullptr) return;
    // A fade in starts from transparent; a fade out starts from whatever alpha the panel has
    // reached.
    if (alpha > 0.f) group->alpha = 0.f;
    tweens_.push_back(UiTweens::Fade(group, alpha, seconds).SetUpdate(true));
}

void QuestionCanvasController::KillTweens() {
    for (Tween& tween : tweens_) tween.Kill();
    tweens_.clear();
}

void QuestionCanvasController::LayOutCards() {
    for (const Ref<CardObject>& card : cardObjects) {
        if (!card) continue;
        // Undoes the slide and the shrink of a choice; whether a card is shown is left as the deal
        // set it.
        card->transform()->SetLocalScale(Vector3::one);
        if (RectTransform* rect = RectOf(*card))
            rect->SetAnchoredPosition({card->initialPos.x, card->initialPos.y});
        if (card->button) card->button->Enable = true;
    }
}

void QuestionCanvasController::EnableButtons(bool on) {
    for (const Ref<CardObject>& card : cardObjects)
        if (card && card->button) card->button->Enable = on;
}

}  // namespace game
