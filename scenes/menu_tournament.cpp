/*
 * Builds the daily tournament's page and invitation popup in code and hands their parts to one
 * M_Tournament component. BuildTournament creates the root switched off, then BuildPage and
 * BuildPopup each make a canvas under it and store the texts, icons and containers in the
 * component's fields; switching the root on comes last. The buttons carry their own components and
 * are not stored in M_Tournament. Later siblings are drawn over earlier ones, so the order of the
 * calls is part of the layout.
 */
#include "scenes/menu_tournament.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "scenes/pressable_button.h"
#include "scenes/ui_kit.h"
#include "shell/button_base.h"
#include "tournament/button_close_tournament_page.h"
#include "tournament/button_open_tournament_page.h"
#include "tournament/button_popup_close.h"
#include "tournament/button_tournament_battle.h"
#include "tournament/button_tournament_test.h"
#include "tournament/m_tournament.h"
#include "tournament/match_image.h"

namespace scenes {
namespace {

using namespace engine;

// Order of the page; the popup adds 5 to it, 35 against 30, so the invitation lies over an open
// page.
constexpr int kPageSortingOrder = 30;
// MatchIcon's offsets centre exactly three slots, so another count needs its formula changed too.
constexpr int kMatches = 3;

// The canvas is a stretched child of the root, so page and popup each fill the root and can be
// shown and ordered apart from each other.
Canvas* PageCanvas(const std::string& name, Transform* parent, int order) {
    GameObject* object = Stretch(name, parent)->gameObject();
    auto* canvas = object->AddComponent<Canvas>();
    canvas->sortingOrder = order;
    return canvas;
}

// Makes slot i with its caption, fill bar and two result marks, and gives the MatchImage its
// references before the first status is set.
game::MatchImage* MatchIcon(Transform* row, int i) {
    // Offsets run -260, 0, 260 for i = 0, 1, 2; slots 200 wide leave gaps of 60, and the outer
    // edges at 360 stay inside the row's half width of 450.
    RectTransform* slot =
        Rect("Match_" + std::to_string(i), row,
             {{0.5f, 0.5f}, {0.5f, 0.5f}, {(i - 1) * 260.f, 0.f}, {200.f, 240.f}});
    Paint(slot, Color{0.2f, 0.24f, 0.36f, 1.f}, "Panel");
    LabelIn("Number", Rect("Top", slot, {{0.5f, 1.f}, {0.5f, 0.5f}, {0.f, -40.f}, {200.f, 60.f}}),
            "Battle " + std::to_string(i + 1), 36.f);
    auto* icon = slot->gameObject()->AddComponent<game::MatchImage>();
    RectTransform* fill =
        Rect("Fill", slot, {{0.5f, 0.f}, {0.5f, 0.5f}, {0.f, 20.f}, {180.f, 24.f}});
    Paint(fill, Color{0.35f, 0.85f, 0.4f, 1.f}, "Panel");
    icon->Fill = fill->gameObject();
    // A faint star waits in a battle not played yet, so the slot is no empty box; a result covers
    // it.
    Paint(Rect("ToPlay", slot, {{0.5f, 0.45f}, {0.5f, 0.5f}, {0.f, 0.f}, {120.f, 120.f}}),
          Color{1.f, 1.f, 1.f, 0.18f}, "Star");
    RectTransform* win =
        Rect("Win", slot, {{0.5f, 0.45f}, {0.5f, 0.5f}, {0.f, 0.f}, {120.f, 120.f}});
    Paint(win, Color::white, "Star");
    icon->TrueContainer = win->gameObject();
    RectTransform* loss =
        Rect("Loss", slot, {{0.5f, 0.45f}, {0.5f, 0.5f}, {0.f, 0.f}, {120.f, 120.f}});
    Paint(loss, Color{0.9f, 0.2f, 0.2f, 1.f}, "Circle");
    LabelIn("X", loss, "X", 80.f);
    icon->FalseContainer = loss->gameObject();
    // Comes after Fill, TrueContainer and FalseContainer are set: both result marks are built
    // active, and the status call needs the references to put the slot in its unplayed look.
    icon->SetMatchStatus(game::MatchStatus::NotPlayed);
    return icon;
}

// A page button: a UI button with its caption and the component that acts on the tournament.
template <typename Component>
Component* PageButton(const std::string& name, Transform* parent, const Place& place,
                      const std::string& caption, const Color& color = kButton) {
    // Returns the added component rather than the button, so a caller can set its fields in the
    // same expression, as the "?" button does with IsPopup.
    return UiButton(name, parent, place, caption, color)->AddComponent<Component>();
}

// Button and countdown share the holder's centre. The field takes the holder, so moving or scaling
// it carries both.
void BuildBattleArea(game::M_Tournament& tournament, Transform* panel) {
    RectTransform* holder =
        Rect("BattleArea", panel, {{0.5f, 0.32f}, {0.5f, 0.5f}, {0.f, 0.f}, {600.f, 160.f}});
    tournament.ButtonTournamentBattleRectTransform = holder;
    RectTransform* battle =
        Rect("BattleButton", holder, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, 0.f}, {520.f, 150.f}});
    Paint(battle, kButton, "Button", true);
    LabelIn("Label", battle, "BATTLE", 60.f, kButtonText);
    Paint(Rect("Video", battle, {{0.1f, 0.5f}, {0.5f, 0.5f}, {20.f, 0.f}, {60.f, 60.f}}),
          Color::white, "Star");
    PressableButton(battle);
    battle->gameObject()->AddComponent<game::ButtonTournamentBattle>();
    // Made after the button and larger, 600 by 150 over 520 by 150, so while active it lies over
    // the whole button.
    RectTransform* countdown =
        Rect("StartsIn", holder, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, 0.f}, {600.f, 150.f}});
    Paint(countdown, kPanelColor, "Panel");
    // The field holds the text inside the panel, not the panel itself: hiding the text alone would
    // leave the panel over the button.
    tournament.ButtonTournamentTimeSpan = LabelIn("Text", countdown, "Starts in  00:00:00", 48.f);
}

void BuildPage(game::M_Tournament& tournament, Transform* root) {
    Canvas* page = PageCanvas("TournamentPage", root, kPageSortingOrder);
    tournament.Page_00 = page;
    // All the page's content hangs on this panel, so it can move while the canvas stays put.
    RectTransform* panel = Stretch("PageContainer", page->rectTransform());
    Paint(panel, Color{0.1f, 0.12f, 0.3f, 1.f}, "Backdrop", true);
    tournament.PageContainer_00 = panel;
    Label(Rect("Title", panel, {{0.5f, 0.86f}, {0.5f, 0.5f}, {0.f, 0.f}, {1000.f, 140.f}}),
          "DAILY TOURNAMENT", 80.f);
    Label(Rect("Prize", panel, {{0.5f, 0.78f}, {0.5f, 0.5f}, {0.f, 0.f}, {1000.f, 80.f}}),
          "Win 3 battles: 1000 coins", 48.f, kButton);
    tournament.TournamentTimeSpanText =
        Label(Rect("Ends", panel, {{0.5f, 0.72f}, {0.5f, 0.5f}, {0.f, 0.f}, {600.f, 80.f}}),
              "23:59:59", 56.f);
    RectTransform* row =
        Rect("Matches", panel, {{0.5f, 0.55f}, {0.5f, 0.5f}, {0.f, 0.f}, {900.f, 260.f}});
    // The push order is the battle order: MatchImages[0] is the slot captioned "Battle 1".
    for (int i = 0; i < kMatches; ++i) tournament.MatchImages.push_back(MatchIcon(row, i));
    BuildBattleArea(tournament, panel);
    RectTransform* money =
        Rect("Money", panel, {{0.5f, 0.95f}, {0.5f, 0.5f}, {0.f, 0.f}, {360.f, 80.f}});
    Paint(money, kPanelColor, "Panel");
    Paint(Rect("Coin", money, {{0.f, 0.5f}, {0.5f, 0.5f}, {45.f, 0.f}, {60.f, 60.f}}), Color::white,
          "Coin");
    tournament.TotalMoneyText = LabelIn("Text", money, "0", 50.f);
    PageButton<game::ButtonCloseTournamentPage>(
        "ButtonCloseTournamentPage", panel,
        {{0.5f, 0.2f}, {0.5f, 0.5f}, {0.f, 0.f}, {360.f, 110.f}}, "CLOSE",
        Color{0.6f, 0.6f, 0.65f, 1.f});
    // Shows the rules card again over the page.
    PageButton<game::ButtonTournamentTest>(
        "ButtonTournamentTest", panel, {{0.9f, 0.95f}, {0.5f, 0.5f}, {0.f, 0.f}, {110.f, 110.f}},
        "?")
        ->IsPopup = true;
}

void BuildPopup(game::M_Tournament& tournament, Transform* root) {
    Canvas* popup = PageCanvas("TournamentPopup", root, kPageSortingOrder + 5);
    tournament.CanvasPopup = popup;
    RectTransform* dim = Stretch("Background", popup->rectTransform());
    // Faded to full colour when the invitation opens: the shade keeps the menu in sight.
    tournament.PopupBackgroundImage = Paint(dim, Color{0.f, 0.f, 0.f, 0.6f}, "Shade", true);
    // A sibling of the shade, not its child, so the card can slide while the shade stays over the
    // full screen.
    RectTransform* slide = Stretch("PopupContainer", popup->rectTransform());
    tournament.PopupContainer = slide;
    RectTransform* card =
        Rect("Card", slide, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, 0.f}, {880.f, 900.f}});
    Paint(card, Color{0.14f, 0.18f, 0.42f, 1.f}, "Panel", true);
    Label(Rect("Title", card, {{0.5f, 0.85f}, {0.5f, 0.5f}, {0.f, 0.f}, {800.f, 120.f}}),
          "TOURNAMENT", 80.f);
    Label(Rect("Text", card, {{0.5f, 0.65f}, {0.5f, 0.5f}, {0.f, 0.f}, {800.f, 160.f}}),
          "Win 3 battles in a row\nand take 1000 coins!", 48.f);
    tournament.TournamentPopupTimeSpanText =
        Label(Rect("Time", card, {{0.5f, 0.48f}, {0.5f, 0.5f}, {0.f, 0.f}, {600.f, 80.f}}),
              "23:59:59", 56.f);
    PageButton<game::ButtonOpenTournamentPage>(
        "ButtonOpenTournamentPage", card, {{0.5f, 0.28f}, {0.5f, 0.5f}, {0.f, 0.f}, {520.f, 140.f}},
        "JOIN");
    PageButton<game::ButtonPopupClose>("ButtonPopupClose", card,
                                       {{0.5f, 0.1f}, {0.5f, 0.5f}, {0.f, 0.f}, {360.f, 110.f}},
                                       "LATER", Color{0.6f, 0.6f, 0.65f, 1.f});
}

}  // namespace

game::M_Tournament* BuildTournament() {
    GameObject* root = GameObject::Create<RectTransform>("M_Tournament");
    root->AddComponent<Canvas>()->sortingOrder = kPageSortingOrder;
    // The page's fields are set before Awake, which hides the page and popup.
    root->SetActive(false);
    auto* tournament = root->AddComponent<game::M_Tournament>();
    BuildPage(*tournament, root->transform());
    BuildPopup(*tournament, root->transform());
    root->SetActive(true);
    return tournament;
}

}  // namespace scenes
