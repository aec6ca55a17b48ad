/*
 * Clicks the yes, no and close buttons of a popup built from a hand-made prefab and checks the
 * answer each click gives. SetUp registers the prefab under the name "PopupView", and Answers then
 * opens the popup through its instance, clicks, steps one frame and returns what the callback
 * collected. Each round also expects the instance to be gone, so the next one starts from a fresh
 * popup.
 */
#include "ads/popup_view.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/assets/resources.h"
#include "engine/core/game_object.h"
#include "engine/core/prefab.h"
#include "tests/support/test_world.h"

namespace game {
namespace {

// The popup's resource with every button and text it binds.
class PopupViewTest : public engine::testing::WorldTest {
protected:
    void SetUp() override {
        Resources::Register<Prefab>(
            "PopupView",
            std::make_shared<Prefab>(Prefab{
                "PopupView", [](Transform* parent) {
                    GameObject* root = GameObject::Create<RectTransform>("PopupView", parent);
                    GameObject::Create<RectTransform>("closeButton", root->transform())
                        ->AddComponent<Button>();
                    GameObject* panel =
                        GameObject::Create<RectTransform>("Panel", root->transform());
                    for (const char* name : {"yesButton", "noButton", "yesButton1", "noButton1"})
                        GameObject::Create<RectTransform>(name, panel->transform())
                            ->AddComponent<Button>();
                    GameObject::Create<RectTransform>("DesText", root->transform())
                        ->AddComponent<Text>();
                    return root;
                }}));
    }
    /// Opens the popup, presses `button` and returns the answers given.
    std::vector<bool> Answers(Ref<Button> PopupView::*button) {
        std::vector<bool> answers;
        PopupView* popup = PopupView::Instance();
        // EXPECT with a hand-written return, because gtest's ASSERT macros need a function that
        // returns void.
        EXPECT_NE(popup, nullptr);
        if (popup == nullptr) return answers;
        popup->Show([&](bool yes) { answers.push_back(yes); }, "Sure?", true, true);
        (popup->*button)->onClick.Invoke();
        // The instance is tested after a whole frame, so a popup that goes away at the end of the
        // frame still passes.
        world.StepFrame();
        EXPECT_FALSE(PopupView::instance);
        return answers;
    }
};

TEST_F(PopupViewTest, EachButtonAnswersOnceAndClosingAnswersNo) {
    // Whole vectors are compared, so a button that answered twice would give {true, true} and
    // fail.
    EXPECT_EQ(Answers(&PopupView::yesBtn), std::vector<bool>{true});
    EXPECT_EQ(Answers(&PopupView::noBtn), std::vector<bool>{false});
    EXPECT_EQ(Answers(&PopupView::closeButton), std::vector<bool>{false});
}

}  // namespace
}  // namespace game
