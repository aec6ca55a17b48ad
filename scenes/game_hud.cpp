/*
 * Builds the match's user interface in code: a matchmaking overlay and the HUD with its end
 * screens, each on its own canvas. BuildGameHud loads the fake names if needed, makes the overlay
 * and then the HUD, and returns the HUD's UIManager. The Make functions create one group of
 * widgets each and store what must change later in the fields of a game component. Both canvases
 * stay inactive while they are filled, so components wake with their fields set. Among siblings,
 * creation order also decides what lies on top.
 */
#include "scenes/game_hud.h"

#include <limits>
#include <string>

#include "arena/camera_input/joystick_controller.h"
#include "arena/match/game_timer.h"
#include "arena/match/half_time_ui.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/prefab.h"
#include "engine/io/json.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/joystick.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/vertical_layout_group.h"
#include "meta/hud/game_tied_list.h"
#include "meta/hud/ui_manager.h"
#include "scenes/health_bar_prefab.h"
#include "scenes/level_builder.h"
#include "scenes/level_end_screens.h"
#include "scenes/name_card.h"
#include "scenes/sprite_library.h"
#include "scenes/ui_kit.h"
#include "scenes/zone_bar.h"
#include "shell/button_base.h"
#include "tournament/fake_names.h"
#include "tournament/leader_board_system.h"
#include "tournament/searching_players.h"

namespace scenes {
namespace {

using namespace engine;

// The overlay's higher order puts it above the HUD, whichever canvas was created first.
constexpr int kHudSortingOrder = 10;
constexpr int kOverlaySortingOrder = 20;
constexpr float kRowHeight = 64.f;
/// Room at a standings row's right end for its level figure, outside the name's own rect.
constexpr float kFigureWidth = 80.f;

const Color kPanel{0.08f, 0.1f, 0.16f, 0.75f};
const Color kLoseBackdrop{0.35f, 0.06f, 0.08f, 0.92f};
const Color kTimeUpBackdrop{0.06f, 0.12f, 0.3f, 0.92f};
const Color kWinBackdrop{0.08f, 0.3f, 0.12f, 0.92f};
const Color kOverlayBackdrop{0.16f, 0.24f, 0.52f, 1.f};
const Color kOpponentCard{0.27f, 0.36f, 0.68f, 1.f};
constexpr float kCardHeight = 104.f;
constexpr float kCardGap = 14.f;
constexpr float kCardPadding = 24.f;
/// Room at a matchmaking card's left for its flag.
constexpr float kCardNameLeft = 132.f;

/// A full-screen end screen with a backdrop and a title; hidden until its end comes.
RectTransform* EndScreen(const std::string& name, Transform* parent, const Color& backdrop,
                         const std::string& title) {
    RectTransform* screen = Stretch(name, parent);
    Fill(screen, backdrop, true);
    Label(Rect("Title", screen, {{0.5f, 0.78f}, {0.5f, 0.5f}, {0, 0}, {1000, 200}}), title, 120.f);
    screen->gameObject()->SetActive(false);
    return screen;
}

/// A vertical list of fixed-height lines inside `rect`; `figureRoom` more padding on the right
/// holds the rows' level figures.
VerticalLayoutGroup* List(RectTransform* rect, float sidePadding, float figureRoom = 0.f) {
    // Without forced expansion the rows keep their preferred height instead of spreading over the
    // panel. The 16 above and 16 below are the 32 that the callers add to six row heights.
    auto* layout = rect->gameObject()->AddComponent<VerticalLayoutGroup>();
    layout->childForceExpandHeight = false;
    layout->padding = {sidePadding, sidePadding + figureRoom, 16.f, 16.f};
    return layout;
}

// The height grows with the font: size 44 gives 64 and size 66 would give 96. The rect gets an
// empty place because the list's layout group positions it.
Text* ListLine(const std::string& name, Transform* list, const std::string& text, float fontSize,
               const Color& color = Color::white) {
    RectTransform* rect = Rect(name, list, {});
    rect->gameObject()->AddComponent<LayoutElement>()->preferredHeight =
        kRowHeight * fontSize / 44.f;
    return Label(rect, text, fontSize, color, TextAnchor::MiddleLeft);
}

/// A standings line: the name, and its level figure just past the name's right end (in the list's
/// figure room), so a long name is cut before it reaches the figure.
Text* Row(const std::string& name, Transform* list, const std::string& text, Text** level) {
    Text* label = ListLine(name, list, text, 44.f);
    GameObject* object = label->gameObject();
    // The figure is anchored and pivoted at the name's right end and moved 80 further, with a
    // width of 80 - 12 = 68. It therefore covers 12 to 80 past the name. As a child of the name it
    // is hidden along with it.
    RectTransform* figure =
        Rect("Level", object->transform(),
             {{1.f, 0.5f}, {1.f, 0.5f}, {kFigureWidth, 0.f}, {kFigureWidth - 12.f, kRowHeight}});
    *level = Label(figure, "1", 44.f, Color::white, TextAnchor::MiddleRight);
    return label;
}

void MakeStandings(game::UIManager& ui, Transform* hud) {
    RectTransform* panel = Rect(
        "Standings", hud, {{0.f, 1.f}, {0.f, 1.f}, {24.f, -24.f}, {360.f, kRowHeight * 6 + 32}});
    Fill(panel, kPanel);
    // As tall as the rows shown: one per fighter of the level.
    List(panel, 16.f, kFigureWidth)->fitToContent = true;
    // Opponent rows start hidden and take no room until they are switched on. The hero's row is
    // made after them, so it starts at the bottom of the list, and it is visible from the start.
    for (int j = 0; j < game::UIManager::kRows; ++j) {
        Text* level = nullptr;
        ui.PlayerTmps[j] = Row("EnemyRow" + std::to_string(j + 1), panel, "", &level);
        ui.PlayerLvls[j] = level;
        ui.PlayerTmps[j]->gameObject()->SetActive(false);
    }
    Text* heroLevel = nullptr;
    ui.HeroTmp = Row("HeroRow", panel, "You", &heroLevel);
    ui.HeroTmp->color = LevelBuilder::kHeroColor;
    ui.HeroLvl = heroLevel;
}

game::GameTimer* MakeClock(GameObject& host, Transform* hud) {
    RectTransform* panel =
        Rect("Clock", hud, {{0.5f, 1.f}, {0.5f, 1.f}, {0.f, -24.f}, {280.f, 120.f}});
    Fill(panel, kPanel);
    // The timer sits on the host object and not on the panel: MakeHud hides the panel's parent,
    // but the host canvas stays active.
    auto* timer = host.AddComponent<game::GameTimer>();
    timer->timeRemaining = MatchSeconds();
    timer->timeText =
        LabelIn("Time", panel, game::GameTimer::ClockText(timer->timeRemaining), 80.f);
    // Disabled, so the clock shows the full match time and does not run until something enables
    // it.
    timer->SetEnabled(false);
    return timer;
}

game::HalfTimeUI* MakeHalfTime(Transform* canvas) {
    RectTransform* root = Stretch("HalfTime", canvas);
    auto* halfTime = root->gameObject()->AddComponent<game::HalfTimeUI>();
    RectTransform* overlay = Stretch("HalfTimeOverlay", root);
    Fill(overlay, Color{0.f, 0.f, 0.f, 0.6f});
    LabelIn("Caption", overlay, "HALF TIME\n<size=60>tap to continue</size>", 110.f);
    halfTime->Cg = overlay->gameObject()->AddComponent<CanvasGroup>();
    // The overlay covers the whole screen, so it must let touches through to the HUD while no half
    // time is on.
    halfTime->Cg->blocksRaycasts = false;
    // The banner waits above the screen: its top edge is 400 over the screen's top and, being 160
    // tall, its bottom edge is still 240 over it.
    RectTransform* banner =
        Rect("Banner", root, {{0.5f, 1.f}, {0.5f, 1.f}, {0.f, 400.f}, {760.f, 160.f}});
    Fill(banner, kPanel);
    halfTime->TimerRect = banner;
    halfTime->timeText = LabelIn("Countdown", banner, "Half time in", 72.f);
    return halfTime;
}

// The restart, sound and vibration buttons get an empty caption of their own and two labels laid
// over each other. Each label goes to `ui` as a separate object, so it can be switched without
// touching the button.
void MakeInMatchButtons(game::UIManager& ui, Transform* hud) {
    game::ButtonBase* restart =
        Button("RestartButton", hud, {{1.f, 1.f}, {1.f, 1.f}, {-24.f, -24.f}, {200.f, 120.f}}, "");
    ui.RestartButton = restart;
    ui.HomeImage =
        LabelIn("HomeImage", restart->transform(), "MENU", 48.f, kButtonText)->gameObject();
    ui.RestartImage =
        LabelIn("RestartImage", restart->transform(), "RESTART", 40.f, kButtonText)->gameObject();

    // Stacked below the restart button: 24 margin + 120 height + 24 gap = 168. The slide panel
    // follows by the same sum, 168 + 120 + 24 = 312.
    ui.SettingsButton = Button("SettingsButton", hud,
                               {{1.f, 1.f}, {1.f, 1.f}, {-24.f, -168.f}, {200.f, 120.f}}, "SET");
    RectTransform* slide =
        Rect("SettingsSlide", hud, {{1.f, 1.f}, {1.f, 1.f}, {-600.f, -312.f}, {420.f, 300.f}});
    Fill(slide, kPanel);
    ui.SlideRectTransform = slide;
    // The two buttons hang from the panel's top and bottom edges: 24 + 110 + 110 + 24 fills 268 of
    // its 300, leaving a gap of 32.
    ui.SoundButton =
        Button("SoundButton", slide, {{0.5f, 1.f}, {0.5f, 1.f}, {0, -24}, {360, 110}}, "");
    ui.SoundImage_Open =
        LabelIn("SoundOn", ui.SoundButton->transform(), "SOUND ON", 44.f, kButtonText)
            ->gameObject();
    ui.SoundImage_Closed =
        LabelIn("SoundOff", ui.SoundButton->transform(), "SOUND OFF", 44.f, kButtonText)
            ->gameObject();
    ui.VibrationButton =
        Button("VibrationButton", slide, {{0.5f, 0.f}, {0.5f, 0.f}, {0, 24}, {360, 110}}, "");
    ui.VibrationImage_Open =
        LabelIn("VibrationOn", ui.VibrationButton->transform(), "HAPTICS ON", 44.f, kButtonText)
            ->gameObject();
    ui.VibrationImage_Closed =
        LabelIn("VibrationOff", ui.VibrationButton->transform(), "HAPTICS OFF", 44.f, kButtonText)
            ->gameObject();
    slide->gameObject()->SetActive(false);
}

void MakePopUps(game::UIManager& ui, Transform* hud) {
    // Anchored to the right edge of the screen by its own left edge and moved 145 further, so the
    // banner starts wholly out of view.
    RectTransform* banner =
        Rect("DefeatBanner", hud, {{1.f, 0.72f}, {0.f, 0.5f}, {145.f, 0.f}, {330.f, 100.f}});
    Fill(banner, Color{0.6f, 0.1f, 0.1f, 0.9f});
    ui.DefatedPopUpTmp = LabelIn("DefeatText", banner, "", 40.f);
    // World-space pop-ups come from the effect pool; the template lives for the run.
    static const Prefab nearMiss{"NearMissText", [](Transform* parent) {
                                     RectTransform* canvas = HealthBarPrefab::WorldCanvas(
                                         "NearMissText", parent, 300.f, 80.f);
                                     LabelIn("Text", canvas, "Near miss!", 56.f, kButton);
                                     // WorldCanvas returns the rect to fill, and the pop-up's root
                                     // is that rect's parent. The prefab must return the root, or
                                     // its users would handle only the inner part.
                                     return canvas->parent()->gameObject();
                                 }};
    // `ui` keeps the address of the template. Being static and capturing nothing, the template
    // stays valid when the HUD is built again.
    ui.NearMissTMP = &nearMiss;
    RectTransform* tutorial =
        Rect("Tuts", hud, {{0.5f, 0.f}, {0.5f, 0.f}, {0.f, 260.f}, {960.f, 200.f}});
    Fill(tutorial, kPanel);
    LabelIn("Hint", tutorial, "Collect bricks and pour them\ninto your castle!", 52.f);
    tutorial->gameObject()->SetActive(false);
    ui.Tuts = tutorial->gameObject();
}

void MakeLoseScreen(game::UIManager& ui, Transform* canvas) {
    RectTransform* screen = EndScreen("LooseUI", canvas, kLoseBackdrop, "DEFEATED");
    Label(Rect("SurvivedCaption", screen, {{0.5f, 0.6f}, {0.5f, 0.5f}, {0, 0}, {900, 100}}),
          "You survived", 64.f);
    // The zero time is a placeholder with the same width as a real one; `ui` holds the text to
    // fill in.
    ui.TimePassedOnDeathTMP =
        Label(Rect("Survived", screen, {{0.5f, 0.52f}, {0.5f, 0.5f}, {0, 0}, {900, 140}}), "00:00",
              110.f);
    ui.RetryButton =
        Button("RetryButton", screen, {{0.5f, 0.25f}, {0.5f, 0.5f}, {0, 0}, {520, 160}}, "RETRY");
    ui.LooseUI = screen->gameObject();
}

void MakeTimeUpScreen(game::UIManager& ui, Transform* canvas) {
    RectTransform* screen = EndScreen("TimeIsUpUI", canvas, kTimeUpBackdrop, "TIME'S UP");
    RectTransform* list = Rect("GameTiedList", screen,
                               {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 60}, {760, kRowHeight * 6 + 32}});
    Fill(list, kPanel);
    List(list, 24.f, kFigureWidth)->fitToContent = true;
    // The ranking component sits on the screen itself, which EndScreen has left inactive, so it
    // stays asleep when the canvas wakes. Its slots are in order of place: slots[0] is "Place1".
    auto* ranking = screen->gameObject()->AddComponent<game::GameTiedList>();
    for (int i = 0; i < game::GameTiedList::kRows; ++i) {
        Text* level = nullptr;
        Text* name = Row("Place" + std::to_string(i + 1), list, "", &level);
        ranking->slots.push_back({name, level, name->gameObject()});
    }
    // Both buttons share one place, so at most one may be active at a time. Both are switched off
    // below and handed to the ranking as well as to `ui`.
    const Place buttonPlace{{0.5f, 0.2f}, {0.5f, 0.5f}, {0, 0}, {560, 160}};
    // These two member names contain a dotless ı, a different character from a plain i; typed with
    // a plain i they do not compile.
    ui.TımeIsUpWinButton = Button("TimeIsUpWinButton", screen, buttonPlace, "CONTINUE");
    ui.TımeIsUpRetryButton = Button("TimeIsUpRetryButton", screen, buttonPlace, "MENU");
    ranking->WinButton = ui.TımeIsUpWinButton->gameObject();
    ranking->FailButton = ui.TımeIsUpRetryButton->gameObject();
    ranking->WinButton->SetActive(false);
    ranking->FailButton->SetActive(false);
    ui.TimeIsUpUI = screen->gameObject();
}

void MakeWinScreen(game::UIManager& ui, Transform* canvas) {
    RectTransform* screen = EndScreen("WinUI", canvas, kWinBackdrop, "VICTORY");
    ui.NextButton =
        Button("NextButton", screen, {{0.5f, 0.25f}, {0.5f, 0.5f}, {0, 0}, {520, 160}}, "NEXT");
    ui.WinUI = screen->gameObject();
}

/// The floating stick over the whole HUD, behind every button: a finger anywhere steers.
void MakeJoystick(Transform* hud) {
    // The name is taken from JoystickController's constant and not typed again, so the object and
    // the controller cannot drift apart.
    RectTransform* area = Stretch(game::JoystickController::JOYSTIC_NAME, hud);
    // Fully transparent: the fill is there to receive touches, not to be seen.
    Fill(area, Color{0.f, 0.f, 0.f, 0.f}, true);
    auto* stick = area->gameObject()->AddComponent<engine::Joystick>();
    stick->handleRange = 110.f;
    stick->deadZone = 0.1f;
    stick->background = Rect("Background", area, {{0.5f, 0.22f}, {0.5f, 0.5f}, {0, 0}, {260, 260}});
    Paint(stick->background.Get(), Color::white, "StickRing");
    // The handle is a child of the ring, so moving the ring under the finger brings the handle
    // along.
    stick->handle =
        Rect("Handle", stick->background.Get(), {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {130, 130}});
    Paint(stick->handle.Get(), Color::white, "StickKnob");
}

game::UIManager* MakeHud() {
    // Built inactive: components wake once their scene data is in place.
    GameObject* canvas = GameObject::Create<RectTransform>("GameHUD");
    canvas->SetActive(false);
    canvas->AddComponent<Canvas>()->sortingOrder = kHudSortingOrder;
    auto* ui = canvas->AddComponent<game::UIManager>();

    RectTransform* hud = Stretch("InGameUI", canvas->transform());
    // Must be the first child of the hud. Later siblings lie above it and get their touches first;
    // made last, this full-screen area would cover the buttons.
    MakeJoystick(hud);
    MakeStandings(*ui, hud);
    ui->GameTimer = MakeClock(*canvas, hud);
    MakeZoneBar(hud);
    // Written through ui->GameTimer, so MakeClock has to run first. Half time hangs on the canvas
    // and not on the hud, so it lies over the hud and is not hidden with it.
    ui->GameTimer->halfTimeUI = MakeHalfTime(canvas->transform());
    MakeInMatchButtons(*ui, hud);
    MakePopUps(*ui, hud);
    // Hides the hud by its own flag, so it stays hidden when the canvas is switched on at the end.
    hud->gameObject()->SetActive(false);
    ui->InGameUI = hud->gameObject();

    ui->StartUI = LabelIn("StartUI", canvas->transform(), "", 60.f)->gameObject();
    MakeLoseScreen(*ui, canvas->transform());
    MakeTimeUpScreen(*ui, canvas->transform());
    MakeWinScreen(*ui, canvas->transform());
    BuildLevelEndScreens(*ui, canvas->transform());
    canvas->SetActive(true);
    return ui;
}

/// Matchmaking row `i` as a card: a rounded plate with the player's flag, and the name beside it.
/// The name's own rect stays a direct child of the list, as the overlay shows the list through
/// its first row's parent.
struct CardRow {
    // The name is not a child of the card, so hiding one leaves the other showing. Callers get
    // both to keep them in step.
    Text* name;
    GameObject* card;
};
CardRow MatchmakingRow(RectTransform* list, int i, const std::string& name, const std::string& text,
                       const Color& plate) {
    // Offsets run down from the list's top edge: row 0 starts at -24, row 1 at -142 and row 2 at
    // -260, a step of 104 + 14.
    const float top = -(kCardPadding + static_cast<float>(i) * (kCardHeight + kCardGap));
    // sizeDelta equals the list's size only because the list is anchored to a single point. With a
    // width of 820 a card is 820 - 48 = 772 wide.
    const float width = list->sizeDelta().x - 2.f * kCardPadding;
    RectTransform* card = Rect(name + "Card", list,
                               {{0.f, 1.f}, {0.f, 1.f}, {kCardPadding, top}, {width, kCardHeight}});
    Image* back = Fill(card, plate);
    back->sprite = "Panel";
    back->type = Image::Type::Sliced;
    // Flags repeat once the row number passes the number of flags in the library.
    Fill(Rect("Flag", card, {{0.f, 0.5f}, {0.f, 0.5f}, {24.f, 0.f}, {84.f, 60.f}}), Color::white)
        ->sprite = "Flag_" + std::to_string(i % SpriteLibrary::kFlags);
    // Made after the card, so the text lies over the plate. It starts at 24 + 132 = 156 and is 772
    // - 132 - 24 = 616 wide, which ends it 24 short of the plate's right edge.
    RectTransform* label = Rect(name, list,
                                {{0.f, 1.f},
                                 {0.f, 1.f},
                                 {kCardPadding + kCardNameLeft, top},
                                 {width - kCardNameLeft - 24.f, kCardHeight}});
    return {Label(label, text, 56.f, Color::white, TextAnchor::MiddleLeft), card->gameObject()};
}

void MakeMatchmakingOverlay() {
    GameObject* canvas = GameObject::Create<RectTransform>("SearchingPlayers");
    canvas->SetActive(false);
    canvas->AddComponent<Canvas>()->sortingOrder = kOverlaySortingOrder;
    Paint(Stretch("Backdrop", canvas->transform()), kOverlayBackdrop, "Backdrop");
    auto* group = canvas->AddComponent<CanvasGroup>();
    // The full-screen overlay starts out letting touches pass to what lies beneath it.
    group->blocksRaycasts = false;

    RectTransform* header = Rect("Header", canvas->transform(),
                                 {{0.5f, 1.f}, {0.5f, 1.f}, {0.f, -260.f}, {1000.f, 200.f}});
    // One card more than there are opponents, for the player's own row.
    constexpr int kCards = game::FakeNames::kMatchSlots + 1;
    // The height fits the cards exactly: six of them would take 48 + 6 * 104 + 5 * 14 = 742. The
    // title hangs above the top edge but is a child of the list, so it appears and hides with it.
    RectTransform* list =
        Rect("List", canvas->transform(),
             {{0.5f, 0.5f},
              {0.5f, 0.5f},
              {0.f, -60.f},
              {820.f, 2.f * kCardPadding + kCards * kCardHeight + (kCards - 1) * kCardGap}});
    // No panel behind the cards: rows nobody fills leave no empty box.
    Label(Rect("ListTitle", list, {{0.5f, 1.f}, {0.5f, 0.f}, {0.f, 24.f}, {820.f, 100.f}}),
          "Players", 64.f);
    MatchmakingRow(list, 0, "Player", "1. You", LevelBuilder::kHeroColor);

    auto* overlay = canvas->AddComponent<game::SearchingPlayers>();
    overlay->CanvasGroup = group;
    overlay->HeaderRect = header;
    overlay->ListRect = list;
    overlay->HeaderTmp = LabelIn("HeaderText", header, "", 70.f);
    for (int i = 0; i < game::FakeNames::kMatchSlots; ++i) {
        const std::string name = "Opponent" + std::to_string(i + 1);
        // Row 0 is the player's, so opponent i takes row i + 1. Its name starts empty and is
        // filled in through AISearchingNames.
        const CardRow row = MatchmakingRow(list, i + 1, name, "", kOpponentCard);
        NameCard::Fit(*row.name, *row.card);
        overlay->AISearchingNames[i] = row.name;
    }
    Text* tap = Label(Rect("Taptostart", canvas->transform(),
                           {{0.5f, 0.f}, {0.5f, 0.f}, {0.f, 200.f}, {900.f, 120.f}}),
                      "Tap to start", 60.f);
    tap->gameObject()->SetActive(false);
    overlay->Taptostart = tap->gameObject();
    // Switched on last, so SearchingPlayers wakes with its header, list and name fields in place.
    canvas->SetActive(true);
}

}  // namespace

// Reads the match length from the settings file at each call. Whatever is wrong with the file, the
// result is a positive length and one logged error, so callers need no check.
float MatchSeconds() {
    const auto path = LevelBuilder::AssetsDir() / "match.json";
    // A file that cannot be read becomes a null Json, which fails the is_object test below and
    // leads to the default.
    const Json json = ReadJsonFile(path).value_or(Json());
    if (json.is_object() && json.contains("matchSeconds") && json["matchSeconds"].is_number()) {
        // Beyond a float's range the cast is undefined and the clock would never run out.
        const double seconds = json["matchSeconds"].get<double>();
        // Zero, negative and oversized numbers such as 1e39 are turned down here; a quoted "90"
        // has already failed is_number.
        if (seconds > 0. && seconds <= std::numeric_limits<float>::max())
            return static_cast<float>(seconds);
    }
    Debug::LogError("Match settings " + path.string() + " give no positive \"matchSeconds\"; " +
                    std::to_string(static_cast<int>(kDefaultMatchSeconds)) + " s it is");
    return kDefaultMatchSeconds;
}

game::UIManager* BuildGameHud() {
    // Loaded before the overlay is built, so the names are there when it wakes. A list that is
    // already filled is kept, so building the HUD again does not read the file again.
    if (game::FakeNames::fakePlayerNameArray().empty())
        game::FakeNames::Load(LevelBuilder::AssetsDir() / "fake_names.json");
    MakeMatchmakingOverlay();
    return MakeHud();
}

}  // namespace scenes
