/*
 * Sells a draw: for coins it grants and equips a random locked item of the page the button sits
 * under. Click settles the outcome at once, choosing the item, charging the price and advancing
 * the stored price step; the Draw coroutine is the show that ends in the grant. drawn_ holds the
 * paid item until Reveal takes it, so a finished Draw and an interrupting CutShort share one
 * grant. MakeRoom, PlaceRoom and RestoreRoom grow the grid and put it back from the layout
 * recorded in room_.
 */
#include "meta/shop/button_random_unlock.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/io/player_prefs.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tweens.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tweens.h"
#include "meta/shop/m_shop.h"
#include "shell/audio_groups.h"
#include "shell/m_events.h"

namespace game {
namespace {

constexpr const char* kClickCountKey = "ButtonRandomUnlockClickCount";

constexpr float kRoomSeconds = 0.5f;
// How far the category tabs slide away while a draw runs, so none can be pressed.
constexpr float kTabSlide = 300.f;
// How far the backdrop reaches above the grown grid.
constexpr float kBackdropRise = 50.f;
// Above the shop's own canvas, so the grown grid covers its top bar and tabs.
constexpr int kRaisedSortingOrder = 3;

void ShowMark(ShopItemButton& button, bool shown) {
    if (button.SelectedItemContainer) button.SelectedItemContainer->SetActive(shown);
}

float TopEdge(const RectTransform& rect) {
    return rect.WorldRect().yMax();
}

float BottomEdge(const RectTransform& rect) {
    return rect.WorldRect().yMin();
}

void ShowBackdrop(const Ref<SCPage>& page, bool shown) {
    if (page && page->ItemContainerBackgroundRectTransform)
        page->ItemContainerBackgroundRectTransform->gameObject()->SetActive(shown);
}

}  // namespace

// The stored count may run past the price table; reading clamps it, so with three prices a count
// of 5 uses index 2, the last price. The inner max keeps the upper bound at 0 for an empty table.
int ButtonRandomUnlock::ButtonRandomUnlockClickCount() const {
    const int last = static_cast<int>(PurchaseMoneys.size()) - 1;
    return std::clamp(PlayerPrefs::GetInt(kClickCountKey, 0), 0, std::max(last, 0));
}

void ButtonRandomUnlock::SetButtonRandomUnlockClickCount(int value) {
    PlayerPrefs::SetInt(kClickCountKey, value);
}

int ButtonRandomUnlock::CurrentPrice() const {
    return PurchaseMoneys.empty() ? 0 : PurchaseMoneys[ButtonRandomUnlockClickCount()];
}

void ButtonRandomUnlock::Awake() {
    currentPage = GetComponentInParent<SCPage>();
}

void ButtonRandomUnlock::OnEnable() {
    if (CurrentButton) {
        CurrentButton->SetInteractable(true);
        CurrentButton->onClick.Add(this, &ButtonRandomUnlock::Click);
    }
    M_Shop::OnTotalMoneyRefresh.Add(this, &ButtonRandomUnlock::Refresh);
    Refresh();
}

void ButtonRandomUnlock::OnDisable() {
    if (CurrentButton) CurrentButton->onClick.Remove(this, &ButtonRandomUnlock::Click);
    M_Shop::OnTotalMoneyRefresh.Remove(this, &ButtonRandomUnlock::Refresh);
    // Disabling may interrupt a draw, whose coroutine then can't reach the grant itself.
    CutShort();
}

void ButtonRandomUnlock::MakeRoom() {
    ShowBackdrop(currentPage, true);
    if (!currentPage) return;
    M_Shop* shop = M_Shop::I();
    if (currentPage->PageCanvas) {
        Canvas& canvas = *currentPage->PageCanvas;
        const Canvas* root = canvas.rootCanvas();
        canvas.overrideSorting = true;
        // If the page canvas is itself the root, adding to its own order would raise it further on
        // each draw, so 0 is the base.
        canvas.sortingOrder =
            (root != nullptr && root != &canvas ? root->sortingOrder : 0) + kRaisedSortingOrder;
    }
    room_ = {};
    room_.items = currentPage->ItemContainer;
    if (currentPage->ItemContentGLG)
        room_.grid = currentPage->ItemContentGLG->GetComponent<GridLayoutGroup>();
    room_.backdrop = currentPage->ItemContainerBackgroundRectTransform;
    room_.tabs = shop != nullptr ? shop->SCPaginationContainerMain : Ref<RectTransform>{};
    if (room_.items) {
        room_.itemsTop = room_.items->offsetMax().y;
        // A top bar whose lower edge is at 1500 and items whose top is at 1380 give a rise of 120;
        // the max turns an overlap into 0, so the grid doesn't shrink.
        if (shop != nullptr && shop->TopContainer)
            room_.rise = std::max(BottomEdge(*shop->TopContainer) - TopEdge(*room_.items), 0.f);
    }
    if (room_.grid) {
        room_.paddingTop = room_.grid->padding.top;
        room_.paddingBottom = room_.grid->padding.bottom;
    }
    if (room_.backdrop) room_.backdropTop = room_.backdrop->offsetMax().y;
    if (room_.tabs) room_.tabsY = room_.tabs->anchoredPosition().y;
    roomMade_ = true;
    Tweens::Kill(this);
    Tweens::To<float>([] { return 0.f; },
                      [self = Ref<ButtonRandomUnlock>(this)](float t) {
                          if (self) self->PlaceRoom(t);
                      },
                      1.f, kRoomSeconds)
        .SetEase(Ease::OutExpo)
        .SetTarget(this);
}

// `t` is the share of the way from the recorded layout (0) to the grown one (1). Each moved value
// is computed from room_ and not from the current layout, so repeated calls don't add up: a top
// padding of 40 becomes 30 at t = 0.25 however often that is placed.
void ButtonRandomUnlock::PlaceRoom(float t) {
    roomMadeBy_ = t;
    const auto lerp = [t](float from, float to) { return from + (to - from) * t; };
    if (room_.items)
        room_.items->SetOffsetMax(
            {room_.items->offsetMax().x, lerp(room_.itemsTop, room_.itemsTop + room_.rise)});
    if (room_.grid) {
        room_.grid->padding.top = std::round(lerp(room_.paddingTop, 0.f));
        room_.grid->padding.bottom = std::round(lerp(room_.paddingBottom, 0.f));
        room_.grid->SetDirty();
    }
    if (room_.backdrop)
        room_.backdrop->SetOffsetMax({room_.backdrop->offsetMax().x,
                                      lerp(room_.backdropTop, room_.backdropTop + kBackdropRise)});
    if (room_.tabs)
        room_.tabs->SetAnchoredPosition(
            {room_.tabs->anchoredPosition().x, lerp(room_.tabsY, room_.tabsY + kTabSlide)});
}

void ButtonRandomUnlock::RestoreRoom(bool animated) {
    if (!animated) ShowBackdrop(currentPage, false);
    // Without a MakeRoom to undo there is nothing to place; clearing the flag also lets a second
    // restore end here.
    if (!roomMade_) return;
    roomMade_ = false;
    Tweens::Kill(this);
    if (!animated) {
        PlaceRoom(0.f);
        return;
    }
    // Starting from the last placed share avoids a jump when the growth was cut off before 1.
    const float from = roomMadeBy_;
    Tweens::To<float>([from] { return from; },
                      [self = Ref<ButtonRandomUnlock>(this)](float t) {
                          if (self) self->PlaceRoom(t);
                      },
                      0.f, kRoomSeconds)
        .SetEase(Ease::OutExpo)
        .SetTarget(this);
}

void ButtonRandomUnlock::CutShort() {
    // The coins are spent: the drawn item is granted even if its show was cut short, and the
    // page is put back as a finished draw leaves it.
    StopAllCoroutines();
    if (drawn_) Reveal();
    RestoreRoom(false);
    // Comes last, because the grant above can change which items are still candidates.
    Refresh();
}

std::vector<ShopItemButton*> ButtonRandomUnlock::Candidates() const {
    std::vector<ShopItemButton*> found;
    if (!currentPage) return found;
    for (const Ref<ShopItemButton>& button : currentPage->ShopItemButtons)
        if (button && button->CurrentButtonStatus == ButtonStatus::Locked && !button->IsOpen())
            found.push_back(button.Get());
    return found;
}

void ButtonRandomUnlock::Refresh() {
    const int price = CurrentPrice();
    M_Shop* shop = M_Shop::I();
    const int money = shop != nullptr ? shop->Money() : 0;
    if (CurrentButton)
        CurrentButton->SetInteractable(!IsDrawing() && money >= price && !Candidates().empty());
    if (PurchaseMoneyText) PurchaseMoneyText->SetText(std::to_string(price));
}

void ButtonRandomUnlock::Click() {
    if (AudioGroups* audio = AudioGroups::singleton.Get()) audio->PlayButton(0.6f);
    if (CurrentButton) CurrentButton->SetInteractable(false);
    M_Shop* shop = M_Shop::I();
    if (IsDrawing() || shop == nullptr || shop->Money() < CurrentPrice()) return;
    std::vector<ShopItemButton*> candidates = Candidates();
    if (candidates.empty()) return;
    // Sorting by random keys shuffles the candidates; this is the order Draw flickers through,
    // while the winner is drawn separately.
    std::vector<std::pair<float, ShopItemButton*>> keyed;
    for (ShopItemButton* candidate : candidates) keyed.emplace_back(Random::value(), candidate);
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    // The show lasts many frames in which a button may be destroyed, so it gets Refs and not raw
    // pointers.
    std::vector<Ref<ShopItemButton>> shuffled;
    for (const auto& [key, candidate] : keyed) shuffled.emplace_back(candidate);
    // Chosen now, so the grant never depends on the show running to its end.
    drawn_ =
        shuffled[static_cast<std::size_t>(Random::Range(0, static_cast<int>(shuffled.size())))];
    // Taken before the count advances below, since CurrentPrice follows the stored count. With 500
    // coins and a price of 200 the animation is given 500 and 300, and then the charge is made.
    const int price = CurrentPrice();
    shop->MoneyCounterAnimation(shop->Money(), shop->Money() - price, {0.f, 0.f, 0.f});
    shop->AddMoney(-price);
    SetButtonRandomUnlockClickCount(ButtonRandomUnlockClickCount() + 1);
    Refresh();
    StartCoroutine(Draw(std::move(shuffled)));
}

// The list comes by value so that it lives in the coroutine for as long as the show runs. Objects
// may vanish during a wait, so Refs are tested again after one.
Routine ButtonRandomUnlock::Draw(std::vector<Ref<ShopItemButton>> candidates) {
    MakeRoom();
    co_await WaitForSeconds(kRoomSeconds);
    // Clears the equipped item's mark so that it doesn't stand beside the flickering one.
    if (currentPage)
        if (ShopItemButton* equipped = currentPage->FindButton(currentPage->SelectedItemIndex()))
            equipped->ShowUnselected();
    // Two passes, the second at half speed: three candidates take 0.15 s and then 0.3 s.
    for (float step : {0.05f, 0.1f}) {
        for (const Ref<ShopItemButton>& candidate : candidates) {
            if (!candidate) continue;
            ShowMark(*candidate, true);
            co_await WaitForSeconds(step);
            if (candidate) ShowMark(*candidate, false);
        }
    }
    // The 2 s shake spans the ten blinks below, each 0.1 s on and 0.1 s off.
    if (drawn_)
        TransformTweens::ShakeRotation(drawn_->transform(), 2.f, {0.f, 0.f, 5.f}, 100, 90.f, true);
    for (int blink = 0; blink < 10 && drawn_; ++blink) {
        ShowMark(*drawn_, true);
        co_await WaitForSeconds(0.1f);
        if (drawn_) ShowMark(*drawn_, false);
        co_await WaitForSeconds(0.1f);
    }
    // Reveal empties drawn_, so a copy is kept for the bounce.
    Ref<ShopItemButton> picked = drawn_;
    Reveal();
    if (picked) ShowReveal(*picked);
    co_await WaitForSeconds(0.5f);
    // The layout takes 0.5 s to shrink back, and the backdrop goes after 0.25 s, halfway through.
    RestoreRoom(true);
    co_await WaitForSeconds(0.25f);
    ShowBackdrop(currentPage, false);
    Refresh();
    if (M_Events* events = M_Events::I()) events->RandomUnlockButtonClick();
}

// The picked button turns back upright and bounces; its icon grows in with two full turns.
void ButtonRandomUnlock::ShowReveal(ShopItemButton& picked) {
    Transform* button = picked.transform();
    // Stops a shake still running, which would otherwise compete with the turn upright.
    Tweens::Kill(button);
    TransformTweens::LocalRotate(button, Vector3::zero, 0.1f).SetEase(Ease::OutExpo);
    TransformTweens::PunchScale(button, {0.1f, 0.1f, 0.1f}, 0.25f, 10, 1.f);
    if (!picked.IconContainer) return;
    Transform* icon = picked.IconContainer->transform();
    Tweens::Kill(icon);
    icon->SetLocalScale(Vector3::zero);
    TransformTweens::Scale(icon, 1.f, 0.5f).SetEase(Ease::OutExpo);
    TransformTweens::LocalRotate(icon, {0.f, 0.f, 720.f}, 0.5f, RotateMode::FastBeyond360)
        .SetEase(Ease::OutExpo);
}

void ButtonRandomUnlock::Reveal() {
    Ref<ShopItemButton> picked = drawn_;
    // Emptied before granting, so a later call, such as CutShort on disable, can't grant the item
    // a second time.
    drawn_ = nullptr;
    if (!picked) return;
    picked->Grant();
    if (picked->CurrentSCPage) picked->CurrentSCPage->Equip(*picked);
}

}  // namespace game
