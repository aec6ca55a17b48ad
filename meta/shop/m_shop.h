// M_Shop: the cosmetics shop on the scene object "M_Shop", reachable from every scene, and the
// money hub of the menus. It builds one page per category of `ShopCategoryDatas` once, hidden, and
// shows and hides them with `Open` and `Close`. Every money change of the menus goes through
// `AddMoney`, which raises `OnTotalMoneyRefresh`.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "common/i_shop.h"
#include "common/prelude.h"
#include "common/singleton_slot.h"
#include "common/static_state.h"
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/mono_behaviour.h"
#include "engine/core/prefab.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"
#include "engine/render/camera.h"
#include "engine/render/render_texture.h"
#include "engine/tween/tween.h"
#include "engine/ui/page_scroller.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle_group.h"
#include "meta/rewards/unlock_system.h"
#include "meta/shop/sc_page.h"
#include "meta/shop/sc_pagination.h"
#include "meta/shop/shop_category_data.h"

namespace game {

class M_Shop : public MonoBehaviour, public IShop {
public:
    static constexpr int kMaxFlyingCoins = 100;
    /// The body slides in from this far below in `kOpenSeconds`, and out by its own height.
    static constexpr float kOpenSlide = 1920.f;
    static constexpr float kOpenSeconds = 0.5f;
    static constexpr float kCloseSeconds = 0.25f;

    Ref<game::UnlockSystem> UnlockSystem;
    std::vector<ShopCategoryData> ShopCategoryDatas;
    std::vector<Ref<SCPage>> CurrentSCPages;

    Ref<GameObject> ShopCanvasGameObject;
    Ref<GameObject> ShopCameraContainer;
    Ref<RectTransform> AnimationContainer;
    Ref<Transform> SCPageContainer;
    Ref<RectTransform> SCPaginationContainer;
    Ref<ToggleGroup> SCPaginationToggleGroup;
    Ref<Transform> BlockPositions;
    /// True: the camera stands still, the previews' holders spin together and one page shows at a
    /// time. False: the pages lie side by side in `CurrentSlidewell`, and the camera slides past
    /// the previews, one anchor of `CameraPagination` per page, as the pages scroll.
    bool IsStaticCamera = true;
    /// One child per page, in page order: where that page's preview stands.
    Ref<Transform> CameraPagination;
    Ref<PageScroller> CurrentSlidewell;
    /// The camera's visible width, set by `Setup`; the preview anchors stand
    /// `CameraPaginationSizeX * shopCameraOffsetX` apart.
    float CameraPaginationSizeX = 0.f;
    /// The top bar and the tab strip that a draw covers (the strip slides away).
    Ref<RectTransform> TopContainer;
    Ref<RectTransform> SCPaginationContainerMain;
    /// The 3D previews: one holder per hat and costume page from `SCCameraPaginationPrefab` under
    /// `SCCameraPaginationContainer` (the brick skins use `BlockPositions`), filmed by
    /// `ShopCamera` into `CurrentRenderTexture`, which `RawImageRenderTexture` shows. Without a
    /// holder template a page keeps the preview holder of its own template.
    Prefab SCCameraPaginationPrefab;
    Ref<Transform> SCCameraPaginationContainer;
    Ref<engine::Camera> ShopCamera;
    Ref<RawImage> RawImageRenderTexture;
    std::unique_ptr<RenderTexture> CurrentRenderTexture;
    Ref<Text> TotalMoneyText;
    Ref<Text> LevelNumberText;
    Ref<Transform> NotificationContainer;
    Ref<Transform> ScatteredMoneyArea;

    /// Templates: a page (an SCPage with its parts; the page reads its preview holder from it),
    /// an item button, the bar under the grid, a toast (a Text), a flying coin, the preview
    /// placeholder.
    Prefab SCPagePrefab;
    /// A tab: an SCPagination with its toggle; its label is the page's name.
    Prefab SCPaginationPrefab;
    Prefab ShopItemButtonPrefab;
    Prefab RandomUnlockAndRWMoneyContainerPrefab;
    Prefab ShopNotificationPrefab;
    Prefab ScatteredMoneyPrefab;
    Prefab QuestionMarkPrefab;

    static inline bool ButtonsLocked = false;
    static inline Event<> OnTotalMoneyRefresh;
    static inline const bool resetListed_ = StaticState::Add([] {
        ButtonsLocked = false;
        OnTotalMoneyRefresh.Clear();
    });

    /// The shop, found by the object's name when none is registered.
    static M_Shop* I();
    /// False only in the connectivity cohort while the last probe failed.
    static bool ConnectionWorks();

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    void SetShopActive(bool active) override { gameObject()->SetActive(active); }
    void CloseUnlockPage() override {
        if (UnlockSystem) UnlockSystem->Close();
    }

    void Setup();
    void Refresh();
    void Open();
    /// Slides the shop out and hides it at the end; when it was shown the menu goes back to the
    /// tab it came from. An `Open` during the slide takes over from it.
    void Close();
    bool IsShown() const { return shown_; }
    /// Moves the camera with the page scroller's content (moving camera only).
    void ScrollRectValueChanged();
    /// Brings `page` into view: scrolls to it, or shows it alone with a still camera.
    void ShowPage(const SCPage& page);
    /// Adds `amount` to the balance (negative spends), saves, and raises `OnTotalMoneyRefresh`.
    void AddMoney(int amount);
    /// Counts the money label from A to B and, for a gain, flies min(B - A, 100) coins from the
    /// world position `_beginPosition` to the label.
    void MoneyCounterAnimation(int A, int B, Vector3 _beginPosition);
    void NotificationOpen(const std::string& _text);
    /// Levels to win before item `id` of any category becomes ready: the costume ladder summed up
    /// to that item.
    int ActivationLevelNumberOf(int id) const;
    int Money() const;

    /// Coins of the running flight(s), for the view and its tests.
    int FlyingCoins() const;

private:
    static constexpr float kStaticCameraTilt = 15.f;
    float shopCameraOffsetX = 2.f;

    /// The still camera's pose and the holders' common spin.
    void ApplyStaticCamera();
    /// The preview anchors side by side, and the camera's width.
    void LayOutCameraPagination();
    /// The scroller settled on another page: its tab lights, and a draw on the page left ends.
    void PageChanged(int index);
    void OnScrolled(Vector2) { ScrollRectValueChanged(); }
    void FlyCoins(int64_t gain, Vector3 from);
    /// Tweens `AnimationContainer` down by `from` .. `to` (top offset; the bottom follows).
    Tween Slide(float from, float to, float seconds);
    SCPagination* MakeTab(SCPage& page, const ShopCategoryData& category);
    /// The page's preview holder from the holder template, or nullptr without one.
    GameObject* MakePreviewHolder(SCPage& page, const ShopCategoryData& category);
    /// Points the camera at a texture the size of the raw image.
    void SetupRenderTexture();

    static inline SingletonSlot<M_Shop> instance_;
    std::vector<Ref<GameObject>> coins_;
    std::vector<Ref<SCPagination>> tabs_;
    bool shown_ = false;
};

}  // namespace game
