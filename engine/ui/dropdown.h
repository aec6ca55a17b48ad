// Dropdown: a caption showing the chosen option and, when clicked, a list of the options.
//
// The list is built on Show() as children of this object: "Dropdown List" (a nested canvas sorted
// above everything, anchored under the dropdown, `itemHeight` per option) holding one item per
// option ("Item <i>: <text>", an Image with a Button and a Text child), and a full-screen
// "Blocker" under the root canvas that closes the list when pressed. Clicking an item sets the
// value and hides the list. Hide() destroys both at the end of the frame.
//
// `onValueChanged` fires once per actual change of value (SetValue or an item click), after the
// caption was refreshed. Values are clamped to the options; with no options the value is 0 and the
// caption empty.
#pragma once

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/ui/selectable.h"

namespace engine {

class Button;
class GameObject;
class Image;
class Text;

class Dropdown : public Selectable, public IPointerClickHandler {
public:
    struct OptionData {
        std::string text;
        /// Sprite name; empty for none.
        std::string image;
    };

    std::vector<OptionData> options;
    Ref<Text> captionText;
    Ref<Image> captionImage;
    /// Canvas units per list item.
    float itemHeight = 80.f;
    Event<int> onValueChanged;

    int value() const { return value_; }
    void SetValue(int value);
    void SetValueWithoutNotify(int value);
    void ClearOptions();
    void AddOptions(const std::vector<std::string>& texts);
    void AddOptions(const std::vector<OptionData>& more);
    /// Shows options[value] in the caption (call after editing `options` directly).
    void RefreshShownValue();

    void Show();
    void Hide();
    bool IsExpanded() const { return static_cast<bool>(list_); }
    /// The list item of option `index` while shown, else nullptr.
    Button* GetItem(int index) const;

    void OnPointerClick(const PointerEventData& eventData) override;
    void OnDisable() override;

private:
    void Set(int value, bool notify);
    int Clamp(int value) const;
    void BuildItem(Transform* list, int index);
    void BuildBlocker();

    int value_ = 0;
    Ref<GameObject> list_;
    Ref<GameObject> blocker_;
    std::vector<Ref<Button>> items_;
};

}  // namespace engine
