/*
 * Builds the shop's pages, tabs and preview holders from the category data, then slides the shop
 * in and out and shows the money balance. `Start` runs `Setup` once, and `Open` and `Close` work
 * on what it made. `CurrentSCPages` and `tabs_` run in parallel, so one page index serves both
 * lists and the page scroller. `shown_` holds the state last asked for, and the end of a closing
 * slide checks it before hiding the canvas. Balance changes go through `AddMoney`, whose event
 * brings `Refresh` to redraw the labels.
 */
#include "meta/shop/m_shop.h"

#include <algorithm>

#include "ads/m_connection.h"
#include "arena/decor/euler_spin.h"
#include "common/notification_toast.h"
#include "engine/core/log.h"
#include "engine/core/objects.h"
#include "engine/core/random.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tweens.h"
#include "engine/ui/scroll_rect.h"
#include "meta/shop/button_random_unlock.h"
#include "meta/shop/shop_exit.h"
#include "shell/quellon_localizer.h"
#include "shell/rect_transform_extensions.h"
#include "shell/user_data_manager.h"

namespace game {

M_Shop* M_Shop::I() {
    return instance_.OrFindByName("M_Shop");
}

bool M_Shop::ConnectionWorks() {
    return !M_Connection::IsOffline();
}

// The first shop to wake takes the slot, and a later one leaves it alone. Before that, `I` falls
// back to finding the object by name.
void M_Shop::Awake() {
    if (!instance_) instance_ = this;
}

// The scene sets the variant after the component is made, so the still camera's pose waits for the
// start.
void M_Shop::Start() {
    if (IsStaticCamera) ApplyStaticCamera();
    // The canvas is active only while the pages are built, then stays hidden until `Open`.
    if (ShopCanvasGameObject) ShopCanvasGameObject->SetActive(true);
    Setup();
    if (ShopCanvasGameObject) ShopCanvasGameObject->SetActive(false);
}

// The subscription lasts only while the component is enabled. `Open` calls `Refresh` itself, so a
// balance changed in the meantime still reaches the labels.
void M_Shop::OnEnable() {
    OnTotalMoneyRefresh.Add(this, &M_Shop::Refresh);
}

void M_Shop::OnDisable() {
    OnTotalMoneyRefresh.Remove(this, &M_Shop::Refresh);
}

void M_Shop::ApplyStaticCamera() {
    if (ShopCamera) {
        ShopCamera->transform()->SetLocalPosition({0.f, 4.4f, -2.62f});
        ShopCamera->transform()->SetLocalEulerAngles({kStaticCameraTilt, 0.f, 0.f});
    }
    // The shared container carries the spin for all holders. `SCPage::Spawn` strips a model's own
    // `RotateY` under a still camera, so the two rotations don't add up. The component check keeps
    // a second spin from being added.
    if (SCCameraPaginationContainer && !SCCameraPaginationContainer->GetComponent<RotateY>())
        SCCameraPaginationContainer->gameObject()->AddComponent<RotateY>();
}

// Starts from empty lists but doesn't destroy pages made earlier, so it is meant to run once. A
// category whose page can't be made is skipped in both lists, which keeps their indices equal.
void M_Shop::Setup() {
    CurrentSCPages.clear();
    tabs_.clear();
    std::vector<SCPagination*> tabs;
    for (const ShopCategoryData& category : ShopCategoryDatas) {
        GameObject* made =
            Instantiate(SCPagePrefab, SCPageContainer ? SCPageContainer.Get() : transform());
        auto* page = made != nullptr ? made->GetComponent<SCPage>() : nullptr;
        if (page == nullptr) continue;
        made->name = category.PlayerPrefsName;
        // The key must be set before `page->Setup`, which uses it to limit the costume list, to
        // read the equipped item and to choose between holder and brick slots.
        page->PlayerPrefsName = category.PlayerPrefsName;
        // The page is listed before its holder is made, because `MakePreviewHolder` takes the
        // sibling index from the list's size.
        CurrentSCPages.emplace_back(page);
        if (page->NameText) page->NameText->SetText(category.Name);
        if (page->DescriptionText) page->DescriptionText->SetText(category.Description);
        // The holder has to exist before `page->Setup`, which ends by showing the equipped item's
        // preview in `PreviewContainer`.
        GameObject* holder = MakePreviewHolder(*page, category);
        page->Setup(category.CurrentShopItemDataList, ShopItemButtonPrefab,
                    RandomUnlockAndRWMoneyContainerPrefab);
        SCPagination* tab = MakeTab(*page, category);
        if (tab != nullptr && holder != nullptr) tab->CurrentSCCameraPagination = holder;
        // `tabs` holds only the tabs made so far, so the first one gets true and the later ones
        // false.
        if (tab != nullptr) tab->ValueChanged(tabs.empty());
        if (tab != nullptr) tabs.push_back(tab);
        // A missing tab is stored too, as an empty reference, so that `tabs_[i]` still belongs to
        // `CurrentSCPages[i]`. `PageChanged` relies on this.
        tabs_.emplace_back(tab);
    }
    if (!tabs.empty() && tabs.front()->CurrentToggle) tabs.front()->CurrentToggle->SetIsOn(true);
    if (CurrentSlidewell) {
        CurrentSlidewell->SetEnabled(true);
        CurrentSlidewell->onPageChanged.Add(this, &M_Shop::PageChanged);
        if (auto* scroll = CurrentSlidewell->GetComponent<ScrollRect>())
            scroll->onValueChanged.Add(this, &M_Shop::OnScrolled);
    }
    // The texture comes first because `LayOutCameraPagination` takes the aspect ratio from it and
    // returns early without it.
    SetupRenderTexture();
    if (!IsStaticCamera) LayOutCameraPagination();
    Refresh();
}

// The visible width is twice the orthographic size times the texture's aspect ratio. With size 5
// and a 1000 x 500 texture it is 5 * 2 * 1000 / 500 = 20, so with the offset factor 2 the anchors
// after the first stand at x = 40, 80 and so on. The first child is left where it is. The height
// check prevents a division by zero.
void M_Shop::LayOutCameraPagination() {
    if (!ShopCamera || !CurrentRenderTexture || CurrentRenderTexture->height() <= 0) return;
    CameraPaginationSizeX = ShopCamera->orthographicSize * 2.f *
                            static_cast<float>(CurrentRenderTexture->width()) /
                            static_cast<float>(CurrentRenderTexture->height());
    if (!CameraPagination) return;
    for (int i = 1; i < CameraPagination->childCount(); ++i)
        CameraPagination->GetChild(i)->SetLocalPosition(
            {CameraPaginationSizeX * static_cast<float>(i) * shopCameraOffsetX, 0.f, 0.f});
}

void M_Shop::ScrollRectValueChanged() {
    if (IsStaticCamera || !ShopCamera || !CameraPagination || !CurrentSlidewell) return;
    const auto* scroll = CurrentSlidewell->GetComponent<ScrollRect>();
    const RectTransform* content = scroll != nullptr ? scroll->content.Get() : nullptr;
    if (content == nullptr || scroll->viewRect() == nullptr) return;
    // The camera travels from the first anchor to the last while the content scrolls from its
    // first page to its last; with one page there is nowhere to go.
    const float travel = content->rect().width - scroll->viewRect()->rect().width;
    // The number of steps between anchors, one less than their count, and not below zero when
    // there are none.
    const float pages = static_cast<float>(std::max(CameraPagination->childCount() - 1, 0));
    const float x = content->anchoredPosition().x;
    // Content scrolled to the left has a negative x, hence the minus sign. With three anchors,
    // width 20, factor 2 and a travel of 2160, x = -1080 gives 2 * (20 * 2 * 1080) / 2160 = 40,
    // the second anchor. The factor must match the one in `LayOutCameraPagination`, or the camera
    // stops beside the previews.
    const float cameraX =
        travel > 0.f ? shopCameraOffsetX * (-CameraPaginationSizeX * pages * x) / travel : 0.f;
    ShopCamera->transform()->SetLocalPosition({cameraX, 0.f, 0.f});
}

// The page is matched by address, so one that is not in `CurrentSCPages` scrolls nowhere. Without
// a scroller the call does nothing.
void M_Shop::ShowPage(const SCPage& page) {
    if (!CurrentSlidewell) return;
    for (std::size_t i = 0; i < CurrentSCPages.size(); ++i)
        if (CurrentSCPages[i].Get() == &page) CurrentSlidewell->GoToPage(static_cast<int>(i));
}

void M_Shop::PageChanged(int index) {
    for (std::size_t i = 0; i < CurrentSCPages.size(); ++i) {
        if (static_cast<int>(i) == index || !CurrentSCPages[i]) continue;
        // A draw ends with its page out of view, as when the page goes away.
        if (auto* draw = CurrentSCPages[i]->GetComponentInChildren<ButtonRandomUnlock>())
            draw->CutShort();
    }
    // The range check comes after the draws are ended, so an index outside the list still cuts
    // short the draws on all pages but lights no tab.
    if (index < 0 || static_cast<std::size_t>(index) >= tabs_.size()) return;
    if (const Ref<SCPagination>& tab = tabs_[static_cast<std::size_t>(index)];
        tab && tab->CurrentToggle)
        tab->CurrentToggle->SetIsOn(true);
}

// Returns nullptr for the brick page, whose previews stand in `BlockPositions`, and when there is
// no holder template. `Setup` then leaves the tab's preview object as `MakeTab` set it.
GameObject* M_Shop::MakePreviewHolder(SCPage& page, const ShopCategoryData& category) {
    if (!SCCameraPaginationPrefab || category.PlayerPrefsName == SCPage::kBrickKey) return nullptr;
    GameObject* holder =
        Instantiate(SCCameraPaginationPrefab,
                    SCCameraPaginationContainer ? SCCameraPaginationContainer.Get() : transform());
    if (holder == nullptr) return nullptr;
    holder->name = category.PlayerPrefsName;
    // The holders stand in page order among the anchors (the brick slots may already be there).
    holder->transform()->SetSiblingIndex(static_cast<int>(CurrentSCPages.size()) - 1);
    page.PreviewContainer = holder->transform();
    return holder;
}

// The texture is owned here, while the camera and the raw image get plain pointers to it. It
// therefore has to outlive their use of it. Its size is the image's rect at the time of the call,
// cut to whole pixels, and doesn't follow later layout changes.
void M_Shop::SetupRenderTexture() {
    if (!ShopCamera || !RawImageRenderTexture) return;
    const Rect rect = RawImageRenderTexture->rectTransform()->rect();
    CurrentRenderTexture = std::make_unique<RenderTexture>(static_cast<int>(rect.width),
                                                           static_cast<int>(rect.height));
    ShopCamera->targetTexture = CurrentRenderTexture.get();
    RawImageRenderTexture->texture = CurrentRenderTexture.get();
}

SCPagination* M_Shop::MakeTab(SCPage& page, const ShopCategoryData& category) {
    if (!SCPaginationPrefab) return nullptr;
    GameObject* made = Instantiate(
        SCPaginationPrefab, SCPaginationContainer ? SCPaginationContainer.Get() : transform());
    auto* tab = made != nullptr ? made->GetComponent<SCPagination>() : nullptr;
    if (tab == nullptr) return nullptr;
    tab->Page = &page;
    // The brick skins show in the shop's block slots, the others in their page's holder.
    if (category.PlayerPrefsName == SCPage::kBrickKey && BlockPositions)
        tab->CurrentSCCameraPagination = BlockPositions->gameObject();
    if (auto* label = made->GetComponentInChildren<Text>(true)) label->SetText(category.Name);
    if (tab->CurrentToggle && SCPaginationToggleGroup)
        tab->CurrentToggle->SetGroup(SCPaginationToggleGroup.Get());
    return tab;
}

int M_Shop::Money() const {
    UserDataManager* user = UserDataManager::Singleton();
    return user != nullptr ? user->UserData.Progress.Money : 0;
}

// The level label shows one less than the stored number, so a stored 8 reads as 7. Without user
// data both labels keep their text.
void M_Shop::Refresh() {
    UserDataManager* user = UserDataManager::Singleton();
    if (user == nullptr) return;
    if (TotalMoneyText) TotalMoneyText->SetText(std::to_string(user->UserData.Progress.Money));
    if (LevelNumberText)
        LevelNumberText->SetText(QuellonLocalizer::Localize("Level") + " " +
                                 std::to_string(user->UserData.Progress.Level - 1));
}

// The canvas is activated before the slide and the button refresh. That also enables the pages on
// it, and the costume page then sorts its buttons at the end of the frame, after the `RefreshUI`
// calls below.
void M_Shop::Open() {
    shown_ = true;
    if (ShopCanvasGameObject) ShopCanvasGameObject->SetActive(true);
    if (ShopCameraContainer) ShopCameraContainer->SetActive(true);
    Slide(kOpenSlide, 0.f, kOpenSeconds);
    Refresh();
    for (const Ref<SCPage>& page : CurrentSCPages) {
        if (!page) continue;
        for (const Ref<ShopItemButton>& button : page->ShopItemButtons)
            if (button) button->RefreshUI();
        page->CameraPaginationContainerRefresh();
    }
}

void M_Shop::Close() {
    // The old state is kept because `shown_` is cleared first. The menu call below thus already
    // sees the shop as not shown, and a second `Close` doesn't send the menu back again.
    const bool wasShown = shown_;
    shown_ = false;
    if (ShopCameraContainer) ShopCameraContainer->SetActive(false);
    // Closing a shown shop takes the menu back to the tab it came from.
    if (wasShown) {
        if (ShopExit* menu = ShopExit::current.Get()) menu->TurnBackToLastPageBeforeMarket();
    }
    const bool canvasShown = ShopCanvasGameObject && ShopCanvasGameObject->activeSelf();
    // With the canvas already hidden or no body to slide there is no animation to wait for, so the
    // canvas is switched off at once.
    if (!canvasShown || !AnimationContainer) {
        if (ShopCanvasGameObject) ShopCanvasGameObject->SetActive(false);
        return;
    }
    Slide(0.f, AnimationContainer->rect().height, kCloseSeconds)
        .OnComplete([self = Ref<M_Shop>(this)] {
            // The shop may be destroyed or opened again before this runs, so both are checked
            // before the canvas is hidden.
            if (self && !self->shown_ && self->ShopCanvasGameObject)
                self->ShopCanvasGameObject->SetActive(false);
        });
}

Tween M_Shop::Slide(float from, float to, float seconds) {
    RectTransform* body = AnimationContainer.Get();
    if (body == nullptr) return {};
    // A new slide replaces the running one, so a close mid-open (or the reverse) ends where the
    // last call asked.
    Tweens::Kill(body);
    // Top and bottom insets move by opposite amounts, which shifts the body without resizing it.
    // An offset of 1920 gives top 1920 and bottom -1920, a full-height body moved 1920 units down.
    const auto place = [body](float offset) {
        RectTransformExtensions::SetTop(*body, offset);
        RectTransformExtensions::SetBottom(*body, -offset);
    };
    // Placed at once, so the body isn't seen at its old position before the tween's first step.
    place(from);
    return Tweens::To<float>([from] { return from; }, place, to, seconds)
        .SetEase(Ease::OutExpo)
        .SetTarget(body);
}

// The balance changes before the event is raised, because listeners such as `Refresh` read the new
// value. The event is raised even when there is no user data.
void M_Shop::AddMoney(int amount) {
    if (UserDataManager* user = UserDataManager::Singleton()) user->AddMoney(amount);
    OnTotalMoneyRefresh.Invoke();
}

void M_Shop::MoneyCounterAnimation(int A, int B, Vector3 _beginPosition) {
    Ref<Text> label = TotalMoneyText;
    if (label) {
        Tweens::To<float>([A] { return static_cast<float>(A); },
                          [label](float value) {
                              if (label)
                                  label->SetText(std::to_string(static_cast<int64_t>(value)));
                          },
                          static_cast<float>(B), 0.75f)
            .SetEase(Ease::OutSine)
            .SetTarget(label.Get())
            .OnComplete([label, B] {
                // The count runs in floats, which can't hold every whole number above 16777216, so
                // the exact target is written at the end.
                if (label) label->SetText(std::to_string(B));
            });
    }
    // Widened before subtracting, so that a far negative A can't overflow the int range. A loss or
    // no change flies no coins.
    const int64_t gain = static_cast<int64_t>(B) - A;
    if (gain > 0) FlyCoins(gain, _beginPosition);
}

// Each coin grows while it scatters inside the area, then shrinks on its way to the label and is
// destroyed. A gain of 250 makes 100 coins. The target is the label's first child if it has one,
// else the label itself, and its position is read once, before the flight.
void M_Shop::FlyCoins(int64_t gain, Vector3 from) {
    if (!ScatteredMoneyPrefab) return;
    const int n = static_cast<int>(std::min<int64_t>(gain, kMaxFlyingCoins));
    Transform* area = ScatteredMoneyArea ? ScatteredMoneyArea.Get() : transform();
    Vector3 end = from;
    if (TotalMoneyText && TotalMoneyText->transform()->childCount() > 0)
        end = TotalMoneyText->transform()->GetChild(0)->position();
    else if (TotalMoneyText)
        end = TotalMoneyText->transform()->position();
    const auto* rect = dynamic_cast<RectTransform*>(area);
    // An area without a rect counts as size zero, so the coins gather at its local origin instead
    // of scattering.
    const float w = rect != nullptr ? rect->rect().width : 0.f;
    const float h = rect != nullptr ? rect->rect().height : 0.f;
    // References to coins already destroyed are dropped here, so the list doesn't grow with each
    // flight. Coins still in the air stay counted.
    std::erase_if(coins_, [](const Ref<GameObject>& coin) { return !coin; });
    for (int i = 0; i < n; ++i) {
        GameObject* coin = Instantiate(ScatteredMoneyPrefab, area);
        if (coin == nullptr) return;
        coins_.emplace_back(coin);
        Transform* t = coin->transform();
        t->SetPosition(from);
        t->SetLocalScale({0.f, 0.f, 0.f});
        const Vector3 scatter{Random::Range(-w / 2, w / 2), Random::Range(-h / 2, h / 2), 0.f};
        // Starts are spread over just under one second whatever the number of coins: with 100
        // coins the last starts at 0.99 s, and with 4 they start at 0, 0.25, 0.5 and 0.75 s.
        const float delay = static_cast<float>(i) / static_cast<float>(n);
        TransformTweens::LocalMove(t, scatter, 0.5f).SetDelay(delay).SetEase(Ease::OutSine);
        Ref<GameObject> held(coin);
        TransformTweens::Scale(t, 1.f, 0.5f)
            .SetDelay(delay)
            .SetEase(Ease::OutSine)
            .OnComplete([held, end] {
                if (!held) return;
                TransformTweens::Move(held->transform(), end, 1.f).SetEase(Ease::OutSine);
                TransformTweens::Scale(held->transform(), 0.f, 1.f)
                    .SetEase(Ease::OutSine)
                    .OnComplete([held] {
                        if (held) Destroy(held.Get());
                    });
            });
    }
}

int M_Shop::FlyingCoins() const {
    return static_cast<int>(
        std::count_if(coins_.begin(), coins_.end(), [](const Ref<GameObject>& c) { return c; }));
}

void M_Shop::NotificationOpen(const std::string& _text) {
    Debug::Log("Shop notification: " + _text);
    NotificationToast::Play(ShopNotificationPrefab,
                            NotificationContainer ? NotificationContainer.Get() : transform(),
                            _text);
}

// The sum includes the item itself. With counts 3, 5 and 4 for ids 10, 11 and 12, id 11 gives 3 +
// 5 = 8. An id that isn't in the list gives the whole sum, here 12, and fewer than two categories
// give 0.
int M_Shop::ActivationLevelNumberOf(int id) const {
    if (ShopCategoryDatas.size() < 2) return 0;
    int levels = 0;
    for (const ShopItemData& item : ShopCategoryDatas[1].CurrentShopItemDataList) {
        levels += item.ActivationLevelCount;
        if (item.Id == id) break;
    }
    return levels;
}

}  // namespace game
