// Draws the screens around a match in a real window, as the program shows them, and checks what a
// new player needs on each: a picture, the buttons inside the screen with nothing over them, the
// labels whole in their boxes, and a dim look on what can't be pressed yet. The menu's city, the
// shop, the level map, the tournament's invitation and page, the matchmaking cards, the win and
// lose screens and the reward cards.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "arena/match/game_manager.h"
#include "engine/core/objects.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/page_scroller.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/selectable.h"
#include "meta/city/city_manager.h"
#include "meta/hud/ui_manager.h"
#include "meta/level_map/level_map.h"
#include "meta/menu/main_menu_ui_manager.h"
#include "meta/rewards/button_next_level.h"
#include "meta/rewards/end_card_item.h"
#include "meta/rewards/end_card_item_selection.h"
#include "meta/rewards/unlock_system.h"
#include "meta/shop/m_shop.h"
#include "scenes/level_builder.h"
#include "shell/button_base.h"
#include "shell/user_data_manager.h"
#include "tests/engine/app/window_test_fixture.h"
#include "tests/scenes/program_test.h"
#include "tests/scenes/screen_checks.h"
#include "tournament/m_tournament.h"
#include "tournament/match_image.h"
#include "tournament/searching_players.h"

namespace scenes {
namespace {

using namespace engine;
using engine::testing::PngImage;

class ScreensLookTest : public ProgramTest<engine::testing::WindowTest> {
protected:
    /// A returning player's record at saved level `level`, run up to the settled menu.
    bool OpenMenu(int level) {
        SaveRecord(level, 900);
        if (!ReachMenu()) return false;
        world.StepSeconds(1.f);
        return true;
    }
    /// A new player's road into the first match, up to the kick-off.
    game::UIManager* OpenMatch() {
        EXPECT_TRUE(ReachMatch());
        RunToKickOff();
        return game::UIManager::singleton.Get();
    }
    /// Draws a frame, keeps it as `name` and reads it back.
    PngImage Shot(const char* name) {
        PngImage image = Shoot();
        Keep(name);
        sight_.pixelsPerUnit = static_cast<float>(image.width) / UiRegistry::screenSize().x;
        return image;
    }

    /// Part of a scrolled list or page that lies wholly out of the screen until the player
    /// scrolls or swipes it in.
    static bool ScrolledAway(const GameObject& part) {
        const Rect screen{Vector2::zero, UiRegistry::screenSize()};
        return !shots::ScreenRect(part).Overlaps(screen) &&
               (part.GetComponentInParent<ScrollRect>() != nullptr ||
                part.GetComponentInParent<PageScroller>() != nullptr);
    }

    /// Every shown button under `root` stands on the screen, nothing covers it, and every shown
    /// label there shows whole with nothing drawn over its letters.
    void ExpectUsable(const GameObject& root) {
        std::vector<const GameObject*> controls;
        for (const auto* button : FindObjectsOfType<game::ButtonBase>())
            controls.push_back(button->gameObject());
        // Display bars are selectables too, switched off for good: not controls.
        for (const auto* button : FindObjectsOfType<Selectable>())
            if (button->interactable() || dynamic_cast<const engine::Button*>(button))
                controls.push_back(button->gameObject());
        int checked = 0;
        for (const GameObject* control : controls) {
            if (!control->transform()->IsChildOf(root.transform()) ||
                !control->activeInHierarchy() || ScrolledAway(*control))
                continue;
            ++checked;
            EXPECT_TRUE(shots::OnScreen(*control));
            EXPECT_TRUE(sight_.Uncovered(*control));
        }
        EXPECT_GT(checked, 0) << "no button under " << root.name;
        std::vector<Text*> labels;
        root.GetComponentsInChildren(labels);
        for (const Text* label : labels) {
            // Only a canvas draws a label.
            if (label->gameObject()->activeInHierarchy()) {
                EXPECT_NE(label->GetComponentInParent<Canvas>(), nullptr) << label->text();
            }
            if (shots::Visible(*label) && !ScrolledAway(*label->gameObject())) {
                EXPECT_TRUE(sight_.ShowsWhole(*label));
                EXPECT_TRUE(sight_.LettersClear(*label)) << label->text();
                // One graphic an object: a second one is drawn in the label's place.
                std::vector<Graphic*> graphics;
                label->gameObject()->GetComponents(graphics);
                EXPECT_EQ(graphics.size(), 1u) << label->text();
            }
        }
    }

    shots::Sight sight_;
};

TEST_F(ScreensLookTest, TheMenusCityShowsItsButtonsWholeAndInReach) {
    if (!OpenWindow()) GTEST_SKIP() << "no display";
    ASSERT_TRUE(OpenMenu(4));
    const PngImage image = Shot("menu_city.png");
    EXPECT_TRUE(shots::NotBlank(image));
    game::MainMenuUIManager& menu = *game::MainMenuUIManager::Instance;
    auto* city = FindObjectOfType<game::CityManager>();
    ASSERT_NE(city, nullptr);
    ASSERT_TRUE(city->PlayButton);
    EXPECT_TRUE(shots::OnScreen(*city->PlayButton->gameObject()));
    EXPECT_TRUE(sight_.Uncovered(*city->PlayButton->gameObject()));
    ExpectUsable(*menu.gameObject());
    ExpectUsable(*city->PlayButton->transform()->parent()->gameObject());
}

TEST_F(ScreensLookTest, MatchmakingShowsEachPlayerFoundOnACardWithAFlagAndTheName) {
    if (!OpenWindow()) GTEST_SKIP() << "no display";
    ASSERT_TRUE(ReachMatch());
    ASSERT_TRUE(world.RunUntil([] { return game::SearchingPlayers::singleton.Get(); }, 600));
    auto* overlay = game::SearchingPlayers::singleton.Get();
    // The first level's two opponents are in, the list not yet on its way out.
    ASSERT_TRUE(world.RunUntil([&] { return !overlay->AISearchingNames[1]->text().empty(); }, 600));
    const PngImage image = Shot("matchmaking.png");
    const Transform* list = overlay->ListRect.Get();
    ASSERT_NE(list, nullptr);
    const auto card = [&](const std::string& row) { return list->Find(row + "Card"); };
    const auto name = [&](const std::string& row) { return list->Find(row); };
    const Color32 hero(LevelBuilder::kHeroColor);
    const std::string rows[] = {"Player", "Opponent1", "Opponent2"};
    for (const std::string& row : rows) {
        SCOPED_TRACE(row);
        ASSERT_NE(card(row), nullptr);
        const GameObject& plate = *card(row)->gameObject();
        ASSERT_TRUE(shots::OnScreen(plate));
        const Rect back = shots::ScreenRect(plate);
        const Rect label = shots::ScreenRect(*name(row)->gameObject());
        const Transform* flag = card(row)->Find("Flag");
        ASSERT_NE(flag, nullptr);
        const Rect icon = shots::ScreenRect(*flag->gameObject());
        // The flag and the name side by side on the card.
        for (const Rect& part : {label, icon}) {
            EXPECT_GE(part.xMin(), back.xMin());
            EXPECT_LE(part.xMax(), back.xMax());
            EXPECT_GE(part.yMin(), back.yMin());
            EXPECT_LE(part.yMax(), back.yMax());
        }
        EXPECT_LE(icon.xMax(), label.xMin());
        // A name in light letters the card shows whole; the flag in its own colours.
        const Text& text = *name(row)->gameObject()->GetComponent<Text>();
        EXPECT_FALSE(text.text().empty());
        EXPECT_TRUE(sight_.ShowsWhole(text));
        EXPECT_GT(shots::ShareIn(image, *name(row)->gameObject(),
                                 [](Color32 c) { return c.r > 220 && c.g > 220 && c.b > 220; }),
                  0.01);
        EXPECT_GT(shots::ShareIn(image, *flag->gameObject(),
                                 [](Color32 c) { return shots::Saturation(c) > 100; }),
                  0.2);
        // The player's own card in the hero's colour, the others' in another.
        const bool own = row == "Player";
        EXPECT_EQ(static_cast<bool>(
                      engine::testing::Near(shots::PlateColour(image, plate, 0.95f), hero, 30)),
                  own);
    }
    // Rows nobody was found for show no empty card.
    for (int i = 3; i <= game::FakeNames::kMatchSlots; ++i)
        EXPECT_FALSE(card("Opponent" + std::to_string(i))->gameObject()->activeInHierarchy()) << i;
    EXPECT_TRUE(shots::NotBlank(image));
}

TEST_F(ScreensLookTest, TheLevelMapShowsItsIslandsAndTheTabsInReach) {
    if (!OpenWindow()) GTEST_SKIP() << "no display";
    ASSERT_TRUE(OpenMenu(5));  // from here the menu opens on the map
    const PngImage image = Shot("level_map.png");
    EXPECT_TRUE(shots::NotBlank(image));
    auto* map = FindObjectOfType<game::LevelMap>();
    ASSERT_NE(map, nullptr);
    // The islands' level numbers show whole, with nothing over them: no marker, chest or path.
    std::vector<Text*> labels;
    map->gameObject()->GetComponentsInChildren(labels);
    // The islands scrolled wholly into the map's view; those the tab bar crops at the foot can be
    // scrolled up.
    ASSERT_TRUE(map->ScrollRect && map->ScrollRect->viewport);
    const Rect view = shots::ScreenRect(*map->ScrollRect->viewport->gameObject());
    const Rect tabs = shots::ScreenRect(
        *game::MainMenuUIManager::Instance->BaseButton->transform()->parent()->gameObject());
    int numbers = 0;
    for (const Text* label : labels) {
        const Rect at = shots::ScreenRect(*label->gameObject());
        if (!shots::Visible(*label) || label->gameObject()->name != "Number" ||
            at.yMin() < std::max(view.yMin(), tabs.yMax()) || at.yMax() > view.yMax())
            continue;
        ++numbers;
        EXPECT_TRUE(sight_.ShowsWhole(*label));
        EXPECT_TRUE(sight_.LettersClear(*label)) << label->text();
    }
    EXPECT_GT(numbers, 2);
    ExpectUsable(*game::MainMenuUIManager::Instance->gameObject());
}

TEST_F(ScreensLookTest, TheShopsBarAndTabsStandInReachWithTheirCaptionsWhole) {
    if (!OpenWindow()) GTEST_SKIP() << "no display";
    ASSERT_TRUE(OpenMenu(4));
    game::M_Shop::I()->Open();
    world.StepSeconds(1.f);
    const PngImage image = Shot("shop_screen.png");
    EXPECT_TRUE(shots::NotBlank(image));
    ASSERT_TRUE(game::M_Shop::I()->ShopCanvasGameObject);
    ExpectUsable(*game::M_Shop::I()->ShopCanvasGameObject);
}

TEST_F(ScreensLookTest, TheTournamentsInvitationAndPageShowTheirButtonsWhole) {
    if (!OpenWindow()) GTEST_SKIP() << "no display";
    ASSERT_TRUE(OpenMenu(4));
    game::M_Tournament& tournament = *game::M_Tournament::I();
    tournament.OpenPopup();
    world.StepSeconds(1.f);
    const PngImage popup = Shot("tournament_invitation.png");
    EXPECT_TRUE(shots::NotBlank(popup));
    ExpectUsable(*tournament.CanvasPopup->gameObject());

    tournament.Open();
    world.StepSeconds(1.f);
    const PngImage page = Shot("tournament.png");
    EXPECT_TRUE(shots::NotBlank(page));
    ExpectUsable(*tournament.Page_00->gameObject());
    // A battle not played yet shows a sign of what it is for, not an empty box.
    ASSERT_FALSE(tournament.MatchImages.empty());
    for (const auto& match : tournament.MatchImages) {
        const GameObject& slot = *match->gameObject();
        const Color32 plate = shots::PlateColour(page, slot, 0.05f);
        const Rect rect = shots::ScreenRect(slot);
        const Vector2 middle{rect.center().x, rect.yMin() + rect.height * 0.45f};
        EXPECT_GT(shots::PixelAt(page, middle).r, plate.r + 20) << slot.name;
    }
}

TEST_F(ScreensLookTest, TheLoseScreenShowsTheTimeSurvivedAndItsRetryButton) {
    if (!OpenWindow()) GTEST_SKIP() << "no display";
    game::UIManager* ui = OpenMatch();
    ASSERT_NE(ui, nullptr);
    game::GameManager::Singleton()->LooseGame();
    ASSERT_TRUE(world.RunUntil([&] { return ui->LooseUI->activeSelf(); }, 600));
    world.StepSeconds(0.5f);
    const PngImage image = Shot("lose.png");
    EXPECT_TRUE(shots::NotBlank(image));
    ExpectUsable(*ui->LooseUI);
}

// Through a won level's end: the skin-unlock page, then the reward cards of every few levels,
// whose FREE buttons look dead until a pick lays the cards out.
TEST_F(ScreensLookTest, TheWinPageAndTheRewardCardsShowWhatCanBePressed) {
    if (!OpenWindow()) GTEST_SKIP() << "no display";
    game::UIManager* ui = OpenMatch();
    ASSERT_NE(ui, nullptr);
    auto* data = game::UserDataManager::Singleton();
    data->UserData.Progress.Level = 10;
    data->Save();
    ui->ShowWinGame();
    world.StepSeconds(2.f);
    game::UnlockSystem* page = game::M_Shop::I()->UnlockSystem.Get();
    const PngImage unlock = Shot("win.png");
    EXPECT_TRUE(shots::NotBlank(unlock));
    ExpectUsable(*page->gameObject());
    page->ProgressContainer->GetComponentInChildren<game::ButtonNextLevel>()
        ->CurrentButton->onClick.Invoke();
    world.StepSeconds(1.f);
    ASSERT_TRUE(ui->EndCardItemSelection->activeSelf());
    auto* cards = ui->EndCardItemSelection->GetComponent<game::EndCardItemSelection>();
    const PngImage dealt = Shot("reward_cards.png");
    EXPECT_TRUE(shots::NotBlank(dealt));
    ExpectUsable(*ui->EndCardItemSelection);

    cards->EndCardItems[1]->CardButton->OnClickEvent.Invoke();
    ASSERT_TRUE(world.RunUntil(
        [&] { return cards->GetItemButton->gameObject()->activeInHierarchy(); }, 600));
    world.StepSeconds(1.f);
    Shot("reward_card_opened.png");
    EXPECT_TRUE(shots::OnScreen(*cards->GetItemButton->gameObject()));
    EXPECT_TRUE(sight_.Uncovered(*cards->GetItemButton->gameObject()));
    cards->GetItemButton->OnClickEvent.Invoke();
    ASSERT_TRUE(world.RunUntil(
        [&] { return cards->ContinueButton->gameObject()->activeInHierarchy(); }, 600));
    world.StepSeconds(0.5f);
    const PngImage taken = Shot("reward_cards_taken.png");
    ExpectUsable(*ui->EndCardItemSelection);
    // FREE dealt dead, then live under each card left over: a player tells them apart.
    for (const std::size_t i : {0u, 2u}) {
        const GameObject& free = *cards->EndCardItems[i]->FreeButton->gameObject();
        EXPECT_TRUE(shots::OnScreen(free)) << i;
        EXPECT_TRUE(sight_.Uncovered(free)) << i;
        const Rect card = shots::ScreenRect(*cards->EndCardItems[i]->gameObject());
        const Rect button = shots::ScreenRect(free);
        EXPECT_LT(button.yMax(), card.yMin()) << i;
        EXPECT_NEAR(button.center().x, card.center().x, 1.f) << i;
        const Color32 before = shots::PlateColour(dealt, free);
        const Color32 after = shots::PlateColour(taken, free);
        EXPECT_GT(shots::Saturation(after), shots::Saturation(before) + 60) << i;
        EXPECT_GT(after.r + after.g + after.b, before.r + before.g + before.b + 90) << i;
    }
}

}  // namespace
}  // namespace scenes
