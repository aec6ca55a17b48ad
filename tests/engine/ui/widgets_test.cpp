/*
 * Exercises Button, Dropdown, ToggleGroup and Slider on one canvas, through their setters as well
 * as through simulated presses, clicks and drags. Where a widget reports changes, the test
 * collects the reports in a vector and compares the sequence, which catches a missing, repeated or
 * misordered report that the final value alone would hide. Pointer positions are screen
 * coordinates worked out from the rectangles passed at creation.
 */
#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/toggle_group.h"
#include "tests/engine/ui/ui_fixture.h"

namespace engine::testing {
namespace {

class WidgetsTest : public UiTest {
protected:
    // Initialised while the fixture is constructed, after the UiTest base it calls and before
    // SetUp, so each test starts with the canvas in place.
    Canvas* canvas = MakeCanvas("canvas");

    // Puts an image and the widget on one object and returns the widget.
    template <typename Widget>
    Widget* Make(const std::string& name, Rect area) {
        return MakeImage(name, canvas, area)->gameObject()->AddComponent<Widget>();
    }
};

TEST_F(WidgetsTest, AButtonTintsItsCaptionToo) {
    Image* plate = MakeImage("plate", canvas, {100, 100, 200, 100});
    Text* caption =
        MakeRect("caption", plate, {100, 100, 200, 100})->gameObject()->AddComponent<Text>();
    Image* nested = MakeImage("nested", plate, {250, 150, 40, 40});
    nested->gameObject()->AddComponent<Button>();
    auto* button = plate->gameObject()->AddComponent<Button>();
    button->tintChildren = true;
    const Color disabled = button->colors.disabledColor;
    // The tint is checked with no frame in between: a change made in code shows at once, while the
    // press below is taken in by the next frame.
    button->SetInteractable(false);
    EXPECT_EQ(plate->tint, disabled);
    EXPECT_EQ(caption->tint, disabled);
    EXPECT_EQ(nested->tint, Color::white);  // a button of its own tints itself
    button->SetInteractable(true);
    EXPECT_EQ(caption->tint, button->colors.normalColor);
    // The point lies on the plate but outside the nested button, which starts at x 250, so the
    // plate's button takes the press.
    script.Press({150, 150});
    world.StepFrame();
    EXPECT_EQ(caption->tint, button->colors.pressedColor);
    script.Release();
    world.StepFrame();
    EXPECT_NE(caption->tint, button->colors.pressedColor);
}

TEST_F(WidgetsTest, DropdownOptionsValueAndList) {
    auto* dropdown = Make<Dropdown>("dropdown", {100, 1500, 400, 80});
    auto* caption =
        MakeImage("caption", dropdown, {0, 0, 400, 80})->gameObject()->AddComponent<Text>();
    dropdown->captionText = caption;
    std::vector<int> changes;
    dropdown->onValueChanged.Add([&](int value) { changes.push_back(value); });

    dropdown->AddOptions({"Easy", "Normal", "Hard"});
    EXPECT_EQ(caption->text(), "Easy");
    dropdown->SetValue(2);
    // Setting the value it already has reports nothing, so the three calls leave a single entry.
    dropdown->SetValue(2);
    dropdown->SetValue(7);  // clamped to the last option: no change
    EXPECT_EQ(changes, std::vector<int>{2});
    EXPECT_EQ(caption->text(), "Hard");

    // Editing an option in place goes unnoticed by the caption until RefreshShownValue copies the
    // text over.
    dropdown->options[2].text = "Brutal";
    EXPECT_EQ(caption->text(), "Hard");
    dropdown->RefreshShownValue();
    EXPECT_EQ(caption->text(), "Brutal");

    Click({300, 1540});
    // Fatal checks, since the item is dereferenced below.
    ASSERT_TRUE(dropdown->IsExpanded());
    ASSERT_NE(dropdown->GetItem(1), nullptr);
    const Rect item = dropdown->GetItem(1)->GetComponent<Image>()->rectTransform()->WorldRect();
    // Rows are as high as the dropdown and hang from its lower edge at 1500, so row 1 starts at
    // 1500 - 2 * 80 = 1340.
    EXPECT_EQ(item, Rect(100, 1500 - 160, 400, 80));  // second row under the dropdown
    Click(item.center());
    EXPECT_EQ(dropdown->value(), 1);
    EXPECT_EQ(changes, (std::vector<int>{2, 1}));
    EXPECT_EQ(caption->text(), "Normal");
    EXPECT_FALSE(dropdown->IsExpanded());

    Click({300, 1540});
    Click({900, 200});  // outside: the blocker closes the list, the value stays
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(changes.size(), 2u);

    // With no options left the value falls from 1 back to 0 and the caption empties.
    dropdown->ClearOptions();
    EXPECT_EQ(caption->text(), "");
    EXPECT_EQ(dropdown->value(), 0);
}

TEST_F(WidgetsTest, ToggleGroupKeepsOneOn) {
    auto* group = GameObject::Create<RectTransform>("group", canvas->transform())
                      ->AddComponent<ToggleGroup>();
    std::vector<std::string> events;
    Toggle* toggles[3];
    for (int i = 0; i < 3; ++i) {
        toggles[i] = Make<Toggle>("t" + std::to_string(i), {i * 200.f, 0, 150, 150});
        toggles[i]->SetGroup(group);
        // The index is captured by value because the handler runs after the loop has moved on; the
        // vector is shared by reference.
        toggles[i]->onValueChanged.Add(
            [&events, i](bool on) { events.push_back(std::to_string(i) + (on ? "+" : "-")); });
    }
    world.StepFrame();  // Start: the first toggle goes on
    EXPECT_TRUE(toggles[0]->isOn());
    // Toggle i covers x from 200 i to 200 i + 150, so 275 is the middle of toggle 1.
    Click({275, 75});
    Click({275, 75});  // clicking the one that is on keeps it on
    // The group turns the old one off before the new one reports.
    EXPECT_EQ(events, (std::vector<std::string>{"0+", "0-", "1+"}));
    EXPECT_EQ(group->ActiveToggle(), toggles[1]);

    // Once switching off is allowed, the same click that was ignored before turns the last toggle
    // off.
    group->allowSwitchOff = true;
    Click({275, 75});
    EXPECT_FALSE(group->AnyTogglesOn());
    EXPECT_EQ(events.back(), "1-");
}

TEST_F(WidgetsTest, SliderFollowsThePointer) {
    auto* slider = Make<Slider>("slider", {100, 100, 800, 50});
    RectTransform* fillArea = MakeRect("fillArea", slider, {0, 0, 800, 50});
    RectTransform* fill = MakeRect("fill", fillArea, {0, 0, 0, 0});
    slider->fillRect = fill;
    slider->maxValue = 10;
    std::vector<float> values;
    slider->onValueChanged.Add([&](float value) { values.push_back(value); });

    // The track runs from x 100 to 900, so two moves to 300 and 500 give 200 / 800 * 10 = 2.5 and
    // 400 / 800 * 10 = 5. The fill's right anchor follows the fraction, 0.5, not the value.
    Drag({100, 125}, {500, 125}, 2);
    EXPECT_FLOAT_EQ(slider->value(), 5);
    EXPECT_FLOAT_EQ(fill->anchorMax().x, 0.5f);
    // The press lands on the start (0, no change), then each move reports.
    EXPECT_EQ(values, (std::vector<float>{2.5f, 5}));
    values.clear();

    slider->wholeNumbers = true;
    Drag({500, 125}, {1000, 125}, 1);  // beyond the end: clamped
    EXPECT_FLOAT_EQ(slider->value(), 10);
    // (655 - 100) / 800 * 10 = 6.94, which whole numbers round up to 7. The press alone sets it,
    // without a drag.
    script.Press({655, 125});
    world.StepFrame();
    EXPECT_FLOAT_EQ(slider->value(), 7);  // 6.9 rounded
    script.Release();
    slider->SetInteractable(false);
    // On an interactable slider this would end near 1, so the 7 shows that the drag was ignored.
    Drag({100, 125}, {200, 125}, 1);
    EXPECT_FLOAT_EQ(slider->value(), 7);
}

}  // namespace
}  // namespace engine::testing
