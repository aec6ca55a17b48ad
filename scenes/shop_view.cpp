/*
 * Builds the whole shop in code and hands its pieces to M_Shop, which runs it. `Build` creates the
 * fixed parts at once: the canvas, the bars, the page area and an off-screen stage filmed into a
 * picture on the canvas. Things that occur many times or appear later, such as pages, tabs, item
 * buttons and toasts, become prefabs whose builders run at spawn time. The item table is applied
 * last, so without it the interface still exists but has no categories. `IsStaticCamera` must be
 * set on the shop beforehand, because it decides both the camera's place and whether pages can be
 * swiped.
 */
#include "scenes/shop_view.h"

#include <string>

#include "common/shop_notification.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/ui/aspect_ratio_fitter.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/image.h"
#include "engine/ui/page_scroller.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/toggle_group.h"
#include "meta/shop/button_free_money.h"
#include "meta/shop/button_random_unlock.h"
#include "meta/shop/button_shop_close.h"
#include "meta/shop/button_shop_open.h"
#include "meta/shop/m_shop.h"
#include "meta/shop/sc_pagination.h"
#include "scenes/pressable_button.h"
#include "scenes/shop_preview.h"
#include "scenes/sprite_library.h"
#include "scenes/ui_colors.h"
#include "scenes/ui_kit.h"
#include "shell/localize_on_spawn.h"
#include "shell/rewarded_child_control.h"
#include "shell/rv_loading_sprite.h"

namespace scenes {
namespace {

using namespace engine;
using namespace game;

// Four of these cells with three gaps take 4 * 220 + 3 * 24 = 952 pixels across.
constexpr Vector2 kCell{220.f, 220.f};
constexpr float kSpacing = 24.f;
constexpr int kColumns = 4;
const Color kBackdrop{0.1f, 0.13f, 0.24f, 1.f};
const Color kBar{0.06f, 0.08f, 0.16f, 1.f};
const Color kCard{0.32f, 0.36f, 0.5f, 1.f};
const Color kDimText{0.15f, 0.1f, 0.02f, 0.4f};  // a caption waiting for its video
// The preview frame on a page, and the picture over it (anchors in the page container).
constexpr Vector2 kPreviewMin{0.36f, 0.64f};
// The frame starts at 0.64 of the page's height, just above the item area, which ends at 0.62.
constexpr Vector2 kPreviewMax{0.64f, 0.99f};
constexpr Vector3 kStagePosition{0.f, -500.f, 0.f};
constexpr float kStageDistance = 10.f;
// Where the camera's parent stands so that each variant's camera frames the stage's origin: the
// moving camera straight ahead, the still one (4.4 up, 2.62 back, looking 15 degrees down) from
// above.
constexpr Vector3 kMovingRig{0.f, 0.f, -kStageDistance};
// With the camera's own offset this puts it at y = -1.72 + 4.4 = 2.68 and z = -7.38 - 2.62 = -10.
// Looking 15 degrees down it drops 10 * tan(15) = 2.68 over that distance, so its axis meets the
// origin. Change the three figures together.
constexpr Vector3 kStaticRig{0.f, -1.72f, -7.38f};
constexpr float kBarHeight = 140.f;
// Toasts and flying coins stay over a page that a draw raised above the shop.
constexpr int kOverPagesSortingOrder = ShopView::kSortingOrder + 5;

/// A UI rect spanning the anchor box `min`..`max` of its parent, inset by `inset` pixels.
RectTransform* Box(const std::string& name, Transform* parent, Vector2 min, Vector2 max,
                   float inset = 0.f) {
    // When `min` equals `max` and there is no inset the rect has no size of its own: the caller
    // sets a size delta, as for the flying coin, or a layout group sizes it, as for the item
    // buttons.
    GameObject* object = GameObject::Create<RectTransform>(name, parent);
    auto* rect = static_cast<RectTransform*>(object->transform());
    rect->SetAnchors(min, max);
    rect->SetOffsetMin({inset, inset});
    // The inset applies to every side, so 12 makes the box 24 smaller in both width and height.
    rect->SetOffsetMax({-inset, -inset});
    return rect;
}

/// The kit's sprite fill; icons keep their shape.
Image* Paint(RectTransform* rect, const std::string& sprite, const Color& color,
             bool raycastTarget = false) {
    // The kit's function takes the colour before the sprite, the reverse of this one; the
    // `scenes::` prefix selects it.
    Image* image = scenes::Paint(rect, color, sprite, raycastTarget);
    // This reads the type the kit has just set, so it must follow that call. Sliced panels and the
    // backdrop are left to stretch over their rect.
    image->preserveAspect = image->type != Image::Type::Sliced && sprite != "Backdrop";
    return image;
}

Text* Write(RectTransform* rect, const std::string& text, float size,
            const Color& color = Color::white, TextAnchor alignment = TextAnchor::MiddleCenter) {
    auto* label = rect->gameObject()->AddComponent<Text>();
    label->SetText(text);
    label->fontSize = size;
    label->color = color;
    label->alignment = alignment;
    // Text lies over buttons, so it lets presses through to the plate beneath.
    label->raycastTarget = false;
    return label;
}

/// A label of a template: it passes through the localizer whenever an instance starts.
Text* Spawned(Text* label) {
    // The scene's localizer lists only labels that exist when it is placed, which template
    // instances do not. This is for fixed captions such as "RANDOM"; labels that code fills with
    // numbers do without it.
    label->gameObject()->AddComponent<LocalizeOnSpawn>();
    return label;
}

engine::Button* GoldButton(const std::string& name, Transform* parent, Vector2 min, Vector2 max,
                           const std::string& caption) {
    RectTransform* rect = Box(name, parent, min, max);
    Paint(rect, "Button", kButton, true);
    // An empty caption creates no label at all, which leaves the plate free for callers that
    // arrange several texts and icons on it.
    if (!caption.empty()) Write(Box("Label", rect, {0, 0}, {1, 1}), caption, 44.f, kButtonText);
    return PressableButton(rect);
}

GameObject* BuildItemButton(Transform* parent) {
    // The rect has no size here; the page's grid gives it a cell of 220 by 220.
    RectTransform* root = Box("ShopItem", parent, {0, 0}, {0, 0});
    auto* item = root->gameObject()->AddComponent<ShopItemButton>();
    // The plate is the one image of the button that takes presses; the pictures and badges above
    // it leave raycasts off.
    item->BackGround = Paint(root, "Button", kCard, true);
    item->CurrentButton = PressableButton(root);
    RectTransform* icon = Box("Icon", root, {0.12f, 0.16f}, {0.88f, 0.92f});
    item->IconContainer = icon->gameObject();
    // The fitter resizes its own rect within the parent, so it gets a separate child. Shadow, icon
    // and dark overlay all stretch with that child and therefore stay aligned whatever the
    // sprite's proportions.
    RectTransform* fit = Box("IconFit", icon, {0, 0}, {1, 1});
    item->IconAspectRatioFitter = fit->gameObject()->AddComponent<AspectRatioFitter>();
    item->IconAspectRatioFitter->aspectMode = AspectRatioFitter::AspectMode::FitInParent;
    // The shadow falls a little below and to the right, behind the icon.
    RectTransform* shadow = Box("IconShadow", fit, {0, 0}, {1, 1});
    shadow->SetAnchoredPosition({6.f, -8.f});
    item->IconShadowImage = Paint(shadow, "Circle", Color{0.f, 0.f, 0.f, 0.3f});
    item->IconImage = Paint(Box("IconImage", fit, {0, 0}, {1, 1}), "Circle", Color::white);
    // Made after the icon in the same box, so it draws over it and darkens it.
    item->IconBlackImage =
        Paint(Box("IconBlack", fit, {0, 0}, {1, 1}), "Circle", Color{0.f, 0.f, 0.f, 0.55f});
    RectTransform* question = Box("QuestionMark", root, {0, 0}, {1, 1});
    Write(question, "?", 120.f, Color{1.f, 1.f, 1.f, 0.8f});
    item->QuestionMarkContainer = question->gameObject();
    // The green tint covers the whole button but is mostly transparent, so the icon still shows
    // through.
    RectTransform* selected = Box("Selected", root, {0, 0}, {1, 1});
    Paint(selected, "Panel", Color{0.3f, 1.f, 0.4f, 0.35f});
    Spawned(Write(Box("Mark", selected, {0.55f, 0.72f}, {1.f, 1.f}), "ON", 34.f, Color::white));
    item->SelectedItemContainer = selected->gameObject();
    // This badge and the video badge below fill the same bottom strip. Each is handed over as its
    // own container, so one can be shown while the other is hidden.
    RectTransform* level = Box("LevelBadge", root, {0.f, 0.f}, {1.f, 0.3f});
    Paint(Box("Lock", level, {0.05f, 0.05f}, {0.35f, 0.95f}), "Lock", Color::white);
    item->ActivationLevelNumberInfoText =
        Write(Box("LevelNumber", level, {0.35f, 0.f}, {1.f, 1.f}), "0", 40.f);
    item->ActivationLevelNumberInfoContainer = level->gameObject();
    RectTransform* videos = Box("VideoBadge", root, {0.f, 0.f}, {1.f, 0.3f});
    Paint(videos, "Panel", Color{0.f, 0.f, 0.f, 0.45f});
    // The videos' mark, then how many are watched of those needed.
    Paint(Box("Video", videos, {0.08f, 0.12f}, {0.36f, 0.88f}), "Star", Color::white);
    // "0/0" is a placeholder for the shop to overwrite, like the "0" of the level number.
    item->RewardedWatchStatusText =
        Write(Box("Count", videos, {0.36f, 0.f}, {0.95f, 1.f}), "0/0", 40.f, Color::white);
    item->RewarderInfoContainer = videos->gameObject();
    RectTransform* money = Box("MoneyBadge", root, {0.62f, 0.f}, {1.f, 0.38f});
    Paint(money, "Coin", Color::white);
    item->MoneyInfoContainer = money->gameObject();
    item->NameText = Write(Box("Name", root, {0.f, 0.f}, {1.f, 0.25f}), "", 28.f);
    return root->gameObject();
}

GameObject* BuildPage(Transform* parent) {
    RectTransform* root = Box("SCPage", parent, {0, 0}, {1, 1});
    auto* page = root->gameObject()->AddComponent<SCPage>();
    // The page has a canvas of its own so that it can be raised above the rest of the shop during
    // a draw.
    page->PageCanvas = root->gameObject()->AddComponent<Canvas>();
    // Fully transparent, yet still a raycast target: without an image here, the gaps between items
    // would not catch a swipe.
    Paint(root, "Panel", Color{1.f, 1.f, 1.f, 0.f}, true);  // takes the swipes between pages
    page->NameText = Write(Box("Name", root, {0.04f, 0.88f}, {0.34f, 0.98f}), "", 56.f,
                           Color::white, TextAnchor::MiddleLeft);
    page->DescriptionText = Write(Box("Description", root, {0.04f, 0.8f}, {0.34f, 0.88f}), "", 30.f,
                                  Color{0.8f, 0.85f, 1.f, 1.f}, TextAnchor::MiddleLeft);
    RectTransform* items = Box("ItemContainer", root, {0.f, 0.f}, {1.f, 0.62f});
    page->ItemContainer = items;
    RectTransform* backdrop = Box("Backdrop", items, {0, 0}, {1, 1});
    Paint(backdrop, "Panel", kBackdrop);  // hides the preview and the tabs that a draw covers
    // Starts hidden, as it would otherwise cover more than the page needs outside a draw.
    backdrop->gameObject()->SetActive(false);
    page->ItemContainerBackgroundRectTransform = backdrop;
    // Its foot is set to the bar's height when the page is set up.
    RectTransform* viewport = Box("Viewport", items, {0.f, 0.f}, {1.f, 1.f});
    page->PageScrollViewRectTransform = viewport;
    // Clips the grid to the viewport, since the grid is usually taller than the space it scrolls
    // in.
    viewport->gameObject()->AddComponent<RectMask2D>();
    Paint(viewport, "Panel", Color{1.f, 1.f, 1.f, 0.f}, true);  // takes the drags
    GameObject* grid = GameObject::Create<RectTransform>("Grid", viewport);
    auto* gridRect = static_cast<RectTransform*>(grid->transform());
    gridRect->SetAnchors({0.f, 1.f}, {1.f, 1.f});
    // With the anchors and the pivot on the top edge, the height extends downwards and the first
    // row starts at the top of the viewport.
    gridRect->SetPivot({0.5f, 1.f});
    // 34 items in 4 columns need 9 rows, so the height is 9 * (220 + 24) = 2196. It is fixed, not
    // measured: more than 36 items would run past the scrollable content, so raise the 9 if a
    // category grows beyond that.
    gridRect->SetSizeDelta({0.f, 9.f * (kCell.y + kSpacing)});  // room for 34 costumes
    auto* layout = grid->AddComponent<GridLayoutGroup>();
    layout->cellSize = kCell;
    layout->spacing = {kSpacing, kSpacing};
    layout->constraint = GridLayoutSettings::Constraint::FixedColumnCount;
    layout->constraintCount = kColumns;
    layout->childAlignment = TextAnchor::UpperCenter;
    auto* scroll = viewport->gameObject()->AddComponent<ScrollRect>();
    // The drag is caught by the viewport while the grid inside it moves.
    scroll->content = gridRect;
    scroll->horizontal = false;
    scroll->passCrossAxisDrags = true;  // sideways the pages swipe
    page->ItemContentGLG = grid->transform();
    return root->gameObject();
}

Prefab BarPrefab(std::vector<int> prices, int freeMoney) {
    // Prices and reward are captured by value, as the bar may be built long after the table they
    // came from is gone.
    return {"RandomUnlockAndRWMoney", [prices, freeMoney](Transform* parent) {
                RectTransform* bar = Box("Bar", parent, {0.f, 0.f}, {1.f, 0.f});
                // Anchored and pivoted on the parent's bottom edge, the bar spans the full width
                // and rises kBarHeight from there.
                bar->SetPivot({0.5f, 0.f});
                bar->SetSizeDelta({0.f, kBarHeight});
                // The caption is passed empty because this button places its own: the word in the
                // upper half, a coin and the price in the lower.
                engine::Button* draw =
                    GoldButton("ButtonRandomUnlock", bar, {0.06f, 0.1f}, {0.48f, 0.9f}, "");
                auto* unlock = draw->gameObject()->AddComponent<ButtonRandomUnlock>();
                unlock->PurchaseMoneys = prices;
                unlock->CurrentButton = draw;
                Spawned(Write(Box("Caption", draw->transform(), {0.f, 0.5f}, {1.f, 1.f}), "RANDOM",
                              40.f, kButtonText));
                Paint(Box("Coin", draw->transform(), {0.2f, 0.05f}, {0.4f, 0.5f}), "Coin",
                      Color::white);
                unlock->PurchaseMoneyText =
                    Write(Box("Price", draw->transform(), {0.4f, 0.f}, {0.9f, 0.55f}), "0", 40.f,
                          kButtonText, TextAnchor::MiddleLeft);
                engine::Button* free =
                    GoldButton("ButtonFreeMoney", bar, {0.52f, 0.1f}, {0.94f, 0.9f}, "");
                auto* money = free->gameObject()->AddComponent<ButtonFreeMoney>();
                money->CurrentButton = free;
                // The amount is set on the component; the "+0" label further down is only its
                // starting text.
                money->RewardMoney = freeMoney;
                // The caption is dimmed while no video is ready when the bar shows.
                auto* videoCaption = free->gameObject()->AddComponent<RewardedChildControl>();
                // Two captions occupy the same box, a bright one for a ready video and a dim one
                // for none. RewardedChildControl gets one for each state, so they must not both
                // stay visible.
                for (const bool ready : {true, false}) {
                    Text* caption = Spawned(Write(Box(ready ? "Caption" : "CaptionNoVideo",
                                                      free->transform(), {0.f, 0.5f}, {1.f, 1.f}),
                                                  "FREE", 40.f, ready ? kButtonText : kDimText));
                    (ready ? videoCaption->RewardedLoaded : videoCaption->RewardedNotLoaded) =
                        caption->gameObject();
                }
                money->RewardMoneyText =
                    Write(Box("Amount", free->transform(), {0.f, 0.f}, {0.7f, 0.55f}), "+0", 40.f,
                          kButtonText);
                RectTransform* wheel = Box("Video", free->transform(), {0.7f, 0.1f}, {0.95f, 0.9f});
                auto* spinner = wheel->gameObject()->AddComponent<RVLoadingSprite>();
                spinner->DefaultImage = Paint(wheel, "Star", Color::white);
                // The loading sprite is tied to the button it sits on, so this must be the
                // free-money button and not the one for the draw.
                spinner->RVButton = free;
                spinner->EventName = "RW_FreeMoney";
                return bar->gameObject();
            }};
}

GameObject* BuildTab(Transform* parent) {
    RectTransform* root = Box("SCPagination", parent, {0, 0}, {0, 0});
    root->SetSizeDelta({360.f, 90.f});
    auto* tab = root->gameObject()->AddComponent<SCPagination>();
    Image* plate = Paint(root, "Button", kCard, true);
    auto* toggle = root->gameObject()->AddComponent<Toggle>();
    RectTransform* mark = Box("Selection", root, {0, 0}, {1, 1});
    // The mark is both the toggle's graphic and, two lines on, the tab's selection container, so
    // both refer to one object.
    toggle->graphic = Paint(mark, "Button", kButton);
    (void)plate;
    tab->CurrentToggle = toggle;
    tab->SelectionCont = mark->gameObject();
    // Written after the mark, so the caption stays readable on top of a selected tab.
    Write(Box("Label", root, {0, 0}, {1, 1}), "", 40.f, Color::white);
    return root->gameObject();
}

/// The stand of one page's preview, in front of the shop camera.
GameObject* BuildHolder(Transform* parent) {
    GameObject* holder = GameObject::Create("SCCameraPagination", parent);
    // The shop camera draws this layer alone.
    holder->layer = ShopPreview::kShopLayer;
    return holder;
}

/// Where the previews stand, far below the scenes, one anchor per page side by side, with the
/// camera that films them into the picture over the preview frame. Shown only while the shop is
/// open.
void BuildPreviewStage(M_Shop& shop, RectTransform* frameParent) {
    // Named before anything is put on the layer.
    ShopPreview::NameLayer();
    GameObject* stage = GameObject::Create("ShopCameraContainer", shop.transform());
    // This is a world position, so the stage lands 500 below the scenes wherever the shop object
    // itself stands.
    stage->transform()->SetPosition(kStagePosition);
    // Turned so that the camera films the previews from the side the menu's sun lights.
    stage->transform()->SetLocalEulerAngles({0.f, 180.f, 0.f});
    GameObject* rig = GameObject::Create("ShopCameraRig", stage->transform());
    // The camera hangs on a rig, so the rig carries the framing and the camera's own local
    // transform is left for the shop to move or tilt.
    rig->transform()->SetLocalPosition(shop.IsStaticCamera ? kStaticRig : kMovingRig);
    GameObject* eye = GameObject::Create("ShopCamera", rig->transform());
    auto* camera = eye->AddComponent<Camera>();
    camera->orthographic = true;
    // An orthographic size is half the view's height, so 2.8 units fit vertically. A character
    // whose feet are at -1.05 keeps 0.35 below them when the view is centred on it.
    camera->orthographicSize = 1.4f;
    // A mask has one bit per layer, so the layer's number is shifted into place rather than used
    // directly.
    camera->cullingMask = 1u << ShopPreview::kShopLayer;
    camera->clearFlags = CameraClearFlags::SolidColor;
    // The clear colour has zero alpha, so the frame behind the picture shows wherever there is no
    // model.
    camera->backgroundColor = Color{0.f, 0.f, 0.f, 0.f};
    camera->depth = -10.f;
    shop.ShopCamera = camera;
    GameObject* anchors = GameObject::Create("CameraPagination", stage->transform());
    shop.CameraPagination = anchors->transform();
    // The shop has two fields for the anchors' parent, and both must point to this same transform.
    shop.SCCameraPaginationContainer = anchors->transform();
    shop.SCCameraPaginationPrefab = {"SCCameraPagination", BuildHolder};
    // The brick skins stand stacked in three slots.
    GameObject* blocks = BuildHolder(anchors->transform());
    blocks->name = "BlockPositions";
    for (int i = 0; i < 3; ++i) {
        GameObject* slot = GameObject::Create("Slot", blocks->transform());
        slot->layer = ShopPreview::kShopLayer;
        // The slots lie at 0.6, 0 and -0.6 from top to bottom; a brick 0.55 high leaves a gap of
        // 0.05 between neighbours.
        slot->transform()->SetLocalPosition({0.f, 0.6f * static_cast<float>(1 - i), 0.f});
    }
    shop.BlockPositions = blocks->transform();
    // One frame for every page: the camera brings each page's preview into it.
    Paint(Box("Preview", frameParent, kPreviewMin, kPreviewMax), "Panel",
          Color{1.f, 1.f, 1.f, 0.12f});
    RectTransform* picture =
        Box("RawImageRenderTexture", frameParent, kPreviewMin, kPreviewMax, 12.f);
    auto* image = picture->gameObject()->AddComponent<RawImage>();
    // The picture lies over the page area, so it must not swallow the swipes meant for the pages.
    image->raycastTarget = false;
    shop.RawImageRenderTexture = image;
    shop.ShopCameraContainer = stage;
    // Switched off only once everything is attached; the shop turns it on when it opens.
    stage->SetActive(false);
}

/// The pages side by side, swiped and snapped a page at a time.
void BuildPageScroller(M_Shop& shop, RectTransform& view) {
    auto* scroll = view.gameObject()->AddComponent<ScrollRect>();
    // Reads the page container from the shop, so that field has to be set before this function is
    // called.
    scroll->content = static_cast<RectTransform*>(shop.SCPageContainer.Get());
    scroll->vertical = false;
    // Set for the moving camera alone; with a static camera `Build` skips this function and leaves
    // the field untouched.
    shop.CurrentSlidewell = view.gameObject()->AddComponent<PageScroller>();
}

RectTransform* OverPages(RectTransform* rect) {
    auto* canvas = rect->gameObject()->AddComponent<Canvas>();
    // A nested canvas follows its parent's order unless it overrides sorting; without this flag
    // the order below would have no effect.
    canvas->overrideSorting = true;
    canvas->sortingOrder = kOverPagesSortingOrder;
    return rect;
}

}  // namespace

Prefab ShopView::NotificationPrefab() {
    return {"ShopNotification", [](Transform* parent) {
                RectTransform* toast = Box("Toast", parent, {0, 0}, {1, 1});
                auto* notification = toast->gameObject()->AddComponent<ShopNotification>();
                // It pops up in the middle and settles a little higher before it rises.
                notification->NotificationTargetA = Box("TargetA", toast, {0, 0}, {1, 1});
                // Target B has the same size as A but lies 0.4 of the toast's height further up.
                notification->NotificationTargetB = Box("TargetB", toast, {0, 0.4f}, {1, 1.4f});
                RectTransform* body = Box("Background", toast, {0, 0}, {1, 1});
                notification->NotificationBackgroundImage =
                    Paint(body, "Panel", Color{0.f, 0.f, 0.f, 0.75f});
                // Both texts are children of the background, so they travel with it between the
                // targets.
                notification->AttentionText =
                    Write(Box("Attention", body, {0.f, 0.f}, {0.12f, 1.f}), "!", 56.f, kButton);
                notification->NotificationText =
                    Write(Box("Text", body, {0.12f, 0.f}, {1.f, 1.f}), "", 44.f);
                return toast->gameObject();
            }};
}

void ShopView::Build(M_Shop& shop, const std::filesystem::path& tablePath) {
    SpriteLibrary::Register();
    // The result is empty when the table cannot be loaded; that is checked only near the end,
    // after the interface is complete.
    const std::optional<ShopTable> table = ShopTable::Load(tablePath);
    Transform* root = shop.transform();
    RectTransform* canvas = Box("ShopCanvas", root, {0, 0}, {1, 1});
    canvas->gameObject()->AddComponent<Canvas>()->sortingOrder = kSortingOrder;
    // The canvas object is what gets switched on and off, while the container inside it is what
    // slides.
    shop.ShopCanvasGameObject = canvas->gameObject();
    // Everything but the canvas itself slides.
    RectTransform* body = Box("AnimationContainer", canvas, {0, 0}, {1, 1});
    shop.AnimationContainer = body;
    Paint(Box("Background", body, {0, 0}, {1, 1}), "Backdrop", kBackdrop, true);
    RectTransform* top = Box("TopContainer", body, {0.f, 0.92f}, {1.f, 1.f});
    Paint(top, "Panel", kBar);
    // Clear of the menu's settings button, which stands over the shop's top left corner.
    RectTransform* money = Box("Money", top, {0.23f, 0.f}, {0.48f, 1.f});
    shop.TotalMoneyText = Write(money, "0", 56.f, kButton, TextAnchor::MiddleLeft);
    Paint(Box("CoinIcon", top, {0.15f, 0.1f}, {0.22f, 0.9f}), "Coin", Color::white);
    shop.LevelNumberText = Write(Box("Level", top, {0.5f, 0.f}, {0.78f, 1.f}), "Level 0", 48.f);
    engine::Button* close =
        GoldButton("ButtonShopClose", top, {0.8f, 0.12f}, {0.98f, 0.88f}, "BACK");
    close->gameObject()->AddComponent<ButtonShopClose>();
    shop.TopContainer = top;
    RectTransform* strip = Box("SCPaginationContainerMain", body, {0.f, 0.84f}, {1.f, 0.92f});
    shop.SCPaginationContainerMain = strip;
    RectTransform* tabs = Box("SCPaginationContainer", strip, {0.f, 0.f}, {1.f, 1.f});
    auto* tabLayout = tabs->gameObject()->AddComponent<GridLayoutGroup>();
    tabLayout->cellSize = {320.f, 90.f};
    tabLayout->spacing = {20.f, 0.f};
    tabLayout->childAlignment = TextAnchor::MiddleCenter;
    shop.SCPaginationContainer = tabs;
    // The group sits on the tabs' parent, ready for the toggles that are spawned beneath it.
    shop.SCPaginationToggleGroup = tabs->gameObject()->AddComponent<ToggleGroup>();
    // The bottom stays free for the menu's tab bar, which stands above the shop.
    RectTransform* pageView = Box("SCPageView", body, {0.f, 0.11f}, {1.f, 0.84f});
    shop.SCPageContainer = Box("SCPageContainer", pageView, {0, 0}, {1, 1});
    // The container was assigned one line earlier because the scroller takes it as its content.
    if (!shop.IsStaticCamera) BuildPageScroller(shop, *pageView);
    // The frame goes into the page view and not into the page container, so it stays put while the
    // pages slide past.
    BuildPreviewStage(shop, pageView);
    shop.NotificationContainer =
        OverPages(Box("NotificationContainer", body, {0.2f, 0.45f}, {0.8f, 0.55f}));
    shop.ScatteredMoneyArea =
        OverPages(Box("ScatteredMoneyArea", body, {0.3f, 0.3f}, {0.7f, 0.7f}));
    // The templates are assigned before the table is checked, so they are there even when it
    // failed to load.
    shop.SCPagePrefab = {"SCPage", BuildPage};
    shop.SCPaginationPrefab = {"SCPagination", BuildTab};
    shop.ShopItemButtonPrefab = {"ShopItemButton", BuildItemButton};
    shop.ShopNotificationPrefab = NotificationPrefab();
    shop.ScatteredMoneyPrefab = {
        "Coin", [](Transform* parent) {
            // Both anchors are the centre point, so the size delta of 60 by 60 is the coin's full
            // size.
            RectTransform* coin = Box("Coin", parent, {0.5f, 0.5f}, {0.5f, 0.5f});
            coin->SetSizeDelta({60.f, 60.f});
            Paint(coin, "Coin", Color::white);
            return coin->gameObject();
        }};
    shop.QuestionMarkPrefab = {
        "QuestionMark", [](Transform* parent) {
            RectTransform* mark = Box("QuestionMark", parent, {0, 0}, {1, 1});
            Write(mark, "?", 160.f, Color{1.f, 1.f, 1.f, 0.7f});
            return mark->gameObject();
        }};
    canvas->gameObject()->SetActive(false);  // hidden until opened, with or without pages
    if (!table) return;
    shop.ShopCategoryDatas = table->Categories;
    // The costumes are the second category, hence index 1 and the test for more than one entry. A
    // shop without an unlock system skips this step.
    if (shop.UnlockSystem && shop.ShopCategoryDatas.size() > 1)
        shop.UnlockSystem->shopItemDatas =
            UnlockSystem::CostumesOf(shop.ShopCategoryDatas[1].CurrentShopItemDataList);
    // Both loops go by reference, so the previews are stored in the shop's own lists. The
    // category's PlayerPrefsName doubles as the key that selects the kind of model.
    for (ShopCategoryData& category : shop.ShopCategoryDatas)
        for (ShopItemData& item : category.CurrentShopItemDataList)
            item.PreviewGameObjectPrefab = ShopPreview::Look(category.PlayerPrefsName, item);
    // Prices and reward come from the table, so this is the one template that is not set without
    // it.
    shop.RandomUnlockAndRWMoneyContainerPrefab = BarPrefab(table->PurchaseMoneys, table->FreeMoney);
}

void ShopView::MakeOpenButton(Transform* parent) {
    // The button goes under a parent given by the caller, because the shop's canvas starts hidden
    // and would hide it too. Its top edge at 0.11 matches the strip that the page view leaves free
    // at the bottom.
    engine::Button* open =
        GoldButton("ButtonShopOpen", parent, {0.72f, 0.03f}, {0.97f, 0.11f}, "SHOP");
    open->gameObject()->AddComponent<ButtonShopOpen>();
}

}  // namespace scenes
