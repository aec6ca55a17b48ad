/*
 * Switches the main menu between its shop, map, base and tournament tabs and runs the two video
 * boosts with their rising counters. A tab press first stops the previous tab's coroutine, then
 * closes other pages, moves the highlight and, for shop and tournament, opens the page after a
 * short wait. ButtonSelected and tabRoutine_ carry the state between presses. Each boost counts up
 * in its own coroutine until it is taken or no video is available, and a loaded video can start it
 * again.
 */
#include "meta/menu/main_menu_ui_manager.h"

#include <string>

#include "engine/anim/animator.h"
#include "engine/audio/haptics.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/io/player_prefs.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"
#include "meta/city/city_manager.h"
#include "meta/shop/m_shop.h"
#include "shell/button_base.h"
#include "shell/kestrane.h"
#include "shell/quellon_localizer.h"
#include "shell/user_data_manager.h"
#include "tournament/m_tournament.h"

namespace game {
namespace {

constexpr float kTabWait = 0.3f;
constexpr float kFadeDelay = 0.2f;
constexpr float kFadeSeconds = 0.5f;

template <typename F>
void OnClick(const Ref<ButtonBase>& button, MainMenuUIManager* menu, F method) {
    if (button) button->OnClickEvent.Add(menu, method);
}

void SetAlpha(Image* image, float alpha) {
    if (image == nullptr) return;
    image->color.a = alpha;
}

void SetText(const Ref<Text>& label, const std::string& text) {
    if (label) label->SetText(text);
}

}  // namespace

int MainMenuUIManager::SavedLevel() const {
    return UserDataManager ? UserDataManager->UserData.Progress.Level : 1;
}

void MainMenuUIManager::Start() {
    if (ButtonBase* tab = TournementButton.Get()) {
        tab->Enable = true;
        if (Image* image = tab->GetComponentInChildren<Image>()) image->color = Color::white;
        if (Text* label = tab->GetComponentInChildren<Text>())
            label->SetText(QuellonLocalizer::Localize("<size=31>Tournament</size>"));
    }
    // Needed before the steps below: the toggle images, the vibration setting and SavedLevel read
    // from it.
    UserDataManager = UserDataManager::Singleton();
    OnClick(SettingsButton, this, &MainMenuUIManager::ToggleSettings);
    OnClick(Toggles.VibrationButton, this, &MainMenuUIManager::VibrationClick);
    OnClick(Toggles.SoundButton, this, &MainMenuUIManager::SoundClick);
    Instance = this;
    ShopExit::current = this;
    OnClick(ShopButton, this, &MainMenuUIManager::ShopTab);
    OnClick(MapButton, this, &MainMenuUIManager::MapTab);
    OnClick(BaseButton, this, &MainMenuUIManager::BaseTab);
    OnClick(TournementButton, this, &MainMenuUIManager::TournamentTab);
    if (M_Tournament* tournament = M_Tournament::I())
        tournament->OnBackFromBattle.Add(this, &MainMenuUIManager::HighlightTournamentTab);
    if (UserDataManager) Toggles.ShowImages(*UserDataManager);
    Initialize();
    StartRV();
    // Both stored buffs are cleared when the menu starts, so a value left from before doesn't
    // carry over.
    PlayerPrefs::SetInt("BrickBuff", 0);
    PlayerPrefs::SetInt("FasterBuff", 0);
    // Acts as a press on the map tab at level 5, whose island carries the first chest. It has to
    // follow the OnClick bindings, or nothing would answer, and Initialize, which selects the base
    // tab.
    if (SavedLevel() == 5 && MapButton) MapButton->OnClickEvent.Invoke();
}

void MainMenuUIManager::HighlightTournamentTab() {
    CheckButtonTournement(TournementButton.Get());
}

// Sets up the base tab as selected without going through Highlight: there is no earlier button to
// shrink yet.
void MainMenuUIManager::Initialize() {
    ButtonSelected = BaseButton;
    if (UserDataManager) Haptics::SetEnabled(UserDataManager->UserData.User_Config.Vibration);
    if (BaseButton) TransformTweens::Scale(BaseButton->transform(), kTabScale, kTabSeconds);
    SetAlpha(Bgcolor.Get(), 0.f);
    if (BGroundRect && BaseButton)
        BGroundRect->SetAnchoredPosition(
            {static_cast<RectTransform*>(BaseButton->transform())->anchoredPosition().x,
             kHighlightY});
    if (Bgcolor) UiTweens::Fade(Bgcolor.Get(), 1.f, kFadeSeconds).SetDelay(kFadeDelay);
    StartCoroutine(EnableAnimator());
}

Routine MainMenuUIManager::EnableAnimator() {
    co_await WaitForSeconds(0.6f);
    if (Animator) Animator->SetEnabled(true);
}

// Keeps the city's play button on the marker fakePlayPos, frame by frame, so it follows when the
// marker moves with the layout.
void MainMenuUIManager::Update() {
    CityManager* city = CityManager::Singleton.Get();
    if (city == nullptr || !city->PlayButton || !fakePlayPos) return;
    // A rect's pose follows its anchored position, so the move goes through that.
    auto* play = static_cast<RectTransform*>(city->PlayButton->transform());
    fakePlayPos->rect();
    play->rect();
    const Vector3 delta = fakePlayPos->position() - play->position();
    const Transform* parent = play->parent();
    // Skips moves shorter than about 0.001 units, so a button already in place isn't written
    // again.
    if (delta.sqrMagnitude() < 1e-6f || parent == nullptr) return;
    const Vector3 scale = parent->lossyScale();
    if (scale.x == 0.f || scale.y == 0.f) return;
    // The gap is in world units while the anchored position is in the parent's, hence the
    // division: a gap of 30 under a scale of 1.5 moves the button by 20. A zero scale has been
    // turned away above.
    play->SetAnchoredPosition(play->anchoredPosition() +
                              Vector2{delta.x / scale.x, delta.y / scale.y});
}

// A press on the tab that is already selected leaves the highlight alone, so its fade doesn't
// restart.
void MainMenuUIManager::CheckButton(ButtonBase* button) {
    if (button == nullptr || button == ButtonSelected.Get()) return;
    Highlight(button);
}

// Unlike CheckButton, this replays the highlight even when the button is already selected, which
// coming back from a battle relies on.
void MainMenuUIManager::CheckButtonTournement(ButtonBase* button) {
    if (button != nullptr) Highlight(button);
}

void MainMenuUIManager::Highlight(ButtonBase* button) {
    TransformTweens::Scale(button->transform(), kTabScale, kTabSeconds);
    // The old button shrinks only if it is a different one; otherwise a shrink and a growth would
    // run on the same transform.
    if (ButtonSelected && ButtonSelected.Get() != button)
        TransformTweens::Scale(ButtonSelected->transform(), 1.f, kTabSeconds);
    ButtonSelected = button;
    // For other tabs the backdrop vanishes at once and fades in after 0.2 s at its new place. For
    // the shop it keeps its present alpha, and the fade goes on from there.
    if (button != ShopButton.Get()) SetAlpha(Bgcolor.Get(), 0.f);
    if (BGroundRect)
        BGroundRect->SetAnchoredPosition(
            {static_cast<RectTransform*>(button->transform())->anchoredPosition().x, kHighlightY});
    if (Bgcolor) UiTweens::Fade(Bgcolor.Get(), 1.f, kFadeSeconds).SetDelay(kFadeDelay);
}

void MainMenuUIManager::CrossFade(const char* state) {
    if (Animator) Animator->CrossFade(state, 0.f);
}

void MainMenuUIManager::CloseShop() {
    if (M_Shop* shop = M_Shop::I()) shop->Close();
}

void MainMenuUIManager::CloseTournament() {
    if (M_Tournament* tournament = M_Tournament::I()) tournament->Close();
}

void MainMenuUIManager::ShowBase(bool base) {
    if (BaseObject) BaseObject->SetActive(base);
    if (MapObject) MapObject->SetActive(!base);
}

void MainMenuUIManager::SetSortingOverride(bool on) {
    if (MenuCanvasButtons) MenuCanvasButtons->overrideSorting = on;
}

void MainMenuUIManager::StartTab(Routine routine) {
    // The handle is kept so that the next tab press can stop a page that is still waiting to open.
    tabRoutine_ = StartCoroutine(std::move(routine));
}

void MainMenuUIManager::ShopTab() {
    if (tabRoutine_) StopCoroutine(tabRoutine_);
    StartTab(ShopTabRoutine());
}

// The shop opens 0.3 s after the press, once the tournament is closed and the menu's closing
// animation has started. Another tab pressed within that time stops the routine before Open is
// reached.
Routine MainMenuUIManager::ShopTabRoutine() {
    CheckButton(ShopButton.Get());
    CrossFade("MetaClose");
    CloseTournament();
    co_await WaitForSeconds(kTabWait);
    // Takes back the sorting override that the tournament tab turns on, just before the shop
    // opens.
    SetSortingOverride(false);
    if (M_Shop* shop = M_Shop::I()) shop->Open();
}

void MainMenuUIManager::MapTab() {
    // Without this, a shop or tournament tab pressed less than 0.3 s ago would still open its page
    // over the map.
    if (tabRoutine_) StopCoroutine(tabRoutine_);
    CloseShop();
    CloseTournament();
    ShowBase(false);
    CheckButton(MapButton.Get());
    CrossFade("MetaClose");
}

void MainMenuUIManager::BaseTab() {
    if (tabRoutine_) StopCoroutine(tabRoutine_);
    CloseTournament();
    CloseShop();
    ShowBase(true);
    CheckButton(BaseButton.Get());
    CrossFade("MetaOpen");
}

void MainMenuUIManager::TournamentTab() {
    if (tabRoutine_) StopCoroutine(tabRoutine_);
    StartTab(TournamentTabRoutine());
}

// The part before the wait puts the other pages away and moves the highlight at once; just the
// opening is delayed, and a later tab press can still cancel it.
Routine MainMenuUIManager::TournamentTabRoutine() {
    SetSortingOverride(true);
    CloseShop();
    CrossFade("MetaClose");
    CheckButton(TournementButton.Get());
    co_await WaitForSeconds(kTabWait);
    if (M_Tournament* tournament = M_Tournament::I()) tournament->Open();
}

// Shows the base page as BaseTab does, but leaves the shop, the tournament and a waiting tab
// routine as they are.
void MainMenuUIManager::TurnBackToLastPageBeforeMarket() {
    ShowBase(true);
    CheckButton(BaseButton.Get());
    CrossFade("MetaOpen");
}

void MainMenuUIManager::ToggleSettings() {
    // Slide is given the state being moved to, so the flag is flipped after the call.
    SettingsToggles::Slide(SlideRectTransform.Get(), !settingsOpen_, kSlideClosedX, kSlideSeconds);
    settingsOpen_ = !settingsOpen_;
}

void MainMenuUIManager::VibrationClick() {
    if (UserDataManager) Toggles.VibrationClick(*UserDataManager);
}

void MainMenuUIManager::SoundClick() {
    if (UserDataManager) Toggles.SoundClick(*UserDataManager);
}

void MainMenuUIManager::StartRV() {
    if (CityManager* city = CityManager::Singleton.Get()) {
        if (city->Upgradebutton)
            static_cast<RectTransform*>(city->Upgradebutton->transform())
                ->SetAnchoredPosition({static_cast<RectTransform*>(city->Upgradebutton->transform())
                                           ->anchoredPosition()
                                           .x,
                                       -165.f});
        if (city->PlayButton)
            static_cast<RectTransform*>(city->PlayButton->transform())
                ->SetSizeDelta({560.72f, 116.1f});
    }
    if (StartRVPanel) StartRVPanel->SetActive(true);
    if (BgRv) BgRv->SetEnabled(true);
    if (BgRvParent) {
        BgRvParent->SetEnabled(false);
        BgRvParent->transform()->SetLocalScale(Vector3::one * 0.75f);
    }
    // The callback can outlive the menu, so it holds a Ref and tests it instead of using this
    // directly.
    Kestrane::SubscribeOnRewardedVideoLoaded([self = Ref<MainMenuUIManager>(this)](bool) {
        if (self) self->OnVideoLoaded();
    });
    // Each routine is stored in its own boost, which lets TakeBoost and RestartCounter stop one
    // counter without touching the other.
    StartCoroutine(brick_.routine, CountBrick());
    StartCoroutine(faster_.routine, CountFaster());
}

Button* MainMenuUIManager::ButtonOf(bool brick) const {
    return (brick ? BrickButton : FasterButton).Get();
}

// With zero set, the offer is withdrawn and its value drops to 0. Without it just the button is
// disabled, and the value stays for OnBoostVideo to pay out.
void MainMenuUIManager::StopCounter(bool brick, bool zero) {
    if (Button* button = ButtonOf(brick)) button->SetInteractable(false);
    if (!zero) return;
    (brick ? brickvalue : faster) = 0;
    SetText(brick ? BrickCount : FasterCount, "+0");
}

Routine MainMenuUIManager::CountBrick() {
    // The sum lives in the coroutine, so a restarted brick counter begins from 0 again.
    int sum = 0;
    for (;;) {
        co_await WaitForSeconds(kCountSeconds);
        // Checked after each wait, so a video that is no longer available ends the counter at its
        // next step, before the value grows again.
        if (!Kestrane::IsRewardedVideoAvailable()) {
            StopCounter(true, true);
            co_return;
        }
        // The upper bound is excluded, so a step adds 1 to 14; BrickValue turns the running sum
        // into the value shown.
        sum += Random::Range(1, 15);
        brickvalue = BrickValue(sum);
        SetText(BrickCount, "+" + std::to_string(brickvalue));
    }
}

Routine MainMenuUIManager::CountFaster() {
    for (;;) {
        co_await WaitForSeconds(kCountSeconds);
        if (!Kestrane::IsRewardedVideoAvailable()) {
            StopCounter(false, true);
            co_return;
        }
        // Builds on the member rather than a local sum; it starts again from 0 because StopCounter
        // cleared it when the videos ran out.
        faster = NextFaster(faster, Random::Range(1, 50));
        SetText(FasterCount, "+" + std::to_string(faster));
    }
}

void MainMenuUIManager::ButtonBrick() {
    TakeBoost(true);
}

void MainMenuUIManager::ButtonFaster() {
    TakeBoost(false);
}

void MainMenuUIManager::TakeBoost(bool brick) {
    if (!Kestrane::IsRewardedVideoAvailable()) return;
    const Boost& boost = BoostOf(brick);
    // The counter stops before the video starts, so the amount on the label at the press is the
    // amount stored afterwards: a press at +40 pays 40.
    StopCoroutine(boost.routine);
    StopCounter(brick, false);
    Kestrane::ShowRewardedVideo(
        [self = Ref<MainMenuUIManager>(this), brick](bool watched) {
            if (self) self->OnBoostVideo(brick, watched);
        },
        boost.placement);
}

// The boost is spent once its video answers, watched or not; only a watched one pays it.
void MainMenuUIManager::OnBoostVideo(bool brick, bool watched) {
    Boost& boost = BoostOf(brick);
    if (Button* button = ButtonOf(brick)) {
        Transform* t = button->transform();
        const int children = t->childCount();
        if (children > 0) t->GetChild(children - 1)->gameObject()->SetActive(true);
        // Switches off the first two children but spares the last, which was just switched on.
        // With 4 children, 3 goes on and 0 and 1 go off; with 2, child 1 goes on and 0 off; with
        // 1, nothing goes off.
        for (int i = 0; i < std::min(2, children - 1); ++i)
            t->GetChild(i)->gameObject()->SetActive(false);
    }
    // Keeps OnVideoLoaded from bringing this boost back when another video loads.
    boost.taken = true;
    if (watched) PlayerPrefs::SetInt(boost.key, brick ? brickvalue : faster);
}

void MainMenuUIManager::OnVideoLoaded() {
    for (bool brick : {true, false}) {
        Button* button = ButtonOf(brick);
        // A disabled button whose boost wasn't taken marks a counter that stopped for want of a
        // video; one that is still counting is left alone.
        if (button != nullptr && !button->interactable() && !BoostOf(brick).taken)
            RestartCounter(brick);
    }
}

void MainMenuUIManager::RestartCounter(bool brick) {
    if (Button* button = ButtonOf(brick)) button->SetInteractable(true);
    // Stops the old routine before starting a new one in the same slot, so two counters can't
    // write the same value and label.
    StopCoroutine(BoostOf(brick).routine);
    StartCoroutine(BoostOf(brick).routine, brick ? CountBrick() : CountFaster());
}

}  // namespace game
