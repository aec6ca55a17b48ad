// The question-card panel: dealing from the card table, the stopped match, the pick with and
// without an interstitial, and the ways out that must give the match its time back.
#include "arena/pickups/question_canvas_controller.h"

#include <gtest/gtest.h>

#include <set>

#include "arena/pickups/card_scriptable_object.h"
#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/ui/rect_transform.h"
#include "tests/arena/power_up_fixture.h"

namespace game::testing {
namespace {

using Kind = Collectabletype;

/// A hero that notes the power-ups it is given.
class NotingHero : public Hero {
public:
    // The kinds arrive in the order they were given. The override only records and never calls the
    // base, so a pick leaves this hero's health and powers alone.
    std::vector<Kind> given;
    void CollectableEffect(Collectabletype type) override { given.push_back(type); }
};

// Builds a panel by hand and deals on it. SetUp chooses the cohort, swaps the noting hero in as
// the shared hero and registers a table of four kinds, one more than the largest deal checked
// here.
class CardPanelTest : public PowerUpTest {
protected:
    void SetUp() override {
        PowerUpTest::SetUp();
        UseCohort(AB::Update);
        noting = GameObject::Create("NotingHero")->AddComponent<NotingHero>();
        // Must come after the base SetUp, so that this hero is the one in m_instance when a pick
        // is applied.
        Hero::m_instance = noting;
        // The match speed and the running time scale are both 1.1, not the default 1, so a panel
        // that resumed at plain 1 would fail the checks for 1.1.
        gameManager->GameSpeed = 1.1f;
        Time::SetTimeScale(1.1f);
        UseTable({Kind::Health, Kind::Shield, Kind::Meteor, Kind::Snail});
    }
    // Registers a fresh table under the controller's path in place of the earlier one. One test
    // does this between two deals of the same panel and expects the second deal to use the new
    // table.
    static void UseTable(const std::vector<Kind>& kinds) {
        auto table = std::make_shared<CardScriptableObject>();
        for (Kind kind : kinds) table->CardTempletes.push_back({"Star", kind});
        Resources::Register(CardScriptableObject::kPath, std::move(table));
    }
    QuestionCanvasController* MakePanel() {
        GameObject* canvas = GameObject::Create<RectTransform>("QuestionCanvas");
        // The canvas stays inactive while the cards and the panel are wired, so the controller
        // first wakes at SetActive(true) below with its fields filled.
        canvas->SetActive(false);
        auto* panel = canvas->AddComponent<QuestionCanvasController>();
        GameObject* shown = GameObject::Create<RectTransform>("Panel", canvas->transform());
        // The card at index i stands at 300 * (i - 1): index 0 at -300, index 1 at 0 and index 2
        // at 300. The card at index 1 therefore already sits in the middle.
        for (int i = 0; i < QuestionCanvasController::kCards; ++i) {
            GameObject* card = GameObject::Create<RectTransform>("Card", shown->transform());
            static_cast<RectTransform*>(card->transform())
                ->SetAnchoredPosition({300.f * static_cast<float>(i - 1), 0.f});
            auto* object = card->AddComponent<CardObject>();
            object->button = card->AddComponent<ButtonBase>();
            panel->cardObjects[i] = object;
        }
        panel->Panel = shown;
        // Hidden before the canvas wakes, so a test that sees the panel active knows that a deal
        // opened it.
        shown->SetActive(false);
        canvas->SetActive(true);
        return panel;
    }
    /// Deals and lets the dealing frame pass.
    QuestionCanvasController* Deal() {
        QuestionCanvasController* panel = MakePanel();
        panel->RandomlyInitialize();
        // The match is stopped only after the dealing frame, so callers get a panel whose cards
        // can be tapped and whose time scale is already 0.
        world.StepFrames(2);
        return panel;
    }
    // Keeps the order of cardObjects and skips empty slots and switched-off cards. It reads each
    // card's own flag, so cards are still listed after the panel above them has been hidden.
    static std::vector<CardObject*> Shown(QuestionCanvasController& panel) {
        std::vector<CardObject*> shown;
        for (const Ref<CardObject>& card : panel.cardObjects)
            if (card && card->gameObject()->activeSelf()) shown.push_back(card.Get());
        return shown;
    }

    NotingHero* noting = nullptr;
};

// Follows one offer from the deal to the closed panel. The table has exactly as many kinds as
// there are cards, so a repeated kind would leave the set below with fewer than three.
TEST_F(CardPanelTest, ADealShowsDifferentCardsAndStopsTheMatchUntilAPick) {
    UseTable({Kind::Health, Kind::Shield, Kind::Meteor});
    std::set<Kind> seen;
    QuestionCanvasController* panel = MakePanel();
    panel->RandomlyInitialize();
    EXPECT_TRUE(panel->Panel->activeSelf());
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.1f);  // the dealing frame still runs
    for (CardObject* card : Shown(*panel)) EXPECT_FALSE(card->button->Enable);
    panel->SelectButton(Shown(*panel)[0]);  // a tap in the dealing frame is ignored
    world.StepFrames(2);
    EXPECT_TRUE(noting->given.empty());
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.f);
    ASSERT_EQ(Shown(*panel).size(), 3u);
    for (CardObject* card : Shown(*panel)) {
        seen.insert(card->type);
        EXPECT_TRUE(card->button->Enable);
    }
    EXPECT_EQ(seen.size(), 3u);  // a table of three deals all three

    // The middle card, whose resting x is 0, so both position checks below expect 0: once while
    // the choice is shown and once after the panel has closed.
    CardObject* chosen = Shown(*panel)[1];
    chosen->button->OnClickEvent.Invoke();
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.1f);
    // Comparing the whole vector also proves that the effect came once and that no other card's
    // effect was applied.
    EXPECT_EQ(noting->given, std::vector<Kind>{chosen->type});
    world.StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(static_cast<RectTransform*>(chosen->transform())->anchoredPosition().x, 0.f);
    // Half a second after the pick a card that was not chosen has shrunk to nothing. Once the
    // panel closes its scale must be 1 again, or the next deal would show invisible cards.
    EXPECT_FLOAT_EQ(Shown(*panel)[0]->transform()->localScale().x, 0.f);
    world.StepSeconds(2.f);
    EXPECT_FALSE(panel->Panel->activeSelf());
    EXPECT_FLOAT_EQ(static_cast<RectTransform*>(chosen->transform())->anchoredPosition().x, 0.f);
    EXPECT_FLOAT_EQ(Shown(*panel)[0]->transform()->localScale().x, 1.f);
}

// Sends three taps, two on the first card and one on another, and expects one effect, with and
// without an interstitial ready.
TEST_F(CardPanelTest, APickIsAppliedOnceWhateverTapsAndAdAnswersFollow) {
    for (const bool adReady : {false, true}) {
        SCOPED_TRACE(adReady);
        sdk.interstitialReady = adReady;
        noting->given.clear();
        QuestionCanvasController* panel = Deal();
        CardObject* first = Shown(*panel)[0];
        panel->SelectButton(first);
        panel->SelectButton(Shown(*panel)[1]);
        first->button->OnClickEvent.Invoke();
        world.StepSeconds(1.5f);  // the white-package show fails after a second and answers again
        EXPECT_EQ(noting->given, std::vector<Kind>{first->type});
        EXPECT_FLOAT_EQ(Time::timeScale(), 1.1f);
        // The count runs on over both passes. The pass without an ad comes first and leaves it at
        // 0, so the second pass must bring it to exactly 1; with the order reversed this check
        // would fail.
        EXPECT_EQ(sdk.Count("showInterstitial"), adReady ? 1 : 0);
        // Removes this pass's panel, with a frame for the destruction to take effect, before the
        // next pass builds its own.
        Destroy(panel->gameObject());
        world.StepFrame();
    }
}

// With two kinds for three slots, two different cards are shown and no kind is repeated to fill
// the third. With an empty table the panel closes and time runs again.
TEST_F(CardPanelTest, AShortTableOffersWhatItHas) {
    UseTable({Kind::Cloud, Kind::Adder});
    QuestionCanvasController* panel = Deal();
    ASSERT_EQ(Shown(*panel).size(), 2u);
    EXPECT_NE(Shown(*panel)[0]->type, Shown(*panel)[1]->type);
    UseTable({});
    panel->RandomlyInitialize();
    world.StepFrames(2);
    EXPECT_TRUE(Shown(*panel).empty());
    EXPECT_FALSE(panel->Panel->activeSelf());
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.1f);  // nothing to pick: the match goes on
}

// Deals again while the earlier pick is still animating. Both the shrinking cards and the delayed
// close belong to the old offer and must not touch the new one.
TEST_F(CardPanelTest, ANewDealStopsThePreviousOffersMotionsAndItsClosing) {
    QuestionCanvasController* panel = Deal();
    panel->SelectButton(Shown(*panel)[0]);
    world.StepFrame();  // the choice's shrinking has begun
    panel->RandomlyInitialize();
    world.StepSeconds(1.f);
    ASSERT_EQ(Shown(*panel).size(), 3u);
    for (CardObject* card : Shown(*panel))
        EXPECT_FLOAT_EQ(card->transform()->localScale().x, 1.f) << card->gameObject()->name;
    EXPECT_TRUE(panel->Offering());
    // The new offer holds time at 0, where a close waiting in game time would never come due.
    // Running time at 1 gives a leftover close the chance to fire and be caught.
    Time::SetTimeScale(1.f);
    world.StepSeconds(3.f);  // the earlier choice's close would have hidden this offer
    EXPECT_TRUE(panel->Panel->activeSelf());
}

// Covers both ways out, switching the panel off and destroying it. Without the restore the match
// would stay frozen at 0 with no card left to tap.
TEST_F(CardPanelTest, LeavingThePanelWhileItWaitsGivesTheMatchItsTimeBack) {
    for (const bool destroy : {false, true}) {
        QuestionCanvasController* panel = Deal();
        ASSERT_FLOAT_EQ(Time::timeScale(), 0.f);
        if (destroy)
            Destroy(panel->gameObject());
        else
            panel->gameObject()->SetActive(false);
        world.StepFrame();
        EXPECT_FLOAT_EQ(Time::timeScale(), 1.1f) << destroy;
    }
}

TEST_F(CardPanelTest, OutsideTheUpdateCohortThePanelIsOffAndADealDoesNothing) {
    // Set before the panel is built, because the panel switches itself off as it wakes: MakePanel
    // ends with SetActive(true), yet the object is found inactive.
    UseCohort(AB::Control1);
    QuestionCanvasController* panel = MakePanel();
    EXPECT_FALSE(panel->gameObject()->activeSelf());
    panel->RandomlyInitialize();
    world.StepFrames(2);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.1f);
    EXPECT_FALSE(panel->Panel->activeSelf());
}

// Of the four entries, the unknown name and the numeric type are dropped, and the other two keep
// their order.
TEST(CardTable, ReadsKnownKindsAndLeavesOutTheRest) {
    const auto table = CardScriptableObject::Parse(Json::parse(
        R"({"cards": [{"sprite": "Heart", "type": "Health"}, {"sprite": "X", "type": "Teleport"},
                      {"type": 3}, {"sprite": "Star", "type": "Question"}]})"));
    ASSERT_EQ(table.CardTempletes.size(), 2u);
    EXPECT_EQ(table.CardTempletes[0].sprite, "Heart");
    EXPECT_EQ(table.CardTempletes[0].collectabletype, Kind::Health);
    EXPECT_EQ(table.CardTempletes[1].collectabletype, Kind::Question);
    // A top level that is an array instead of an object yields an empty table.
    EXPECT_TRUE(CardScriptableObject::Parse(Json::parse("[1, 2]")).CardTempletes.empty());
}

// Each row has a value of the wrong JSON type. A bad sprite costs only the picture, while a bad
// type or a bad list costs the card.
TEST(CardTable, WrongTypesAreLoggedByFile) {
    const struct {
        const char* table;
        std::size_t cards;
    } cases[] = {
        {R"({"cards": [{"sprite": 5, "type": "Health"}]})", 1},  // kept, without a picture
        {R"({"cards": [{"sprite": "Heart", "type": 3}]})", 0},
        {R"({"cards": {"sprite": "Heart", "type": "Health"}})", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.table);
        // A new capture for each row, so an error logged for one row cannot satisfy the check for
        // the next.
        engine::LogCapture log;
        const auto table =
            CardScriptableObject::Parse(Json::parse(c.table), "Card table x/cards.json");
        EXPECT_EQ(table.CardTempletes.size(), c.cards);
        EXPECT_TRUE(log.ContainsError("x/cards.json"));
        if (c.cards == 1) {
            EXPECT_EQ(table.CardTempletes[0].sprite, "");
        }
    }
}

}  // namespace
}  // namespace game::testing
