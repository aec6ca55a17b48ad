/*
 * Runs the reward-card screen from the first tap to the handover to the leaderboard. Pick deals
 * the contents only when a card is tapped, then Reveal flips the other cards and opens the overlay
 * with a copy of the chosen one. Closing the overlay in CloseCardSimulation pays the chosen card
 * and lays out the rest with their free buttons. Payments come back through CardPaid, and both the
 * third payment and the continue button end in ExitSelection. One-way flags keep the prize and the
 * exit from running twice.
 */
#include "meta/rewards/end_card_item_selection.h"

#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "engine/io/player_prefs.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_tweens.h"
#include "meta/hud/ui_manager.h"
#include "meta/rewards/end_card_item.h"
#include "meta/rewards/money_counter.h"
#include "meta/rewards/reward_candidates.h"
#include "meta/shop/shop_item_button.h"
#include "shell/quellon_localizer.h"
#include "shell/user_data_manager.h"
#include "tournament/leader_board_system.h"

namespace game {
namespace {

constexpr float kFlipGap = 0.3f;
constexpr float kBeforeOverlay = 0.2f;
constexpr float kOverlayIn = 0.25f;
constexpr float kFadeOut = 0.25f;
constexpr float kFlyOffY = 3000.f;
constexpr float kFlyOffSeconds = 0.6f;
constexpr float kSlideSeconds = 0.2f;
constexpr float kFreeButtonSeconds = 0.25f;
constexpr float kExitSeconds = 1.f;
// Rolls run from 0 to 999 and an item needs 900 or more, so about one later pick in ten deals an
// item.
constexpr int kItemOdds = 900;

RectTransform* RectOf(Component* component) {
    return component != nullptr ? dynamic_cast<RectTransform*>(component->transform()) : nullptr;
}

RectTransform* FirstChild(const Ref<RectTransform>& rect) {
    if (!rect || rect->childCount() == 0) return nullptr;
    return dynamic_cast<RectTransform*>(rect->GetChild(0));
}

}  // namespace

void EndCardItemSelection::Start() {
    StartCoroutine(Setup());
}

// Until the three frames have passed the overlay and continue buttons have no listeners and the
// candidate list is empty, so a pick made earlier would deal coins only.
Routine EndCardItemSelection::Setup() {
    if (const UserDataManager* data = UserDataManager::Singleton(); data && TotalMoneyText)
        TotalMoneyText->SetText(std::to_string(data->UserData.Progress.Money));
    for (int i = 0; i < 3; ++i) co_await WaitForEndOfFrame();
    if (GetItemButton)
        GetItemButton->OnClickEvent.Add(this, &EndCardItemSelection::CloseCardSimulation);
    if (ContinueButton)
        ContinueButton->OnClickEvent.Add(this, &EndCardItemSelection::ExitSelection);
    buttons = RewardCandidates::Collect();
}

// The index must be a valid slot of EndCardItems, as it is not checked here; OnCardClick passes
// only slots it found in that array.
void EndCardItemSelection::Pick(int index) {
    EndCardItem* card = EndCardItems[static_cast<size_t>(index)].Get();
    if (card == nullptr || card->isSelected) return;
    if (buttons.empty()) {
        SetCards();
    } else {
        ShopItemButton* candidate =
            buttons[static_cast<size_t>(Random::Range(0, static_cast<int>(buttons.size())))].Get();
        // The key is written only when a candidate exists, so a first pick without one deals coins
        // and leaves the sure item for a later pick. After that, a winning roll puts the item on a
        // random card, which need not be the tapped one.
        if (PlayerPrefs::GetInt(kFirstPickKey) != 0) {
            const bool onCard = Random::Range(0, 1000) >= kItemOdds;
            SetCards(candidate, onCard ? Random::Range(0, kCards) : -1);
        } else {
            PlayerPrefs::SetInt(kFirstPickKey, 1);
            SetCards(candidate, index);
        }
    }
    // Must follow SetCards: Reveal copies the picked card's sprite and caption into the overlay
    // and would otherwise show the old ones.
    SelectedCard(RectOf(card));
    if (card->FreeButton) card->FreeButton->SetEnabled(false);
    if (card->Animator) card->Animator->SetBool("Select", true);
    // CloseCardSimulation finds the card to pay by this flag.
    card->isSelected = true;
    for (const Ref<EndCardItem>& each : EndCardItems)
        if (each && each->CardButton) each->CardButton->Enable = false;
}

// A selection of -1 matches no slot, so all the cards get coins.
void EndCardItemSelection::SetCards(ShopItemButton* button, int selection) {
    for (int i = 0; i < kCards; ++i) {
        EndCardItem* card = EndCardItems[static_cast<size_t>(i)].Get();
        if (card == nullptr) continue;
        std::string face;
        std::string caption;
        if (i == selection && button != nullptr) {
            face = button->IconImage ? button->IconImage->sprite : std::string();
            card->RewardType = RewardType::Item;
            card->item = button;
        } else {
            // The type is b + 1, so the three outcomes pay 200, 300 or 400 coins; b = 1 gives type
            // 2 and the caption "+300" before the localized word.
            const int b = Random::Range(0, 1000) % 3;
            face = GemSprites[static_cast<size_t>(b)];
            card->RewardType = static_cast<RewardType>(b + 1);
            // Clears an item left from an earlier deal, so the card's contents agree with its coin
            // type.
            card->item = nullptr;
            caption = "+" + std::to_string(EndCardItem::Coins(card->RewardType)) + " " +
                      QuellonLocalizer::Localize("Gold");
        }
        if (card->image) card->image->sprite = face;
        if (card->tmp) card->tmp->SetText(caption);
    }
}

void EndCardItemSelection::SelectedCard(RectTransform* tr) {
    if (tr != nullptr) StartCoroutine(Reveal(tr->GetSiblingIndex()));
}

// The argument is a sibling index used as an array slot, so the cards must stand in the hierarchy
// in the order of EndCardItems, starting at child 0. With all cards present the overlay opens
// after two flips and the final pause: 0.3 + 0.3 + 0.2 = 0.8 s.
Routine EndCardItemSelection::Reveal(int picked) {
    for (int i = 0; i < kCards; ++i) {
        Ref<EndCardItem> card = EndCardItems[static_cast<size_t>(i)];
        if (!card) continue;
        if (card->CardButton) card->CardButton->SetEnabled(false);
        if (i != picked) {
            if (card->Animator) card->Animator->SetTrigger("Flip");
            co_await WaitForSeconds(kFlipGap);
            continue;
        }
        if (CardOpeningSimulationImage && card->image)
            CardOpeningSimulationImage->sprite = card->image->sprite;
        if (CardOpeningSimulationTmp && card->tmp)
            CardOpeningSimulationTmp->SetText(card->tmp->text());
    }
    co_await WaitForSeconds(kBeforeOverlay);
    RectTransform* face = FirstChild(CardOpeningSimulation);
    EndCardItem* chosen = EndCardItems[static_cast<size_t>(std::clamp(picked, 0, 2))].Get();
    if (face != nullptr && chosen != nullptr) {
        // Starts the enlarged face at the chosen card's position, so it appears to move from there
        // to the centre.
        if (const RectTransform* from = RectOf(chosen))
            face->SetAnchoredPosition(from->anchoredPosition());
        UiTweens::AnchorPos(face, {0, 0}, kOverlayIn);
    }
    if (CardOpeningSimulation) CardOpeningSimulation->gameObject()->SetActive(true);
}

void EndCardItemSelection::CloseCardSimulation() {
    if (prizeTaken_) return;
    prizeTaken_ = true;
    if (GetItemButton) {
        GetItemButton->SetEnabled(false);
        if (auto* group = GetItemButton->GetComponent<CanvasGroup>())
            UiTweens::Fade(group, 0.f, kFadeOut);
    }
    if (CardOpeningSimulation) {
        Ref<GameObject> overlay = CardOpeningSimulation->gameObject();
        if (auto* shade = CardOpeningSimulation->GetComponent<Image>())
            UiTweens::Fade(shade, 0.f, kFadeOut).OnComplete([overlay] {
                if (overlay) overlay->SetActive(false);
            });
        else
            overlay->SetActive(false);
        if (RectTransform* face = FirstChild(CardOpeningSimulation))
            UiTweens::AnchorPosY(face, kFlyOffY, kFlyOffSeconds);
    }
    // The first card not chosen goes to -210 and the next to 210, whichever was picked: with slot
    // 0 chosen, slot 1 goes left and slot 2 right. The chosen card is paid and not moved.
    float side = -kSlideX;
    for (const Ref<EndCardItem>& card : EndCardItems) {
        if (!card) continue;
        if (card->isSelected) {
            card->StartCoroutine(card->GivePrice());
            continue;
        }
        LayOut(*card, side);
        side = kSlideX;
    }
}

// Slides a card not chosen aside, then its free button below it, then shows continue.
void EndCardItemSelection::LayOut(EndCardItem& card, float x) {
    if (card.CardButton) card.CardButton->SetEnabled(false);
    RectTransform* rect = RectOf(&card);
    if (rect == nullptr) return;
    Ref<EndCardItem> self(&card);
    Ref<EndCardItemSelection> screen(this);
    // The steps are chained through completion callbacks, so the free button takes clicks only
    // after it has reached its place. Each callback tests its Refs again because the objects may
    // be destroyed between tweens.
    UiTweens::AnchorPosX(rect, x, kSlideSeconds).OnComplete([self, screen] {
        if (!self || !self->FreeButton) return;
        RectTransform* free = RectOf(self->FreeButton.Get());
        if (free == nullptr) return;
        UiTweens::AnchorPosY(free, kFreeButtonY, kFreeButtonSeconds).OnComplete([self, screen] {
            if (!self || !self->FreeButton) return;
            self->FreeButton->Enable = true;
            if (RectTransform* free = RectOf(self->FreeButton.Get()))
                free->SetParentInPlace(free->root());
            if (screen && screen->ContinueButton)
                screen->ContinueButton->gameObject()->SetActive(true);
        });
    });
}

// Only displays the change; the coins themselves are added by the card's own call to
// MoneyCounter::Pay.
void EndCardItemSelection::MoneyCounterAnimation(int A, int B, Vector3 beginPosition) const {
    MoneyCounter{TotalMoneyText, ScatteredMoneyPrefab, ScatteredMoneyArea}.CountWithCoins(
        A, B, beginPosition);
}

void EndCardItemSelection::CardPaid() {
    // Equality rather than a minimum makes the automatic exit fire on the third payment only.
    // Invoking the continue button's event reaches ExitSelection through the listener added in
    // Setup.
    if (++selectedCount != kCards) return;
    if (ContinueButton)
        ContinueButton->OnClickEvent.Invoke();
    else
        ExitSelection();
}

void EndCardItemSelection::ExitSelection() {
    if (exited_) return;
    exited_ = true;
    // Undoes the move to the root made in LayOut, so the free buttons are hidden with the screen
    // when Exit deactivates it.
    for (const Ref<EndCardItem>& card : EndCardItems) {
        if (!card) continue;
        if (RectTransform* free = RectOf(card->FreeButton.Get()))
            free->SetParentInPlace(card->transform());
    }
    if (auto* animator = GetComponent<engine::Animator>()) animator->CrossFade("Close", 0.f);
    StartCoroutine(Exit());
}

Routine EndCardItemSelection::Exit() {
    // Real time keeps the wait at one second whatever the game's time scale.
    co_await WaitForSecondsRealtime(kExitSeconds);
    UIManager* ui = UIManager::singleton.Get();
    if (ui != nullptr && ui->LeaderBoardSystem) {
        ui->LeaderBoardSystem->gameObject()->SetActive(true);
        // Started on the leaderboard itself, because this screen's object is deactivated right
        // after.
        ui->LeaderBoardSystem->StartCoroutine(ui->LeaderBoardSystem->LeaderBoardOpen());
    }
    gameObject()->SetActive(false);
}

}  // namespace game
