/*
 * Runs a button behaviour on a real canvas and records its hook calls by name, so the tests can
 * check both their order and which listeners the button still has. The fixture adds a foreign
 * click listener first; enabling the behaviour must silence it.
 */
#include "shell/button_behaviour.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "tests/engine/ui/ui_fixture.h"

namespace game {
namespace {

class CountingBehaviour : public ButtonBehaviour {
public:
    std::vector<std::string> calls;

    void OnEnableVirtual() override { calls.push_back("enable"); }
    void OnDisableVirtual() override { calls.push_back("disable"); }
    void CurrentButtonOnClick() override { calls.push_back("click"); }
};

class ButtonBehaviourTest : public engine::testing::UiTest {
protected:
    void SetUp() override {
        button =
            MakeImage("button", canvas, {0, 0, 200, 200})->gameObject()->AddComponent<Button>();
        // Registered before a behaviour exists, so a count that stays at 0 after a click shows
        // that enabling removed this listener.
        button->onClick.Add([this] { ++strangers; });
    }

    Canvas* canvas = MakeCanvas("canvas");
    Button* button = nullptr;
    int strangers = 0;
};

TEST_F(ButtonBehaviourTest, WhileEnabledTheOverrideIsTheOnlyListener) {
    auto* behaviour = button->gameObject()->AddComponent<CountingBehaviour>();
    EXPECT_EQ(behaviour->currentButton.Get(), button);
    Click({100, 100});
    EXPECT_EQ(behaviour->calls, (std::vector<std::string>{"enable", "click"}));
    EXPECT_EQ(strangers, 0);

    // Disabling empties the event and does not bring the foreign listener back. Enabling again
    // must leave exactly one listener, not a second copy of the behaviour's own.
    behaviour->SetEnabled(false);
    EXPECT_TRUE(button->onClick.Empty());
    behaviour->SetEnabled(true);
    Click({100, 100});
    EXPECT_EQ(button->onClick.Count(), 1u);
    EXPECT_EQ(behaviour->calls,
              (std::vector<std::string>{"enable", "click", "disable", "enable", "click"}));
}

// The missing button is logged as an error, yet the enable and disable hooks still run.
TEST_F(ButtonBehaviourTest, WithoutAButtonItLogsAndStillRunsItsHooks) {
    auto* behaviour = GameObject::Create("lonely")->AddComponent<CountingBehaviour>();
    EXPECT_TRUE(world.log().ContainsError("has no button"));
    behaviour->SetEnabled(false);
    EXPECT_EQ(behaviour->calls, (std::vector<std::string>{"enable", "disable"}));
}

}  // namespace
}  // namespace game
