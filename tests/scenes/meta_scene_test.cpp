// The menu scene as a player at saved level 3 or more meets it after the opening.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ads/m_ads.h"
#include "ads/m_connection.h"
#include "engine/assets/resources.h"
#include "engine/core/engine.h"
#include "engine/core/objects.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/input/scripted_input.h"
#include "engine/io/files.h"
#include "engine/io/player_prefs.h"
#include "engine/io/save_file_codec.h"
#include "engine/render/particle_system.h"
#include "engine/render/texture_2d.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "meta/city/city_manager.h"
#include "meta/level_map/chest_behaviour.h"
#include "meta/level_map/level_map.h"
#include "meta/level_map/level_map_island.h"
#include "meta/menu/main_menu_settings.h"
#include "meta/menu/main_menu_ui_manager.h"
#include "meta/rewards/confetti_and_money_canvas.h"
#include "meta/rewards/m_money.h"
#include "meta/rewards/m_particle_coin.h"
#include "meta/rewards/xp_level_bar.h"
#include "meta/shop/m_shop.h"
#include "meta/shop/sc_page.h"
#include "meta/shop/shop_item_button.h"
#include "scenes/level_builder.h"
#include "shell/button_base.h"
#include "shell/kestrane.h"
#include "shell/localize_on_spawn.h"
#include "shell/rewarded_child_control.h"
#include "shell/scene_localizer.h"
#include "shell/user_data_manager.h"
#include "tests/scenes/program_test.h"
#include "tests/support/test_world.h"
#include "tournament/m_tournament.h"

namespace scenes {
namespace {

using namespace engine;

using MetaSceneTest = ProgramTest<>;

// Every press starts from the state the one before it left, so the order of the tabs matters. The
// path is base, shop, tournament, map, base again and then the match, and each stop checks that
// the tab before it has closed.
TEST_F(MetaSceneTest, ALevelFourPlayerBuysAStepVisitsEveryTabAndPlaysTheNextMatchWithTheMouse) {
    SaveRecord(4, 500);
    ASSERT_TRUE(ReachMenu());
    game::MainMenuUIManager* menu = game::MainMenuUIManager::Instance.Get();
    game::CityManager* city = game::CityManager::Singleton.Get();
    ASSERT_NE(city, nullptr);
    world.StepSeconds(1.f);
    // Baseline before buying: no step is owned yet, so the count of 1 further down can only come
    // from the press in between.
    EXPECT_EQ(city->StepCount(), 0);
    EXPECT_EQ(city->prices.size(), 28u);

    Press(city->Upgradebutton);
    world.StepSeconds(5.f);
    EXPECT_EQ(city->StepCount(), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("Step"), 1);
    // The cost is read from the price list, not written as a number, so prices may change as long
    // as the first one stays within the 500 saved above.
    EXPECT_EQ(game::UserDataManager::Singleton()->UserData.Progress.Money, 500 - city->prices[0]);
    EXPECT_TRUE(city->parts[1]->activeInHierarchy());
    // The label fits one step out of 28: 1000 / 28 = 35.7, shown as 36. A change in the number of
    // prices changes this text too.
    EXPECT_EQ(city->RectTransformFillText->text(), "36 / 1000");

    Press(menu->ShopButton);
    world.StepSeconds(0.5f);
    EXPECT_TRUE(game::M_Shop::I()->IsShown());

    Press(menu->TournementButton);
    world.StepSeconds(1.f);
    game::M_Tournament* tournament = game::M_Tournament::I();
    ASSERT_NE(tournament, nullptr);
    EXPECT_TRUE(tournament->IsOpen);
    // Opening the tournament has to hide the shop. No close button is pressed in between.
    EXPECT_FALSE(game::M_Shop::I()->IsShown());
    EXPECT_TRUE(tournament->Page_00->gameObject()->activeInHierarchy());
    EXPECT_EQ(game::M_Tournament::CurrentMatchIndex(), 0);

    Press(menu->MapButton);
    world.StepSeconds(0.5f);
    EXPECT_FALSE(tournament->IsOpen);
    game::LevelMap* map = game::LevelMap::I();
    ASSERT_NE(map, nullptr);
    EXPECT_TRUE(map->gameObject()->activeInHierarchy());
    EXPECT_FALSE(menu->BaseObject->activeSelf());
    // The island selected is the last one won, not the one to play next: saved level 4 gives
    // island 3.
    EXPECT_EQ(map->selectedLevelMapIsland->LevelNumber, 3);

    // The city's play button belongs to the base tab, which the map has just hidden, so the base
    // tab is brought back first.
    Press(menu->BaseButton);
    world.StepFrames(2);
    Press(city->PlayButton);
    // Checked straight after the press, before the match scene is waited for, so the preference
    // must be written by the click itself and not by the scene that follows.
    EXPECT_EQ(PlayerPrefs::GetInt("FirstMeta"), 1);
    EXPECT_TRUE(world.RunUntil([&] { return ActiveScene() == "Game"; }, 600));
}

// A player at saved level `GetParam()` opens the map for the first time.
class MapScrollTest : public MetaSceneTest, public ::testing::WithParamInterface<int> {
protected:
    // Works in two stages. The record is saved at 3 or more so that the opening leads to the menu,
    // then the level in memory is set to the parameter before the map is first opened. For
    // parameter 1 the file says 3 and the map sees 1; for 40 and 400 both values agree.
    game::LevelMap* OpenMap() {
        SaveRecord(std::max(GetParam(), 3), 0);  // below 3 the opening goes to a match
        // Failure is reported as null because the ASSERT macros need a function returning void.
        // The caller must assert on the result before using it.
        if (!ReachMenu()) return nullptr;
        game::UserDataManager::Singleton()->UserData.Progress.Level = GetParam();
        world.StepSeconds(1.f);
        Press(game::MainMenuUIManager::Instance->MapButton);
        return game::LevelMap::I();
    }
    // Looks an island up by its level number, not by its place in the list. The first match wins,
    // and null means that no island found carries the number.
    static game::LevelMapIsland* IslandOf(const game::LevelMap& map, int level) {
        std::vector<game::LevelMapIsland*> islands;
        map.GetComponentsInChildren(islands);
        for (game::LevelMapIsland* island : islands)
            if (island->LevelNumber == level) return island;
        return nullptr;
    }
    // Measures the island's rectangle in the view's own space, so scrolling and canvas scale are
    // already accounted for. Only the vertical edges count, and both must lie inside: an island
    // cut by the top or bottom edge is out of view, while one that just touches the edge is in.
    static bool InView(const game::LevelMap& map, const game::LevelMapIsland& island) {
        const RectTransform& view = *map.ScrollRect->viewRect();
        const Rect bounds = RectTransformOf(&island)->RectIn(view);
        return bounds.yMin() >= view.rect().yMin() && bounds.yMax() <= view.rect().yMax();
    }
    // Height of the island's body relative to its anchor: negative is sunk, positive is raised.
    static float BodyY(const game::LevelMapIsland& island) {
        return RectTransformOf(island.Body.Get())->anchoredPosition().y;
    }
};

// The level to play is the parameter, and the island won last is the one below it: for 40 the map
// opens on 39 and raises 40. Level 1 has no island below it and takes its own branch.
TEST_P(MapScrollTest, OpensOnTheLastWonIslandHoldsTheViewALittleBeyondAndRaisesTheNextIsland) {
    const int level = GetParam();
    game::LevelMap* map = OpenMap();
    ASSERT_NE(map, nullptr);
    RectTransform& content = *map->ScrollRect->content;
    const float unit = map->MapUnit();
    game::LevelMapIsland* current = IslandOf(*map, level);
    ASSERT_NE(current, nullptr);
    // Read right after the press, before the opening animation has had time to run. Stepping the
    // world further before this line would miss the sunk state.
    EXPECT_LT(BodyY(*current), 0.f) << "sunk until its path has drawn";
    world.StepSeconds(3.f);
    EXPECT_TRUE(InView(*map, *current));
    EXPECT_FLOAT_EQ(BodyY(*current), 2.5f * current->HeightUnit);
    // The list has come to rest exactly at the position the map chose for opening, so the scroll
    // view's own movement has not carried it elsewhere.
    EXPECT_FLOAT_EQ(content.anchoredPosition().y, map->PageOpenPositionY);
    if (level == 1) {
        // Nothing won yet: the first island is the mark, the list opens at its top.
        EXPECT_EQ(map->selectedLevelMapIsland.Get(), current);
        EXPECT_FLOAT_EQ(map->PageOpenPositionY, 0.f);
        // With the open position at 0 the limit is 80 map units from the top. In the other branch
        // it is counted from the open position and is 100 units.
        EXPECT_FLOAT_EQ(map->PageLimit, 80.f * unit);
    } else {
        game::LevelMapIsland* won = IslandOf(*map, level - 1);
        ASSERT_EQ(map->selectedLevelMapIsland.Get(), won);
        EXPECT_EQ(map->Cloud->parent(), won->transform());
        // The won island ends below its anchor while the next stands above it, at -1.5 against
        // 2.5, each in that island's own height unit.
        EXPECT_FLOAT_EQ(BodyY(*won), -1.5f * won->HeightUnit);
        // Far down the list: the won island sits 30 map units above the view's middle.
        const RectTransform& view = *map->ScrollRect->viewRect();
        // Half a unit of slack, because this position comes through several transforms, unlike the
        // values compared directly.
        EXPECT_NEAR(RectTransformOf(won)->RectIn(view).center().y, 30.f * unit, 0.5f);
        EXPECT_FLOAT_EQ(map->PageLimit, map->PageOpenPositionY + 100.f * unit);
    }

    // Dragged well past the limit, the view is held at it every frame and stays there.
    Vector3 corners[4];
    map->ScrollRect->viewRect()->GetWorldCorners(corners);
    // Corners 0 and 2 lie diagonally opposite, so their average is the centre of the view whatever
    // its size.
    const Vector2 middle{(corners[0].x + corners[2].x) * 0.5f,
                         (corners[0].y + corners[2].y) * 0.5f};
    // A pull of 900 upwards, from 300 below the middle to 600 above it, meant to ask for far more
    // scrolling than the limit allows.
    script.Drag(middle - Vector2{0.f, 300.f}, middle + Vector2{0.f, 600.f}, 6);
    // The highest position is taken over the end of the drag and the ten frames after it. A view
    // that overshot for one frame and then sprang back would pass a check of the final position
    // alone, but not this one.
    float highest = content.anchoredPosition().y;
    for (int frame = 0; frame < 10; ++frame) {
        world.StepFrame();
        highest = std::max(highest, content.anchoredPosition().y);
    }
    // Equality proves two things: the limit was never passed in these frames, and the drag was
    // long enough to reach it.
    EXPECT_FLOAT_EQ(highest, map->PageLimit);
    // Another second lets any movement left over from the release play out, so a slow drift away
    // from the limit would show.
    world.StepSeconds(1.f);
    EXPECT_FLOAT_EQ(content.anchoredPosition().y, map->PageLimit);
    // Even at the far end of the scroll the island to play next must stay visible. At level 1 the
    // list started at its very top, and nothing is claimed for that case.
    if (level > 1) {
        EXPECT_TRUE(InView(*map, *current));
    }
}

// 1 covers the case with nothing won. 40 and 400 run the same branch at two very different depths
// of the list.
INSTANTIATE_TEST_SUITE_P(Levels, MapScrollTest, ::testing::Values(1, 40, 400));

// In the connectivity cohort, offline (the scripted network answers nothing): the city's play
// button refuses with a toast until a probe gets through.
TEST_F(MetaSceneTest, TheMapsChestIsAPictureOfAChestNotABlankBox) {
    SaveRecord(5, 900);
    ASSERT_TRUE(ReachMenu());
    world.StepSeconds(1.f);
    // The chest is looked up from the menu without opening the map, so it must already be in the
    // scene at this point.
    auto* chest = engine::FindObjectOfType<game::ChestBehaviour>();
    ASSERT_NE(chest, nullptr);
    const engine::Image* image = chest->renderer.Get();
    ASSERT_NE(image, nullptr);
    // The image holds only a sprite name, which is resolved under the Sprites folder. The
    // assertion prints that name when no picture is found for it.
    const auto* picture = Resources::Load<Texture2D>("Sprites/" + image->sprite);
    ASSERT_NE(picture, nullptr) << image->sprite;
    // What is drawn in the middle: the picture's pixel in the image's colour.
    const Color32 middle = picture->GetPixel(picture->width() / 2, picture->height() * 3 / 4);
    // Bytes are scaled to the range 0 to 1 before the tint is applied. A channel of 204 becomes
    // 0.8, and a tint of 0.5 brings it to 0.4. Testing the picture alone would miss a wrong tint.
    const Color drawn = Color(middle.r / 255.f, middle.g / 255.f, middle.b / 255.f) * image->color;
    // The smallest channel decides: white has all three at 1, so one channel below 0.6 is enough
    // to rule it out.
    EXPECT_LT(std::min({drawn.r, drawn.g, drawn.b}), 0.6f) << "white";
    EXPECT_GT(drawn.r, drawn.b) << "wood, not sky";
}

// Runs the same press twice, offline and then online, so the only thing that differs between
// refusal and success is the network's answer.
TEST_F(MetaSceneTest, OfflineThePlayButtonShowsTheToastAndStaysUntilTheConnectionIsBack) {
    // The cohort is chosen before any scene is loaded, so everything the scenes create starts with
    // it in place.
    game::Kestrane::settings.cohort = "Connectivity";
    game::Kestrane::settings.abTests = "Connectivity";
    SaveRecord(4, 0);
    ASSERT_TRUE(ReachMenu());
    // The monitor needs time to find out that nothing answers. Pressing play before it has
    // reported offline would not test the refusal.
    ASSERT_TRUE(world.RunUntil([] { return game::M_Connection::IsOffline(); }, 600));
    game::CityManager* city = game::CityManager::Singleton.Get();
    ASSERT_NE(city, nullptr);
    world.StepSeconds(1.f);

    Press(city->PlayButton);
    world.StepSeconds(1.f);
    EXPECT_EQ(ActiveScene(), "MetaScene");
    // The button must remain enabled after refusing, since the same button is pressed again once
    // the connection is back.
    EXPECT_TRUE(city->PlayButton->Enable);
    bool toast = false;
    // The toast is recognised by its wording among all the labels found, so this check depends on
    // the exact message and not on which object shows it.
    for (Text* text : FindObjectsOfType<Text>())
        toast = toast || text->text() == "No Internet Connection";
    EXPECT_TRUE(toast);

    // Every default probe address gets an answer, so it does not matter which one the monitor
    // tries next. 204 is the HTTP status for success without content.
    for (const std::string& url : game::M_Connection::DefaultProbeUrls())
        world.http().SetResponse(url, {204, "", "", false});
    // The press waits until the monitor itself has noticed the change. Setting the responses alone
    // does not make it online at that instant.
    ASSERT_TRUE(world.RunUntil([] { return !game::M_Connection::IsOffline(); }, 600));
    Press(city->PlayButton);
    EXPECT_TRUE(world.RunUntil([&] { return ActiveScene() == "Game"; }, 600));
}

// A new player's first match, offline: the overlay stops it, and its surrender button goes to
// the menu scene at once, at play speed.
TEST_F(MetaSceneTest, OfflineTheOverlayStopsTheMatchAndSurrenderLoadsTheMenuAtOnce) {
    game::Kestrane::settings.cohort = "Connectivity";
    game::Kestrane::settings.abTests = "Connectivity";
    SaveRecord(1, 0);
    // Starts from scene 0 instead of going through ReachMenu, because a player at level 1 is sent
    // to a match and not to the menu.
    world.engine().Scenes().LoadScene(0);
    game::M_Connection* monitor = nullptr;
    ASSERT_TRUE(world.RunUntil(
        [&] {
            // The monitor is fetched anew at each check, since it may not exist until the scenes
            // have loaded. The last value is kept for the rest of the test, and the null test must
            // come before IsPausing.
            monitor = game::M_Connection::I();
            return ActiveScene() == "Game" && monitor != nullptr && monitor->IsPausing();
        },
        1200));
    EXPECT_TRUE(monitor->CanvasGO->activeInHierarchy());
    // The overlay stops the match by setting the time scale to 0, so the surrender button has to
    // work while scaled time stands still.
    EXPECT_EQ(Time::timeScale(), 0.f);

    Transform* button = monitor->CanvasGO->transform()->Find("Panel/SurrenderButton");
    ASSERT_NE(button, nullptr);
    Press(button->gameObject()->GetComponent<game::ButtonBase>());  // three frames
    // No extra stepping is allowed between the press and this check: the scene change must be
    // complete within the press's own frames.
    EXPECT_EQ(ActiveScene(), "MetaScene");
    EXPECT_FALSE(monitor->CanvasGO->activeInHierarchy());
    // Leaving the match has to undo the pause. A scale still at 0 would leave the menu frozen.
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.1f);
    world.StepSeconds(2.f);
    EXPECT_FALSE(monitor->IsPausing());  // offline in the menu: probing, not pausing
    EXPECT_EQ(ActiveScene(), "MetaScene");
}

TEST_F(MetaSceneTest, AWonTournamentShowsTheCoinBurstOverTheMenu) {
    SaveRecord(4, 200);
    // All three results are recorded before the menu loads, so the menu meets a tournament that is
    // already won. With one of them missing the prize below would not be due.
    for (int i = 0; i < 3; ++i) game::M_Tournament::SetMatchStatus(i, game::MatchStatus::Win);
    ASSERT_TRUE(ReachMenu());
    world.StepSeconds(0.5f);
    game::M_ParticleCoin* burst = game::M_ParticleCoin::I();
    ASSERT_NE(burst, nullptr);
    // The picture covers the screen and the camera films into it.
    ASSERT_TRUE(burst->Rendertexture);
    EXPECT_EQ(burst->Rendertexture->width(), 1080);
    EXPECT_EQ(burst->Rendertexture->height(), 1920);
    // The burst is seen only if the camera renders into the very texture the picture shows, hence
    // the comparison of identity and not of size alone.
    EXPECT_EQ(burst->ParticleCamera->targetTexture.Get(), burst->Rendertexture.Get());
    EXPECT_FALSE(burst->Container->activeSelf());

    Press(game::MainMenuUIManager::Instance->TournementButton);
    world.StepSeconds(1.5f);
    // 200 saved plus a prize of 1000. The money is already there while the coins are still flying.
    EXPECT_EQ(game::UserDataManager::Singleton()->UserData.Progress.Money, 1200);
    EXPECT_TRUE(burst->Container->activeSelf());
    EXPECT_GT(burst->ParticleSystem->particleCount(), 0);
    // The burst ends by itself: nothing is pressed, and its container is inactive again after
    // these five seconds.
    world.StepSeconds(5.f);
    EXPECT_FALSE(burst->Container->activeSelf());
}

TEST_F(MetaSceneTest, TheSettingsPopUpOpensTogglesTheSoundAndClosesWithTheMouse) {
    SaveRecord(4, 0);
    ASSERT_TRUE(ReachMenu());
    world.StepSeconds(1.f);
    auto* settings = FindObjectOfType<game::MainMenuSettings>();
    ASSERT_NE(settings, nullptr);
    Press(settings->OpenButton);
    world.StepSeconds(0.5f);
    ASSERT_TRUE(settings->Bg->gameObject()->activeInHierarchy());
    // The starting value is read and not assumed, so the check below holds whichever way the
    // setting begins.
    const bool music = game::UserDataManager::Singleton()->UserData.User_Config.Music;
    Press(settings->Toggles.SoundButton);
    // The sound button flips the flag named Music, and the change is visible without stepping
    // further frames.
    EXPECT_NE(game::UserDataManager::Singleton()->UserData.User_Config.Music, music);
    Press(settings->CloseButton);
    world.StepSeconds(0.5f);
    EXPECT_FALSE(settings->Bg->gameObject()->activeInHierarchy());
}

TEST_F(MetaSceneTest, TheFirstChestGivesAShopHatAndACoinChestPaysThroughTheShop) {
    SaveRecord(8, 0);
    ASSERT_TRUE(ReachMenu());
    world.StepSeconds(1.f);
    Press(game::MainMenuUIManager::Instance->MapButton);
    world.StepSeconds(1.f);
    game::LevelMap* map = game::LevelMap::I();
    ASSERT_NE(map, nullptr);
    // Finds a level's chest through its island. The search includes inactive islands, and null
    // comes back when no island has that number, so each use is preceded by an assertion.
    const auto chestOf = [&](int level) -> game::ChestBehaviour* {
        std::vector<game::LevelMapIsland*> islands;
        map->GetComponentsInChildren(islands, true);
        for (game::LevelMapIsland* island : islands)
            if (island->LevelNumber == level) return island->chest();
        return nullptr;
    };
    // Taken before any chest is opened: once the gift is owned, a fresh list of hats not yet owned
    // would no longer start with the same item.
    const std::vector<game::ChestItem> hats = game::LevelMap::ShopItems(false);
    ASSERT_FALSE(hats.empty());
    // The first locked button on the shop's first page must be the same item as the first hat in
    // the list above. That link lets the test follow the gift from the map into the shop.
    game::ShopItemButton* firstLocked = nullptr;
    for (const Ref<game::ShopItemButton>& button :
         game::M_Shop::I()->CurrentSCPages[0]->ShopItemButtons)
        if (!firstLocked && button->CurrentButtonStatus == game::ButtonStatus::Locked)
            firstLocked = button.Get();
    ASSERT_FALSE(firstLocked->IsSold());
    // The scripted numbers are handed out in the order they are pushed, so the order of these
    // three must match the order of the draws in the chest. An added draw there would shift every
    // value after it.
    world.random().PushInt(9999);  // a
    world.random().PushInt(2);     // b even: the hats not yet owned
    world.random().PushInt(0);     // the first of them
    ASSERT_NE(chestOf(5), nullptr);
    // The click handler is called directly with an empty event, so this part does not depend on
    // where the chest is on the screen.
    chestOf(5)->OnPointerClick({});
    EXPECT_FALSE(map->coinSpawn());
    EXPECT_EQ(map->RewardImage->sprite, hats[0].icon);
    EXPECT_TRUE(firstLocked->IsSold());
    EXPECT_TRUE(firstLocked->IsOpen());
    // A hat pays no coins as well: the balance stays at the 0 that was saved.
    EXPECT_EQ(game::UserDataManager::Singleton()->UserData.Progress.Money, 0);
    world.StepSeconds(1.5f);
    // The first reward is collected and given time to close before the second chest is opened.
    Press(map->GetItButton);
    world.StepSeconds(1.f);

    int refreshes = 0;
    // Counts the notifications, so that a coin chest that pays without telling the shop, or tells
    // it twice, is caught.
    game::M_Shop::OnTotalMoneyRefresh.Add([&] { ++refreshes; });
    // Three fresh draws for the second chest. The first picks coins over an item and the last
    // picks the amount, here 150, which is the whole balance afterwards.
    world.random().PushInt(0);  // a: coins
    world.random().PushInt(0);
    world.random().PushInt(2);  // k: 150
    ASSERT_NE(chestOf(7), nullptr);
    chestOf(7)->OnPointerClick({});
    EXPECT_TRUE(map->coinSpawn());
    EXPECT_EQ(game::UserDataManager::Singleton()->UserData.Progress.Money, 150);
    EXPECT_EQ(refreshes, 1);
}

TEST_F(MetaSceneTest, TheTournamentPageAndItsPopupCloseWithTheirOwnButtons) {
    SaveRecord(4, 0);
    ASSERT_TRUE(ReachMenu());
    world.StepSeconds(1.f);
    game::M_Tournament* tournament = game::M_Tournament::I();
    ASSERT_NE(tournament, nullptr);
    // Looks the button up by its object name and requires it to be interactable first, so a press
    // that is ignored because the button is disabled fails with that name.
    const auto press = [&](const char* name) {
        auto* button = GameObject::Find(name)->GetComponent<Button>();
        ASSERT_TRUE(button->interactable()) << name;
        Press(button);
    };
    tournament->OpenPopup();
    world.StepSeconds(1.f);
    GameObject* join = GameObject::Find("ButtonOpenTournamentPage");
    ASSERT_NE(join, nullptr);
    const Vector3 pulse = join->transform()->localScale();
    EXPECT_GT(pulse.y, 1.f);  // pulsing: y and z grow more than x
    EXPECT_GT(pulse.y, pulse.x);
    press("ButtonPopupClose");
    // Checked before any time passes: the close button is disabled at once, so a second click
    // during the closing animation does nothing.
    EXPECT_FALSE(GameObject::Find("ButtonPopupClose")->GetComponent<Button>()->interactable());
    world.StepSeconds(1.f);
    EXPECT_FALSE(tournament->CanvasPopup->gameObject()->activeSelf());

    tournament->OpenPopup();
    world.StepSeconds(1.f);
    // Second way out of the popup: joining leads on to the page, where closing led back to the
    // menu.
    press("ButtonOpenTournamentPage");
    world.StepSeconds(1.f);
    EXPECT_TRUE(tournament->IsOpen);
    press("ButtonTournamentTest");  // the rules card again, over the page
    world.StepSeconds(1.f);
    EXPECT_TRUE(tournament->popupIsOpen);
    press("ButtonPopupClose");
    world.StepSeconds(1.f);
    EXPECT_FALSE(tournament->popupIsOpen);
    // The popup and the page are tracked separately. Closing the card that lies over the page must
    // leave the page open.
    EXPECT_TRUE(tournament->IsOpen);
    press("ButtonCloseTournamentPage");
    world.StepSeconds(1.f);
    EXPECT_FALSE(tournament->IsOpen);
    EXPECT_FALSE(tournament->Page_00->gameObject()->activeInHierarchy());
}

TEST_F(MetaSceneTest, TheMenuPlacesItsSmallWidgets) {
    SaveRecord(4, 0);
    ASSERT_TRUE(ReachMenu());
    world.StepSeconds(0.5f);
    EXPECT_NE(game::M_Money::I(), nullptr);
    // The search includes inactive objects, because this canvas need only exist here and is not
    // required to be showing.
    EXPECT_NE(FindObjectOfType<game::ConfettiAndMoneyCanvas>(true), nullptr);
    auto* xp = FindObjectOfType<game::XPLevelBar>();
    ASSERT_NE(xp, nullptr);
    EXPECT_TRUE(xp->gameObject()->activeInHierarchy());
    EXPECT_EQ(xp->LvlText->text(), "0");  // a new record has no experience points
    EXPECT_FLOAT_EQ(xp->Bar->fillAmount(), 0.f);
}

TEST_F(MetaSceneTest, TheStandInRewardedPanelAnswersWatchedOrCancelled) {
    SaveRecord(4, 0);
    ASSERT_TRUE(ReachMenu());
    game::M_Ads* ads = game::M_Ads::I();
    ASSERT_NE(ads, nullptr);
    ASSERT_TRUE(ads->RewardedAdsContainer);
    EXPECT_FALSE(ads->RewardedAdsContainer->activeSelf());
    std::vector<bool> answers;
    game::M_Ads::OnRewardedReturn.Add([&](bool watched) { answers.push_back(watched); });
    // The panel is switched on by hand, so the test covers only how its buttons report, not how an
    // advert is requested.
    ads->RewardedAdsContainer->SetActive(true);
    world.StepFrame();
    // The click events are invoked directly, without the mouse. Each must send exactly one answer,
    // in this order, for the list to match.
    for (const char* name : {"Button_RewardedWatched", "Button_RewardedCancelled"})
        GameObject::Find(name)->GetComponent<Button>()->onClick.Invoke();
    EXPECT_EQ(answers, (std::vector<bool>{true, false}));
}

TEST_F(MetaSceneTest, TheMenuPassesItsLabelsThroughTheLocalizerAndTheShopsTemplatesTheirOwn) {
    SaveRecord(4, 0);
    ASSERT_TRUE(ReachMenu());
    // The scene's localizer lists the menu's captions before its first frame, then goes.
    world.engine().Scenes().LoadScene("MetaScene");
    // This reference turns false once its object is destroyed, which is how the end of the
    // localizer is detected below.
    Ref<game::SceneLocalizer> localizer;
    ASSERT_TRUE(world.RunUntil(
        [&] {
            // Checked after every step so that the localizer is caught while it still exists; two
            // frames later it is gone. The search includes inactive objects.
            localizer = FindObjectOfType<game::SceneLocalizer>(true);
            return localizer.Get() != nullptr;
        },
        600));
    // The captions are copied out as strings now, since the labels are reached through a localizer
    // that is about to disappear.
    std::vector<std::string> texts;
    for (const Ref<Text>& label : localizer->Texts) texts.push_back(label->text());
    for (const char* caption : {"Base", "Map", "Shop", "Tournament"})
        EXPECT_NE(std::find(texts.begin(), texts.end(), caption), texts.end()) << caption;
    world.StepFrames(2);
    EXPECT_FALSE(localizer);

    // Template labels localize themselves as each instance starts.
    game::M_Shop& shop = *game::M_Shop::I();
    GameObject* item = Instantiate(shop.ShopItemButtonPrefab, shop.transform());
    Ref<game::LocalizeOnSpawn> mark = item->GetComponentInChildren<game::LocalizeOnSpawn>(true);
    ASSERT_TRUE(mark);
    // The container is activated so that the label inside it can start. Its marker removes itself
    // only after that.
    item->GetComponent<game::ShopItemButton>()->SelectedItemContainer->SetActive(true);
    world.StepFrames(2);
    EXPECT_FALSE(mark);
    Destroy(item);

    // With no video ready, the free-money button shows its dimmed caption.
    shop.Open();
    world.StepFrames(2);
    auto* videoCaption =
        shop.CurrentSCPages[0]->GetComponentInChildren<game::RewardedChildControl>();
    ASSERT_NE(videoCaption, nullptr);
    // Exactly one of the two captions may show, so both are checked.
    EXPECT_FALSE(videoCaption->RewardedLoaded->activeSelf());
    EXPECT_TRUE(videoCaption->RewardedNotLoaded->activeSelf());
}

}  // namespace
}  // namespace scenes
