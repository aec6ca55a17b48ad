/*
 * Runs the step-by-step purchase of the city and keeps its stages, camera, price button and
 * progress bar in line with `Step`. StartCity loads the step and the balance, and Starter puts the
 * matching stage on show at once. A click leads through Purchase, which charges and saves, then
 * PlayStepAnimation, EndAnimation and FinishAnimations, while Purchase itself goes on timing the
 * sound, the camera and the interface. `isAvailable` holds back a second purchase until the stages
 * have settled. If the object is disabled during a purchase, OnEnable rebuilds the view from
 * `Step` instead of resuming the routine.
 */
#include "meta/city/city_manager.h"

#include <algorithm>

#include "ads/m_connection.h"
#include "engine/core/game_object.h"
#include "engine/io/player_prefs.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"
#include "shell/audio_manager.h"
#include "shell/button_base.h"
#include "shell/m_events.h"
#include "shell/quellon_localizer.h"
#include "shell/scene_transition.h"
#include "shell/user_data_manager.h"

namespace game {
namespace {

constexpr float kFadeSeconds = 0.25f;
constexpr float kFillSeconds = 0.3f;
// Also the delay before FinishAnimations, so the next purchase opens as the raised pieces arrive.
constexpr float kStageRiseSeconds = 0.8f;

void Show(const Ref<GameObject>& object, bool show) {
    if (object) object->SetActive(show);
}

void SetText(const Ref<Text>& label, const std::string& text) {
    if (label) label->SetText(text);
}

// A missing button or too few children is ignored, so buttons without both looks still work.
void ShowChild(ButtonBase* button, int index, bool show) {
    if (button != nullptr && button->transform()->childCount() > index)
        button->transform()->GetChild(index)->gameObject()->SetActive(show);
}

}  // namespace

// Adding kProgressSteps - 1 before the integer division rounds up: step 3 gives (3000 + 27) / 28 =
// 108, where plain division would give 107.
std::string CityManager::ProgressText(int step) {
    return std::to_string((1000 * step + kProgressSteps - 1) / kProgressSteps) + " / 1000";
}

void CityManager::Awake() {
    Singleton = this;
}

void CityManager::Start() {
    StartCoroutine(StartCity());
}

int CityManager::CurrentPrice() const {
    if (prices.empty()) return 0;
    // A step outside the table takes the nearest entry: with three prices, step 5 reads prices[2].
    // The empty check above must come first, because size() - 1 would wrap around on an empty
    // table.
    return prices[std::clamp<size_t>(static_cast<size_t>(std::max(Step, 0)), 0, prices.size() - 1)];
}

Routine CityManager::StartCity() {
    userdatamanager = UserDataManager::Singleton();
    if (userdatamanager) MoneyAmount = userdatamanager->UserData.Progress.Money;
    // A stored step beyond the stages would show nothing; read it inside the city.
    Step = std::clamp(PlayerPrefs::GetInt("Step", 0), 0,
                      std::max(static_cast<int>(parts.size()) - 1, 0));
    // Needs the clamped `Step`, and must come before the two Show calls and Starter, which all
    // read `activeFirstCamera`.
    ChooseCamera();
    Show(FirstCamera, activeFirstCamera == FirstCamera);
    Show(FirstCamera2, activeFirstCamera == FirstCamera2);
    ProgressDisplay();
    Starter();
    fakeMoney = static_cast<float>(MoneyAmount);
    if (Upgradebutton) Upgradebutton->OnClickEvent.Add(this, &CityManager::OnUpgradeClick);
    if (PlayButton) PlayButton->OnClickEvent.Add(this, &CityManager::OnPlayClick);
    isFirstPlay = PlayerPrefs::GetInt("FirstMeta", 0);
    // Once Play has stored "FirstMeta", later visits end here; only earlier ones can move the
    // pulse from the play button to an affordable upgrade.
    if (isFirstPlay != 0) co_return;
    co_await WaitForEndOfFrame();
    co_await WaitForEndOfFrame();
    if (HasStepLeft() && MoneyAmount >= CurrentPrice()) {
        if (PlayButton) PlayButton->KillPulse(true);
        if (Upgradebutton) Upgradebutton->StartPulse(0.f, 10);
    }
}

// Puts the city at `Step` without animation, both at start-up and after a purchase that was cut
// short.
void CityManager::Starter() {
    for (size_t s = 0; s < parts.size(); ++s) Show(parts[s], static_cast<int>(s) == Step);
    if (Step < static_cast<int>(levelInfos.size()) && levelInfos[Step].open) {
        Transform* open = levelInfos[Step].open->transform();
        for (int i = 0; i < open->childCount(); ++i) {
            // A rise that was cut short can leave a piece below its place, so its tween is stopped
            // before the piece is set to its resting position.
            Tweens::Kill(open->GetChild(i));
            open->GetChild(i)->SetLocalPosition(Vector3::zero);
        }
        Show(activeFirstCamera, false);
        Show(activeFirstCamera, true);
    }
    isAvailable = true;
}

// Only picks the camera, step 13 the first and step 14 the second; callers switch the objects on
// or off themselves.
void CityManager::ChooseCamera() {
    activeFirstCamera = Step < kSecondCameraStep ? FirstCamera : FirstCamera2;
}

void CityManager::ProgressDisplay(std::function<void()> onFilled) {
    SetText(LvlText, std::to_string(Step));
    SetText(RectTransformFillText, ProgressText(Step));
    RectTransform* fill = RectTransformFill.Get();
    if (fill == nullptr) {
        if (onFilled) onFilled();
        return;
    }
    Tween tween =
        TransformTweens::ScaleX(fill, static_cast<float>(Step) / kProgressSteps, kFillSeconds);
    if (onFilled) tween.OnComplete(std::move(onFilled));
}

void CityManager::Update() {
    // The record is the source of the balance and is read again each frame, so a change to
    // `MoneyAmount` lasts only if it is also written to the record, as Purchase does.
    if (userdatamanager) MoneyAmount = userdatamanager->UserData.Progress.Money;
    fakeMoney = static_cast<float>(MoneyAmount);
    SetText(MoneyText, std::to_string(MoneyAmount));
    ButtonBase* upgrade = Upgradebutton.Get();
    if (!HasStepLeft()) {
        SetText(ButtonText, "YETER");
        SetText(Price, "");
        ShowChild(upgrade, 0, false);
        ShowChild(upgrade, 1, false);
        return;
    }
    SetText(ButtonText, "UPGRADE " + std::to_string(Step + 1));
    SetText(Price, std::to_string(CurrentPrice()));
    SetText(Price2, std::to_string(CurrentPrice()));
    // While a purchase animates, the button keeps its last look and `Enable` state; the labels
    // above already follow the new step.
    if (!isAvailable) return;
    const bool affordable = MoneyAmount >= CurrentPrice();
    ShowChild(upgrade, 0, affordable);
    ShowChild(upgrade, 1, !affordable);
    if (upgrade) upgrade->Enable = affordable;
}

void CityManager::OnUpgradeClick() {
    if (!isAvailable || !HasStepLeft() || MoneyAmount < CurrentPrice()) return;
    StartCoroutine(Purchase());
}

// Hiding stops presses at once, before the fade; showing gives them back only after the fade and
// then the bar's fill have finished.
void CityManager::ShowInterface(bool show) {
    CanvasGroup* group = cg.Get();
    if (group == nullptr) return;
    // A fade still running the other way would compete with the new one for the same alpha.
    Tweens::Kill(group);
    if (!show) {
        group->blocksRaycasts = false;
        UiTweens::Fade(group, 0.f, kFadeSeconds);
        return;
    }
    UiTweens::Fade(group, 1.f, kFadeSeconds).OnComplete([self = Ref<CityManager>(this)] {
        if (!self) return;
        // The interface takes presses again only once the fill has reached its new step.
        self->ProgressDisplay([self] {
            if (self && self->cg) self->cg->blocksRaycasts = true;
        });
        Show(self->activeFirstCamera, true);
    });
}

Routine CityManager::Purchase() {
    if (isFirstPlay == 0) {
        if (PlayButton) PlayButton->StartPulse(0.f, 10);
        if (Upgradebutton) Upgradebutton->KillPulse(false);
        isFirstPlay = 1;
    }
    // OnDisable reads this to tell a purchase that was cut short from an ordinary change of tab.
    purchaseRunning_ = true;
    ShowInterface(false);
    isAvailable = false;
    co_await WaitForSeconds(0.5f);
    // Nothing is charged during the wait above. The price must be read before `Step` rises, since
    // CurrentPrice looks it up by `Step`: going from step 2 to 3 costs prices[2].
    MoneyAmount -= CurrentPrice();
    Step += 1;
    ChooseCamera();
    if (userdatamanager) {
        userdatamanager->UserData.Progress.Money = MoneyAmount;
        userdatamanager->Save();
    }
    PlayerPrefs::SetInt("Step", Step);
    PlayStepAnimation(Step);
    // Tied to this object so that Tweens::Kill(this) in OnEnable can stop it.
    Tweens::To<float>([this] { return fakeMoney; }, [this](float v) { fakeMoney = v; },
                      static_cast<float>(MoneyAmount), 1.f)
        .SetTarget(this);
    co_await WaitForSeconds(1.4f);
    if (AudioManager* audio = AudioManager::Singleton.Get())
        audio->Play(AudioType::CastleUpgrade1, false, 0.f, 1.f);
    co_await WaitForSeconds(0.6f);
    Show(activeFirstCamera, false);
    co_await WaitForSeconds(1.2f);
    ShowInterface(true);
    purchaseRunning_ = false;
    if (M_Events* events = M_Events::I()) events->UpgradeMeta(Step);
}

// Takes the new step, but hands EndAnimation the one before it. Without a `close` object the
// stages swap at once instead of after the one-second punch.
void CityManager::PlayStepAnimation(int step) {
    const int old = step - 1;
    GameObject* close =
        step < static_cast<int>(levelInfos.size()) ? levelInfos[step].close.Get() : nullptr;
    if (close == nullptr) {
        EndAnimation(old);
        return;
    }
    TransformTweens::PunchScale(close->transform(), {0.15f, -0.3f, 0.15f}, 1.f)
        .OnComplete([self = Ref<CityManager>(this), old] {
            if (self) self->EndAnimation(old);
        });
}

void CityManager::EndAnimation(int StepNumber) {
    const int next = StepNumber + 1;
    // With StepNumber 4, stage 4 is hidden and stage 5 shown. On reaching step 14 the outgoing
    // stage stays on show until Starter next runs.
    if (Step != kSecondCameraStep && StepNumber >= 0 && StepNumber < static_cast<int>(parts.size()))
        Show(parts[StepNumber], false);
    if (next < static_cast<int>(parts.size())) Show(parts[next], true);
    ChooseCamera();
    GameObject* open =
        next < static_cast<int>(levelInfos.size()) ? levelInfos[next].open.Get() : nullptr;
    if (open == nullptr) {
        FinishAnimations();
        return;
    }
    Transform* root = open->transform();
    for (int i = 0; i < root->childCount(); ++i) {
        Transform* piece = root->GetChild(i);
        Tweens::Kill(piece);
        // Each piece starts four units below its resting place and rises to it.
        piece->SetLocalPosition({0.f, -4.f, 0.f});
        TransformTweens::LocalMove(piece, Vector3::zero, kStageRiseSeconds).SetEase(Ease::OutBack);
    }
    // One delayed call stands for the end of the whole rise, so `isAvailable` also returns when
    // `open` has no children.
    Tweens::DelayedCall(kStageRiseSeconds, [self = Ref<CityManager>(this)] {
        if (self) self->FinishAnimations();
    }).SetTarget(this);
}

void CityManager::FinishAnimations() {
    isAvailable = true;
}

void CityManager::OnDisable() {
    // `purchaseRunning_` is still true here only if the routine had not reached its end.
    purchaseCut_ = purchaseRunning_;
}

void CityManager::OnEnable() {
    // An ordinary enable, including the first one before Start, has nothing to restore.
    if (!purchaseCut_) return;
    // The purchase's routine stopped with the tab: the step is already bought and saved, so only
    // the stages and the interface need putting back.
    purchaseCut_ = purchaseRunning_ = false;
    // Drops the delayed FinishAnimations and the money count; Starter sets `isAvailable` itself.
    Tweens::Kill(this);
    ChooseCamera();
    Show(FirstCamera, activeFirstCamera == FirstCamera);
    Show(FirstCamera2, activeFirstCamera == FirstCamera2);
    Starter();
    if (CanvasGroup* group = cg.Get()) {
        Tweens::Kill(group);
        // Set directly, because the fade that would have brought the interface back belonged to
        // the stopped routine.
        group->alpha = 1.f;
        group->blocksRaycasts = true;
    }
    ProgressDisplay();
}

void CityManager::OnPlayClick() {
    if (M_Connection::IsOffline()) {
        if (M_Connection* monitor = M_Connection::singleton.Get())
            monitor->PopUpNoConnectivity(QuellonLocalizer::Localize("No Internet Connection"),
                                         nullptr);
        return;
    }
    Play();
    if (PlayButton) PlayButton->Enable = false;
}

void CityManager::Play() {
    PlayerPrefs::SetInt("FirstMeta", 1);
    if (SceneTransition* transition = SceneTransition::Singleton.Get())
        transition->TranslateScene(QuellonScene::Game, false, std::nullopt, false);
}

}  // namespace game
