/*
 * Builds two level-end screens as object trees under the HUD canvas and hands them to the
 * UIManager, which is the only way the rest of the program gets them from here. The small helpers
 * each make one repeated piece, a leaderboard row or a reward card, and the two larger functions
 * lay out a screen, fill its settings from the asset tables and leave it inactive. The reward
 * cards must be built first, because the leaderboard takes their screen from the UIManager while
 * it is being set up.
 */
#include "scenes/level_end_screens.h"

#include "engine/core/game_object.h"
#include "engine/core/prefab.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "meta/hud/ui_manager.h"
#include "meta/rewards/button_disabler.h"
#include "meta/rewards/end_card_item.h"
#include "meta/rewards/end_card_item_selection.h"
#include "scenes/level_end_settings.h"
#include "scenes/pressable_button.h"
#include "scenes/ui_kit.h"
#include "shell/button_base.h"
#include "tournament/leader_board_system.h"
#include "tournament/leaderboard_layout_view.h"
#include "tournament/leaderboard_player_slot.h"

namespace scenes {
namespace {

using namespace engine;

const Color kScreenBackdrop{0.07f, 0.1f, 0.22f, 0.96f};
const Color kCardBack{0.3f, 0.2f, 0.55f, 1.f};
constexpr float kRowWidth = 900.f;
constexpr float kRowHeight = 120.f;
// The cards not picked slide to ±kSlideX beside the picked one, wherever it lies: the outer cards
// stand a card's width and a gap beyond that, so none lands on another.
constexpr float kCardWidth = 180.f;
constexpr float kCardHeight = 320.f;
// With an outer card picked at -(kSlideX + 200), a card that stops at -kSlideX is 200 from it,
// centre to centre, which leaves 20 between two cards 180 wide.
constexpr float kCardSpacing = game::EndCardItemSelection::kSlideX + kCardWidth + 20.f;

// The prefab is made on the first call and lives until the program ends, so the pointer the
// leaderboard view keeps to it stays valid. The lambda builds one complete row under the parent it
// is given, with the slot's fields already wired.
const Prefab& RowPrefab() {
    static const Prefab row{
        "LeaderboardRow", [](Transform* parent) {
            RectTransform* rect = Rect(
                "Row", parent, {{0.5f, 1.f}, {0.5f, 1.f}, {0.5f, 0.5f}, {kRowWidth, kRowHeight}});
            auto* slot = rect->gameObject()->AddComponent<game::LeaderboardPlayerSlot>();
            slot->m_Background = Fill(rect, Color::white);
            RectTransform* rank =
                Rect("Rank", rect, {{0.f, 0.5f}, {0.f, 0.5f}, {0, 0}, {200, kRowHeight}});
            slot->m_RankBackground = Fill(rank, Color::gray);
            slot->m_RankTxt = LabelIn("RankText", rank, "#1", 48.f);
            slot->m_Medal = Fill(
                Rect("Medal", rank, {{1.f, 0.5f}, {0.5f, 0.5f}, {-20, 0}, {50, 50}}), Color::white);
            // Across the 900 wide row the rank takes 0 to 200, the flag 210 to 290, the name 310
            // to 730 and the score 736 to 876. Widening one of them means moving its neighbours.
            slot->m_FlagIcon = Fill(
                Rect("Flag", rect, {{0.f, 0.5f}, {0.5f, 0.5f}, {250, 0}, {80, 56}}), Color::white);
            slot->m_PlayerName =
                Label(Rect("Name", rect, {{0.f, 0.5f}, {0.f, 0.5f}, {310, 0}, {420, kRowHeight}}),
                      "", 46.f, kButtonText, TextAnchor::MiddleLeft);
            slot->m_Score =
                Label(Rect("Score", rect, {{1.f, 0.5f}, {1.f, 0.5f}, {-24, 0}, {140, kRowHeight}}),
                      "0", 46.f, kButtonText, TextAnchor::MiddleRight);
            RectTransform* outline = Stretch("Outline", rect);
            // On a stretched rect the size delta is added to the parent's size, so the outline
            // reaches 6 past the row on each side.
            outline->SetSizeDelta({12, 12});
            Fill(outline, Color{1.f, 1.f, 1.f, 0.25f});
            // Siblings draw in order, so first place keeps the outline under the rank, flag and
            // texts, although it is created after them.
            outline->SetAsFirstSibling();
            slot->m_Outline = outline->gameObject();
            // The glow lights the row behind its content, so the flag keeps its colours.
            RectTransform* glow = Stretch("Validation", rect);
            Fill(glow, Color{0.4f, 1.f, 0.4f, 0.3f});
            // Index 1 is directly after the outline, which already holds index 0, and still before
            // the rank.
            glow->SetSiblingIndex(1);
            slot->m_FXValidation.emplace_back(glow->gameObject());
            return rect->gameObject();
        }};
    return row;
}

// The order in which the screen's direct children are created is part of the layout, since they
// are reached by index. A new child belongs after the existing four or inside one of them, as the
// continue button is inside the board.
void MakeLeaderboard(game::UIManager& ui, Transform* canvas) {
    RectTransform* screen = Stretch("LeaderBoardSystem", canvas);
    auto* system = screen->gameObject()->AddComponent<game::LeaderBoardSystem>();
    // Shown with the rest only when the leaderboard opens: the level-end navigation activates
    // this object before it knows whether the reward cards come first.
    Stretch("Anchor", screen);                              // child 0
    RectTransform* backdrop = Stretch("Backdrop", screen);  // child 1, shown by the opening
    Fill(backdrop, kScreenBackdrop, true);
    Label(Rect("Title", backdrop, {{0.5f, 0.88f}, {0.5f, 0.5f}, {0, 0}, {900, 140}}), "RANKING",
          100.f);
    backdrop->gameObject()->SetActive(false);
    RectTransform* board = Stretch("LeaderBoard", screen);  // child 2
    // The group's alpha covers the whole board, so the rows and the continue button start out
    // transparent together.
    board->gameObject()->AddComponent<CanvasGroup>()->alpha = 0.f;
    RectTransform* viewRect =
        Rect("View", board, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {kRowWidth, 1000}});
    auto* view = viewRect->gameObject()->AddComponent<game::LeaderboardLayoutView>();
    RectTransform* slots =
        Rect("Slots", viewRect, {{0.5f, 1.f}, {0.5f, 1.f}, {0.5f, 0.5f}, {kRowWidth, 0}});
    view->m_SlotParent = slots;
    view->m_SlotPrefab = &RowPrefab();
    Label(Rect("Next", screen, {{0.5f, 0.05f}, {0.5f, 0.5f}, {0, 0}, {900, 80}}), "",
          40.f);  // child 3
    // Fetched by its index, so this line hides the label only while exactly three children are
    // made before it.
    screen->GetChild(3)->gameObject()->SetActive(false);
    ApplyLeaderboardTable(*view, *system, ReadAssetTable("leaderboard.json"));

    RectTransform* next = Plate("ContinueButton", board,
                                {{0.5f, 0.1f}, {0.5f, 0.5f}, {0, 0}, {520, 150}}, "CONTINUE");
    system->button = PressableButton(next);
    // The reference and its NextButton are tested at the click, not here, so the NextButton may be
    // assigned after this screen is built. A click while either is missing does nothing.
    system->button->onClick.Add([ui = Ref<game::UIManager>(&ui)] {
        if (ui && ui->NextButton) ui->NextButton->OnClickEvent.Invoke();
    });
    auto* disabler = screen->gameObject()->AddComponent<game::ButtonDisabler>();
    disabler->button = system->button;
    disabler->TaptoContinue = system->TaptoContinue;
    system->LeaderBoard = viewRect->gameObject();
    viewRect->gameObject()->SetActive(false);
    // The pointer is copied at this moment; a reward screen assigned to the UIManager later would
    // not reach the leaderboard.
    system->RewardCardScreen = ui.EndCardItemSelection;
    screen->gameObject()->SetActive(false);
    ui.LeaderBoardSystem = system;
}

// Makes one card with its centre `x` away from the middle of `parent`. The button component sits
// on the card's own object, so the card as a whole is what gets pressed. The free button is placed
// 230 below the card's middle: being 100 tall it starts at -180, which is 20 under the card's
// lower edge at -160.
game::EndCardItem* MakeCard(Transform* parent, float x) {
    RectTransform* rect =
        Rect("Card", parent, {{0.5f, 0.5f}, {0.5f, 0.5f}, {x, 0}, {kCardWidth, kCardHeight}});
    auto* card = rect->gameObject()->AddComponent<game::EndCardItem>();
    Fill(rect, kCardBack, true);
    card->CardButton = rect->gameObject()->AddComponent<game::ButtonBase>();
    card->image = Paint(Rect("Face", rect, {{0.5f, 0.62f}, {0.5f, 0.5f}, {0, 0}, {140, 140}}),
                        Color::white, "Star");
    card->tmp =
        Label(Rect("Caption", rect, {{0.5f, 0.2f}, {0.5f, 0.5f}, {0, 0}, {kCardWidth - 16, 80}}),
              "?", 40.f);
    // Hung from the card's middle, where the lay-out's slide to kFreeButtonY is measured from: it
    // comes to rest below the card.
    card->FreeButton =
        Button("FreeButton", rect,
               {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, -kCardHeight / 2 - 70}, {170, 100}}, "FREE");
    DisabledTint::Fit(*card->FreeButton);
    return card;
}

void MakeRewardCards(game::UIManager& ui, Transform* canvas) {
    RectTransform* screen = Stretch("EndCardItemSelection", canvas);
    // Switched off before its contents are added, so the screen is put together while inactive.
    screen->gameObject()->SetActive(false);
    Fill(screen, kScreenBackdrop, true);
    Label(Rect("Title", screen, {{0.5f, 0.85f}, {0.5f, 0.5f}, {0, 0}, {900, 140}}), "PICK A CARD",
          90.f);
    auto* selection = screen->gameObject()->AddComponent<game::EndCardItemSelection>();
    const auto faces = GemSprites(ReadAssetTable("rewards.json"));
    // Stops at the shorter of the two lists: with two names in the table only the first two
    // sprites are replaced and later ones keep their value, while surplus names are ignored.
    for (size_t i = 0; i < selection->GemSprites.size() && i < faces.size(); ++i)
        selection->GemSprites[i] = faces[i];
    RectTransform* cards =
        Rect("Cards", screen, {{0.5f, 0.55f}, {0.5f, 0.5f}, {0, 0}, {1000, 500}});
    // The offset i - 1 puts card 0 at -kCardSpacing, card 1 in the middle and card 2 at
    // +kCardSpacing. The row is centred for three cards only, so another count needs another
    // offset.
    for (int i = 0; i < game::EndCardItemSelection::kCards; ++i)
        selection->EndCardItems[static_cast<size_t>(i)] =
            MakeCard(cards, kCardSpacing * static_cast<float>(i - 1));
    RectTransform* money = Rect("Money", screen, {{1.f, 1.f}, {1.f, 1.f}, {-40, -40}, {300, 90}});
    selection->TotalMoneyText = Label(money, "0", 60.f, Color::white, TextAnchor::MiddleRight);
    Paint(Rect("CoinIcon", money, {{0.f, 0.5f}, {0.5f, 0.5f}, {-40, 0}, {80, 80}}), Color::white,
          "Coin");
    selection->ContinueButton = Button(
        "ContinueButton", screen, {{0.5f, 0.12f}, {0.5f, 0.5f}, {0, 0}, {520, 150}}, "CONTINUE");
    selection->ContinueButton->gameObject()->SetActive(false);

    // Created after the cards, the money and the continue button, so that it draws over them and
    // its translucent black dims them while a card is being opened.
    RectTransform* overlay = Stretch("CardOpeningSimulation", screen);
    Fill(overlay, Color{0.f, 0.f, 0.f, 0.7f}, true);
    RectTransform* face = Rect("Face", overlay, {{0.5f, 0.55f}, {0.5f, 0.5f}, {0, 0}, {450, 630}});
    Fill(face, kCardBack);
    selection->CardOpeningSimulationImage =
        Fill(Rect("Image", face, {{0.5f, 0.6f}, {0.5f, 0.5f}, {0, 0}, {270, 270}}), Color::white);
    selection->CardOpeningSimulationTmp =
        Label(Rect("Caption", face, {{0.5f, 0.2f}, {0.5f, 0.5f}, {0, 0}, {420, 100}}), "", 56.f);
    selection->GetItemButton = Button("GetItemButton", overlay,
                                      {{0.5f, 0.15f}, {0.5f, 0.5f}, {0, 0}, {520, 150}}, "GET IT");
    selection->GetItemButton->gameObject()->AddComponent<CanvasGroup>();
    selection->CardOpeningSimulation = overlay;
    overlay->gameObject()->SetActive(false);
    ui.EndCardItemSelection = screen->gameObject();
}

}  // namespace

// The leaderboard becomes the later sibling on the canvas, so it draws over the reward cards if
// both are active.
void BuildLevelEndScreens(game::UIManager& ui, Transform* canvas) {
    MakeRewardCards(ui, canvas);
    MakeLeaderboard(ui, canvas);
}

}  // namespace scenes
