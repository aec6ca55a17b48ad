/*
 * Opens the unlock page after given numbers of wins and checks the costume progress, the money and
 * the animations. Open spends the wins on the costumes in list order, stores the share reached in
 * PlayerPrefs and pays the base reward. A claim takes two steps: ClaimRewardedClick stops the
 * swinging bar and fixes the multiplier, and ClaimRewardedWatched pays. Openings within one test
 * share the same record and stored share, so their order matters. The multiplier bands, the
 * costume list and the XP levels are static functions and are tested without a page.
 */
#include "meta/rewards/unlock_system.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_object.h"
#include "engine/io/player_prefs.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "meta/rewards/xp_level_bar.h"
#include "shell/user_data_manager.h"
#include "tests/support/test_world.h"

namespace game {
namespace {

using engine::testing::WorldTest;

// A page with costumes costing 3, 4 and 5 won levels and a base reward of 100.
class UnlockSystemTest : public WorldTest {
protected:
    void SetUp() override {
        data = GameObject::Create("UserDataManager")->AddComponent<UserDataManager>();
        page = GameObject::Create("UnlockSystem")->AddComponent<UnlockSystem>();
        // The costs add up along the list: the costumes are complete after 3, 7 and 12 wins. The
        // expected shares in the tests below follow from these sums.
        page->shopItemDatas = {{7, "skin_7", 3}, {8, "skin_8", 4}, {9, "skin_9", 5}};
        page->MultiplierSlider = GameObject::Create("Bar")->AddComponent<Slider>();
        page->RewardText = GameObject::Create("Reward")->AddComponent<Text>();
    }

    /// Opens the page after winning level `won` (the saved level is already one more).
    void OpenAfterWinning(int won, bool isLoseIt = false) {
        data->UserData.Progress.Level = won + 1;
        page->Open(isLoseIt);
    }

    int Money() const { return data->UserData.Progress.Money; }

    UserDataManager* data = nullptr;
    UnlockSystem* page = nullptr;
};

TEST(UnlockBands, SevenBandsWithTheFiveInTheMiddle) {
    // The values sit on both sides of the band edges: 0.437 still pays 4 and 0.438 pays 5.
    // Anything outside 0 to 1 gives 0, not the nearest band.
    const std::pair<float, int> cases[] = {
        {0.f, 2},    {0.147f, 2}, {0.148f, 3}, {0.298f, 4}, {0.437f, 4}, {0.438f, 5}, {0.557f, 5},
        {0.558f, 4}, {0.698f, 3}, {0.848f, 2}, {1.f, 2},    {-0.1f, 0},  {1.01f, 0}};
    for (const auto& [v, m] : cases) EXPECT_EQ(UnlockSystem::MultiplierForValue(v), m) << v;
}

TEST_F(UnlockSystemTest, CostumeProgressOverTheWins) {
    // Three wins pay for the first costume exactly, so the page announces it instead of showing 0
    // of the next one.
    OpenAfterWinning(3);
    EXPECT_EQ(page->CurrentPage, UnlockSystem::PageType::Complete);
    EXPECT_EQ(page->selectedShopItemID, 7);
    OpenAfterWinning(4);
    EXPECT_EQ(page->CurrentPage, UnlockSystem::PageType::Progress);
    // 4 wins - 3 for the first costume = 1, and 1 of the 4 the second one costs is 0.25.
    EXPECT_FLOAT_EQ(page->currentProgressPercent, 0.25f);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat(UnlockSystem::kSliderKey), 0.25f);
    // 7 - 3 = 4 wins, the full cost of the second costume.
    OpenAfterWinning(7);
    EXPECT_EQ(page->CurrentPage, UnlockSystem::PageType::Complete);
    EXPECT_EQ(page->selectedShopItemID, 8);
    OpenAfterWinning(0);
    EXPECT_FLOAT_EQ(page->currentProgressPercent, 0.f);
    // Past the costumes there are, the walk stops at the list's end: the full variant.
    OpenAfterWinning(13);
    EXPECT_EQ(page->CurrentPage, UnlockSystem::PageType::Full);
    // After a loss the page stays on the progress variant even though three wins complete a
    // costume, and the stored share is back at 0 for the next one.
    OpenAfterWinning(3, true);
    EXPECT_EQ(page->CurrentPage, UnlockSystem::PageType::Progress);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat(UnlockSystem::kSliderKey), 0.f);
}

TEST_F(UnlockSystemTest, EveryOpeningPaysTheBaseAndAClaimPaysBaseTimesTheBand) {
    OpenAfterWinning(4);
    EXPECT_EQ(Money(), 100);
    page->ClaimRewardedClick();
    // Claimed before the bar took a step: the band is never below 2.
    page->ClaimRewardedWatched();
    // The opening already paid the base, so the claim adds only the rest: 100 * 2 - 100 = 100, on
    // top of the 100 from before.
    EXPECT_EQ(Money(), 200);
    // The reward counts up from the base over 2 s.
    EXPECT_EQ(page->RewardText->text(), "100");
    world.StepSeconds(1.f);
    // Checked only as lying between the two ends, so the test does not depend on the exact curve
    // of the count.
    const int halfway = std::stoi(page->RewardText->text());
    EXPECT_GT(halfway, 100);
    EXPECT_LT(halfway, 200);
    world.StepSeconds(1.1f);
    EXPECT_EQ(page->RewardText->text(), "200");

    OpenAfterWinning(4);
    EXPECT_EQ(Money(), 300);
    // Half a second brings the bar into the middle band. A different swing speed would change the
    // multiplier expected below.
    world.StepSeconds(0.5f);
    page->ClaimRewardedClick();
    EXPECT_EQ(page->selectedMultiplier, 5);
    const float stoppedAt = page->MultiplierSlider->value();
    world.StepSeconds(0.3f);
    // The bar must stay where the click stopped it, or the player would see one band and be paid
    // for another.
    EXPECT_FLOAT_EQ(page->MultiplierSlider->value(), stoppedAt);
    page->ClaimRewardedWatched();
    // 100 * 5 = 500, less the base already paid on opening, adds 400. The label still counts to
    // the full 500.
    EXPECT_EQ(Money(), 300 + 400);
    world.StepSeconds(2.1f);
    EXPECT_EQ(page->RewardText->text(), "500");
}

TEST_F(UnlockSystemTest, ClosingOrReopeningStopsTheOldSwing) {
    OpenAfterWinning(4);
    world.StepSeconds(0.2f);
    page->Close();
    // Read after closing, so any later change could only come from a swing that kept running.
    const float stoppedAt = page->MultiplierSlider->value();
    world.StepSeconds(0.3f);
    EXPECT_FLOAT_EQ(page->MultiplierSlider->value(), stoppedAt);
    EXPECT_FALSE(page->gameObject()->activeSelf());
}

TEST(XPLevelBarStanding, DoublingLevels) {
    // Level 1 starts at 100 and each further level at double the last, with the fill measured up
    // to the next start. For 250 that is level 2 from 200 to 400, so 50 / 200 = 0.25. The largest
    // int lies in level 25, which starts at 1677721600. The next start would no longer fit into an
    // int, so the doubling must not be done in one.
    const struct {
        int xp, level;
        float fill;
    } cases[] = {{0, 0, 0.f},  {100, 1, 0.f},   {250, 2, 0.25f},
                 {-5, 0, 0.f}, {199, 1, 0.99f}, {2147483647, 25, 0.28f}};
    for (const auto& c : cases) {
        const auto standing = XPLevelBar::StandingFor(c.xp);
        EXPECT_EQ(standing.level, c.level) << c.xp;
        EXPECT_NEAR(standing.fill, c.fill, 1e-3f) << c.xp;
    }
}

}  // namespace
}  // namespace game

namespace game {
namespace {

TEST(UnlockCostumes, TheShopsCostumesWithoutTheDefaultOnes) {
    std::vector<ShopItemData> items(4);
    // The costs are 2, 3, 4 and 5, all different, so a costume taken from the wrong item would
    // show.
    for (int i = 0; i < 4; ++i) {
        items[static_cast<size_t>(i)].Id = i;
        items[static_cast<size_t>(i)].Icon = "Shirt";
        items[static_cast<size_t>(i)].ActivationLevelCount = i + 2;
    }
    items[0].IsDefault = true;
    items[2].ActivationLevelCount = -1;  // unset: one level
    items[3].IconColor = Color::red;
    const auto costumes = UnlockSystem::CostumesOf(items);
    ASSERT_EQ(costumes.size(), 3u);
    // The default item is dropped and the rest move up while keeping their order, so index 0 now
    // holds item 1 with its cost of 3.
    EXPECT_EQ(costumes[0].Id, 1);
    EXPECT_EQ(costumes[0].ActivationLevelCount, 3);
    EXPECT_EQ(costumes[1].ActivationLevelCount, 1);
    EXPECT_EQ(costumes[2].IconColor, Color::red);
}

// The page with its fade, bars and costume images.
class UnlockPageLookTest : public UnlockSystemTest {
protected:
    void SetUp() override {
        // The base part comes first, because it creates the page that everything below is attached
        // to.
        UnlockSystemTest::SetUp();
        // The base fixture leaves these parts unset and its tests open the page all the same, so
        // the page has to keep working without them.
        page->CanvasGroup = page->gameObject()->AddComponent<CanvasGroup>();
        page->UnlockSlider = GameObject::Create("Progress")->AddComponent<Slider>();
        page->UnlockSliderText = GameObject::Create("Percent")->AddComponent<Text>();
        page->ComplatedUnlockSlider = GameObject::Create("Completed")->AddComponent<Slider>();
        page->ComplatedUnlockSliderText = GameObject::Create("Done")->AddComponent<Text>();
        page->ProggressComplatedContainer_SeletedSkinImage =
            GameObject::Create<RectTransform>("Costume")->AddComponent<Image>();
        // The order counts: image 0 takes the costume's own colour, image 1 is the silhouette.
        for (const char* name : {"Small", "Silhouette"})
            page->ProggressContainer_SeletedSkinImages.emplace_back(
                GameObject::Create<RectTransform>(name)->AddComponent<Image>());
        // This is costume 8, the second one. Its red tells a tinted image from one left white.
        page->shopItemDatas[1].IconColor = Color::red;
    }
    Image& Reveal() { return *page->ProggressComplatedContainer_SeletedSkinImage; }
    Image& Images(size_t i) { return *page->ProggressContainer_SeletedSkinImages[i]; }
};

TEST_F(UnlockPageLookTest, EveryOpeningFadesInAndACompletedCostumeTurnsIntoViewAfterASecond) {
    OpenAfterWinning(3);
    EXPECT_FLOAT_EQ(page->CanvasGroup->alpha, 0.f);
    EXPECT_FLOAT_EQ(Reveal().color.a, 0.f);
    EXPECT_EQ(Reveal().sprite, "skin_7");
    // The page has faded in by now, but the costume is still waiting out its second, so the two
    // animations are checked apart.
    world.StepSeconds(0.6f);
    EXPECT_FLOAT_EQ(page->CanvasGroup->alpha, 1.f);
    EXPECT_FLOAT_EQ(Reveal().transform()->localScale().x, 0.f);  // still waiting
    // 1.6 seconds in all, enough for the wait and the turn into view.
    world.StepSeconds(1.f);
    EXPECT_FLOAT_EQ(Reveal().color.a, 1.f);
    EXPECT_FLOAT_EQ(Reveal().transform()->localScale().x, 1.f);
    EXPECT_FLOAT_EQ(page->ComplatedUnlockSlider->value(), 1.f);
    EXPECT_EQ(page->ComplatedUnlockSliderText->text(), "100%");
}

TEST_F(UnlockPageLookTest, TheProgressBarFillsFromTheStoredValueUnderTheComingSilhouette) {
    OpenAfterWinning(5);  // half way to the second costume (4 levels)
    EXPECT_FLOAT_EQ(page->UnlockSlider->value(), 0.f);
    // Half way through the fill: the bar goes from 0 to 2 of 4 wins, so 0.25 of the way to 0.5.
    // The tolerance covers the size of a frame step.
    world.StepSeconds(0.75f);
    EXPECT_NEAR(page->UnlockSlider->value(), 0.25f, 0.02f);
    world.StepSeconds(1.f);
    EXPECT_FLOAT_EQ(page->UnlockSlider->value(), 0.5f);
    EXPECT_EQ(page->UnlockSliderText->text(), "50%");
    EXPECT_EQ(Images(0).sprite, "skin_8");
    EXPECT_EQ(Images(0).color, Color::red);
    // The silhouette stays black while the costume is still being earned, whatever its own colour.
    EXPECT_EQ(Images(1).color, Color::black);
    OpenAfterWinning(6);  // from the stored half
    EXPECT_FLOAT_EQ(page->UnlockSlider->value(), 0.5f);
    OpenAfterWinning(7, true);
    // After a loss at a completed costume the bar stands full at once, with no frame stepped, and
    // the silhouette is no longer blacked out.
    EXPECT_FLOAT_EQ(page->UnlockSlider->value(), 1.f);
    EXPECT_EQ(Images(1).color, Color::white);
}

}  // namespace
}  // namespace game
