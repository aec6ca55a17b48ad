/*
 * Assembles the menu scene from code: camera and sun, city, level map, tournament and the menu
 * canvas. The helpers build pieces of UI and store their parts in the fields of MainMenuUIManager,
 * MainMenuSettings or M_Ads. The manager's object stays inactive until its last field is set, so
 * the builders that fill it must run before that point. The city's controls hang under its own
 * canvas and follow the CanvasGroup that the animator states MetaOpen and MetaClose switch; the
 * tab bar and settings slide lie in MenuCanvas, above the shop.
 */
#include "scenes/meta_scene.h"

#include <string>
#include "ads/m_ads.h"

#include "engine/anim/animator.h"
#include "engine/anim/animator_controller_def.h"
#include "engine/anim/state_machine_behaviour.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/camera_brain.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "meta/city/city_manager.h"
#include "meta/level_map/level_map.h"
#include "meta/menu/main_menu_settings.h"
#include "meta/menu/main_menu_ui_manager.h"
#include "meta/rewards/m_money.h"
#include "scenes/menu_city.h"
#include "scenes/menu_coin_burst.h"
#include "scenes/menu_map.h"
#include "scenes/menu_tournament.h"
#include "scenes/pressable_button.h"
#include "scenes/scene_camera.h"
#include "scenes/scene_ui.h"
#include "scenes/shop_view.h"
#include "scenes/sound_library.h"
#include "scenes/sprite_library.h"
#include "scenes/ui_kit.h"
#include "shell/adds_manager.h"
#include "shell/button_base.h"
#include "shell/button_rewarded_cancelled.h"
#include "shell/button_rewarded_watched.h"
#include "tournament/m_tournament.h"

namespace scenes {
namespace {

using namespace engine;

// Above the shop, so its tabs stay in reach while the shop is up.
constexpr int kTabBarSortingOrder = ShopView::kSortingOrder + 100;
const Color kTabColor{0.16f, 0.2f, 0.36f, 1.f};

// "MetaOpen" shows the city's controls, "MetaClose" hides them while another tab is up.
class CityControlsState final : public StateMachineBehaviour {
public:
    explicit CityControlsState(bool open) : open_(open) {}
    // Runs on entering the state and sets the group at once, without a fade. The group must sit on
    // the animator's own object; with none there the state does nothing.
    void OnStateEnter(Animator& animator, const AnimatorStateInfo&, int) override {
        if (auto* group = animator.GetComponent<CanvasGroup>()) {
            group->alpha = open_ ? 1.f : 0.f;
            // Alpha alone would leave invisible buttons catching taps.
            group->blocksRaycasts = open_;
        }
    }

private:
    bool open_;
};

// Built on the first call and shared afterwards. The definition has no transitions, so a switch
// between the two states has to be requested from outside.
std::shared_ptr<const AnimatorController> MenuController() {
    static const auto controller = [] {
        AnimatorControllerDef def;
        def.name = "MetaMenu";
        AnimatorLayerDef layer;
        layer.defaultState = "MetaOpen";
        AnimatorStateDef open = MakeState("MetaOpen", 0.3f, false);
        open.behaviours.push_back([] { return std::make_unique<CityControlsState>(true); });
        AnimatorStateDef close = MakeState("MetaClose", 0.3f, false);
        close.behaviours.push_back([] { return std::make_unique<CityControlsState>(false); });
        // The braces copy both states, so their behaviours must be added before this line.
        layer.states = {open, close};
        def.layers.push_back(layer);
        return AnimatorController::Build(def);
    }();
    return controller;
}

Canvas* ScreenCanvas(const std::string& name, int order) {
    GameObject* object = GameObject::Create<RectTransform>(name);
    auto* canvas = object->AddComponent<Canvas>();
    canvas->sortingOrder = order;
    return canvas;
}

game::ButtonBase* Tab(const std::string& name, Transform* bar, int i, const std::string& icon) {
    // The 1.5 centres four tabs: i = 0 to 3 gives -390, -130, 130, 390. With tabs 220 wide the
    // outer edge is at 500, inside the bar's half width of 540. The caption is empty because the
    // icon and label are added below.
    game::ButtonBase* tab =
        Button(name, bar, {{0.5f, 0.5f}, {0.5f, 0.5f}, {(i - 1.5f) * 260.f, 0.f}, {220.f, 150.f}},
               "", SlicedButton(Color::white));
    Paint(Rect("Icon", tab->transform(), {{0.5f, 0.62f}, {0.5f, 0.5f}, {0.f, 0.f}, {70.f, 70.f}}),
          Color::white, icon);
    Label(Rect("Label", tab->transform(), {{0.5f, 0.2f}, {0.5f, 0.5f}, {0.f, 0.f}, {220.f, 50.f}}),
          name, 30.f, kButtonText);
    return tab;
}

void BuildTabBar(game::MainMenuUIManager& menu, Transform* canvas) {
    RectTransform* bar =
        Rect("TabBar", canvas, {{0.5f, 0.f}, {0.5f, 0.5f}, {0.f, 100.f}, {1080.f, 200.f}});
    Paint(bar, Color{0.06f, 0.08f, 0.16f, 0.95f}, "Panel", true);
    // Made before the tabs, so it is drawn behind them; 240 wide against 220, it shows 10 on each
    // side of a tab it is centred on.
    RectTransform* highlight =
        Rect("Highlight", bar, {{0.5f, 1.f}, {0.5f, 0.5f}, {0.f, -37.5f}, {240.f, 170.f}});
    highlight->SetPivot({0.5f, 1.f});
    menu.Bgcolor = Paint(highlight, Color{0.98f, 0.72f, 0.16f, 1.f}, "Panel");
    menu.BGroundRect = highlight;
    menu.BaseButton = Tab("Base", bar, 0, "Brick");
    menu.MapButton = Tab("Map", bar, 1, "Flag_0");
    menu.ShopButton = Tab("Shop", bar, 2, "Coin");
    menu.TournementButton = Tab("Tournament", bar, 3, "Star");
}

/// The vibration and sound toggles side by side in `parent`, the first centred at `x` from its
/// left edge.
void ToggleButtons(Transform* parent, game::SettingsToggles& t, float x) {
    const auto toggle = [&](const char* name, float at, Ref<game::ButtonBase>& button,
                            Ref<GameObject>& on, Ref<GameObject>& off, const char* label) {
        button = Button(name, parent, {{0.f, 0.5f}, {0.5f, 0.5f}, {at, 0.f}, {150.f, 100.f}}, "",
                        SlicedButton());
        RectTransform* openLook = Stretch("On", button->transform());
        Label(openLook, std::string(label) + " ON", 30.f, kButtonText);
        RectTransform* closedLook = Stretch("Off", button->transform());
        // The Off look is opaque and comes after On, so it covers it while both are active;
        // neither is hidden here.
        Paint(closedLook, Color{0.45f, 0.45f, 0.45f, 1.f}, "Button");
        LabelIn("Text", closedLook, std::string(label) + " OFF", 30.f);
        on = openLook->gameObject();
        off = closedLook->gameObject();
    };
    // With x = 95 in the 360 wide slide the buttons span 20 to 170 and 190 to 340; x = 195 in the
    // 560 wide row gives 120 to 270 and 290 to 440, so both pairs are centred.
    toggle("VibrationButton", x, t.VibrationButton, t.VibrationImage_Open, t.VibrationImage_Closed,
           "VIBE");
    toggle("SoundButton", x + 170.f, t.SoundButton, t.SoundImage_Open, t.SoundImage_Closed,
           "SOUND");
}

void BuildSettings(game::MainMenuUIManager& menu, Transform* canvas) {
    menu.SettingsButton =
        Button("SettingsButton", canvas, {{0.f, 1.f}, {0.5f, 0.5f}, {90.f, -70.f}, {120.f, 100.f}},
               "", SlicedButton(kTabColor));
    LabelIn("Gear", menu.SettingsButton->transform(), "=", 70.f);
    RectTransform* slide =
        Rect("SettingsSlide", canvas, {{0.f, 1.f}, {0.5f, 0.5f}, {-600.f, -300.f}, {360.f, 130.f}});
    // The pivot on the left edge makes x the place of that edge: -600 plus the width of 360 ends
    // at -240, so the closed slide lies wholly left of the screen.
    slide->SetPivot({0.f, 0.5f});
    Paint(slide, kPanelColor, "Panel", true);
    ToggleButtons(slide, menu.Toggles, 95.f);
    menu.SlideRectTransform = slide;
    slide->gameObject()->SetActive(false);
}

/// The pop-up settings of the city's screen: a button at the top right that dims the city and
/// grows the panel.
void BuildSettingsPopup(Transform* canvas) {
    // The holder has no image and stays active, because OpenButton lives beside the hidden Bg; a
    // hidden holder would take the button away too.
    GameObject* holder = Stretch("MainMenuSettings", canvas)->gameObject();
    auto* settings = holder->AddComponent<game::MainMenuSettings>();
    settings->OpenButton = Button("OpenButton", holder->transform(),
                                  {{1.f, 1.f}, {0.5f, 0.5f}, {-90.f, -70.f}, {120.f, 100.f}}, "",
                                  SlicedButton(kTabColor));
    LabelIn("Gear", settings->OpenButton->transform(), "*", 70.f);
    RectTransform* bg = Stretch("Bg", holder->transform());
    // Starts clear but is a raycast target, so once active it keeps taps from the city and from
    // OpenButton, which was made before it.
    settings->Bg = Paint(bg, Color{0.f, 0.f, 0.f, 0.f}, "", true);
    RectTransform* panel =
        Rect("Panel", bg, {{0.5f, 0.55f}, {0.5f, 0.5f}, {0.f, 0.f}, {560.f, 420.f}});
    Paint(panel, kPanelColor, "Panel", true);
    Label(Rect("Title", panel, {{0.5f, 1.f}, {0.5f, 0.5f}, {0.f, -60.f}, {500.f, 80.f}}),
          "SETTINGS", 56.f);
    RectTransform* row =
        Rect("Toggles", panel, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, 0.f}, {560.f, 110.f}});
    ToggleButtons(row, settings->Toggles, 195.f);
    settings->CloseButton =
        Button("CloseButton", panel, {{0.5f, 0.f}, {0.5f, 0.5f}, {0.f, 80.f}, {260.f, 100.f}},
               "CLOSE", SlicedButton());
    settings->Panel = panel;
    // The closed state is a panel at zero scale, ready to grow, inside an inactive Bg. Without the
    // zero scale it would show at full size as soon as Bg is switched on.
    panel->SetLocalScale(Vector3::zero);
    bg->gameObject()->SetActive(false);
}

engine::Button* BoostButton(const std::string& name, Transform* panel, float x,
                            const std::string& title, Ref<Text>& count,
                            Ref<game::MainMenuUIManager> menu,
                            void (game::MainMenuUIManager::*click)()) {
    RectTransform* rect = Rect(name, panel, {{0.5f, 0.5f}, {0.5f, 0.5f}, {x, 0.f}, {300.f, 150.f}});
    Paint(rect, Color{0.5f, 0.3f, 0.85f, 1.f}, "Button", true);
    RectTransform* offer = Stretch("Offer", rect);
    Label(Rect("Title", offer, {{0.5f, 0.75f}, {0.5f, 0.5f}, {0.f, 0.f}, {300.f, 50.f}}), title,
          30.f);
    count = Label(Rect("Count", offer, {{0.5f, 0.35f}, {0.5f, 0.5f}, {0.f, 0.f}, {300.f, 70.f}}),
                  "+0", 60.f);
    // A badge hung on the corner, clear of the title.
    RectTransform* video =
        Rect("Video", rect, {{1.f, 1.f}, {0.5f, 0.5f}, {10.f, 10.f}, {50.f, 50.f}});
    Paint(video, Color::white, "Star");
    RectTransform* taken = Stretch("Taken", rect);
    Label(taken, "READY!", 48.f, kButton);
    taken->gameObject()->SetActive(false);
    auto* button = PressableButton(rect);
    // Captures the Ref by value, since the parameter is gone by the time of a click; an empty Ref
    // makes the click do nothing.
    button->onClick.Add([menu, click] {
        if (menu) (menu.Get()->*click)();
    });
    return button;
}

void BuildBoosts(game::MainMenuUIManager& menu, Transform* canvas) {
    RectTransform* panel =
        Rect("StartRVPanel", canvas, {{0.5f, 0.f}, {0.5f, 0.5f}, {0.f, 570.f}, {700.f, 180.f}});
    menu.BgRv = Paint(panel, Color{0.f, 0.f, 0.f, 0.25f}, "Panel");
    // This shade holds no buttons: they are its siblings under the panel, and being made later
    // they are drawn over it.
    RectTransform* parent = Stretch("BgRvParent", panel);
    menu.BgRvParent = Paint(parent, Color{0.f, 0.f, 0.f, 0.2f}, "Panel");
    Ref<game::MainMenuUIManager> self(&menu);
    // At x = -170 and 170 the 300 wide buttons span -320 to -20 and 20 to 320, in a panel reaching
    // 350 each way.
    menu.BrickButton = BoostButton("BrickButton", panel, -170.f, "START BRICKS", menu.BrickCount,
                                   self, &game::MainMenuUIManager::ButtonBrick);
    menu.FasterButton = BoostButton("FasterButton", panel, 170.f, "SPEED SECONDS", menu.FasterCount,
                                    self, &game::MainMenuUIManager::ButtonFaster);
    menu.StartRVPanel = panel->gameObject();
    panel->gameObject()->SetActive(false);
}

// The stand-in rewarded panel of "M_Ads": never shown by the game, its two buttons answer
// watched or cancelled.
void BuildRewardedPlaceholder(Transform* canvas) {
    auto* ads = GameObject::Create("M_Ads")->AddComponent<game::M_Ads>();
    RectTransform* panel = Stretch("RewardedAdsContainer", canvas);
    Paint(panel, Color{0.f, 0.f, 0.f, 0.85f}, "Panel", true);
    UiButton("Button_RewardedWatched", panel,
             {{0.5f, 0.55f}, {0.5f, 0.5f}, {0.f, 0.f}, {520.f, 140.f}}, "WATCHED")
        ->AddComponent<game::Button_RewardedWatched>();
    UiButton("Button_RewardedCancelled", panel,
             {{0.5f, 0.45f}, {0.5f, 0.5f}, {0.f, 0.f}, {520.f, 140.f}}, "CANCEL",
             Color{0.6f, 0.6f, 0.65f, 1.f})
        ->AddComponent<game::Button_RewardedCancelled>();
    panel->gameObject()->SetActive(false);
    ads->RewardedAdsContainer = panel->gameObject();
}

}  // namespace

void BuildMetaScene() {
    SpriteLibrary::Register();
    Camera* camera =
        MakeMainCamera({0.f, 9.f, -11.f}, {0.f, 0.5f, 0.f}, Color{0.45f, 0.7f, 0.95f, 1.f});
    camera->gameObject()->AddComponent<CameraBrain>()->defaultBlendTime = 0.8f;
    MakeSun(*camera, true);
    SoundLibrary::MakeSceneAudio();

    GameObject* base = GameObject::Create("BaseObject");
    Canvas* cityCanvas = ScreenCanvas("CityCanvas", 5);
    // CityControlsState looks this group up on the animator's object, so it must stay on the same
    // object as the Animator added below.
    auto* controls = cityCanvas->gameObject()->AddComponent<CanvasGroup>();
    (void)controls;
    RectTransform* cityHud = Stretch("CityHud", cityCanvas->rectTransform());
    cityHud->gameObject()->AddComponent<CanvasGroup>();
    // Parented to BaseObject, the city's canvas is hidden together with the city when that object
    // is switched off; false keeps its local placement.
    cityCanvas->transform()->SetParent(base->transform(), false);
    game::CityManager* city = BuildCity(base->transform(), cityHud);

    Canvas* mapCanvas = ScreenCanvas("MapCanvas", 10);
    game::LevelMap* map = BuildLevelMap(mapCanvas->rectTransform());

    BuildTournament();
    BuildCoinBurst();

    Canvas* menuCanvas = ScreenCanvas("MenuCanvas", kTabBarSortingOrder);
    GameObject* menuObject = menuCanvas->gameObject();
    // Off while the fields are filled, so the manager's Awake does not run until SetActive(true)
    // below; a new field must be set before that call.
    menuObject->SetActive(false);
    auto* menu = menuObject->AddComponent<game::MainMenuUIManager>();
    menu->BaseObject = base;
    menu->MapObject = map->gameObject();
    menu->MenuCanvasButtons = menuCanvas;
    auto* animator = cityCanvas->gameObject()->AddComponent<Animator>();
    animator->controller = MenuController();
    animator->SetEnabled(false);
    menu->Animator = animator;
    BuildTabBar(*menu, menuCanvas->rectTransform());
    BuildSettings(*menu, menuCanvas->rectTransform());
    BuildSettingsPopup(cityHud);
    // The boosts belong to the city's screen: they go with the Base tab.
    BuildBoosts(*menu, cityHud);
    // In the city's own canvas, so the play button is moved within one canvas's space.
    RectTransform* playSpot =
        Rect("FakePlayPos", cityHud, {{0.5f, 0.f}, {0.5f, 0.5f}, {0.f, 380.f}, {10.f, 10.f}});
    menu->fakePlayPos = playSpot;
    menuObject->SetActive(true);
    (void)city;
    // Created after the menu is switched on, so the manager's Awake cannot count on the objects
    // that this and the following lines add.
    GameObject::Create("M_Money")->AddComponent<game::M_Money>();
    GameObject::Create("AddsManager")->AddComponent<game::AddsManager>();
    BuildRewardedPlaceholder(menuCanvas->rectTransform());
    // Last child of MenuCanvas, so it is drawn over the tab bar and the other panels there.
    MakeOpeningCover(menuCanvas->rectTransform());
    PlaceSceneLocalizer();
}

}  // namespace scenes
