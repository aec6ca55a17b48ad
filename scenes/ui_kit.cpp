/*
 * Builds screen elements in layers. Rect and Stretch create the object, Fill, Paint and Label add
 * one component to it, and Plate, Button and UiButton combine those into a tappable shape. A
 * plate's image takes raycasts while its caption does not, so touches on the text reach the plate.
 * The functions keep no state between calls.
 */
#include "scenes/ui_kit.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "shell/button_base.h"

namespace scenes {

using namespace engine;

namespace {

constexpr float kSmallestFit = 0.55f;
constexpr Color kTextOutline{0.04f, 0.05f, 0.1f, 0.85f};

}  // namespace

RectTransform* Rect(const std::string& name, Transform* parent, const Place& place) {
    // Creating the object with a RectTransform as its transform is what makes the static_cast on
    // the next line valid.
    GameObject* object = GameObject::Create<RectTransform>(name, parent);
    auto* rect = static_cast<RectTransform*>(object->transform());
    // Both anchors sit on one point, so the size delta set below is the rect's full size, not an
    // offset from the parent's size.
    rect->SetAnchors(place.anchor, place.anchor);
    rect->SetPivot(place.pivot);
    rect->SetAnchoredPosition(place.position);
    rect->SetSizeDelta(place.size);
    return rect;
}

RectTransform* Stretch(const std::string& name, Transform* parent) {
    GameObject* object = GameObject::Create<RectTransform>(name, parent);
    auto* rect = static_cast<RectTransform*>(object->transform());
    rect->SetAnchors({0, 0}, {1, 1});
    // With the anchors on opposite corners the size delta is added to the parent's size, so zero
    // means exactly as large as the parent, also after it resizes.
    rect->SetSizeDelta({0, 0});
    return rect;
}

Image* Fill(RectTransform* rect, const Color& color, bool raycastTarget) {
    auto* image = rect->gameObject()->AddComponent<Image>();
    image->color = color;
    image->raycastTarget = raycastTarget;
    return image;
}

Image* Paint(RectTransform* rect, const Color& color, const std::string& sprite,
             bool raycastTarget) {
    Image* image = Fill(rect, color, raycastTarget);
    image->sprite = sprite;
    if (sprite == "Panel" || sprite == "Button") image->type = Image::Type::Sliced;
    return image;
}

Text* Label(RectTransform* rect, const std::string& text, float fontSize, const Color& color,
            TextAnchor alignment) {
    auto* label = rect->gameObject()->AddComponent<Text>();
    label->SetText(text);
    label->fontSize = fontSize;
    label->color = color;
    label->alignment = alignment;
    label->raycastTarget = false;
    // Every label fits its box: it shrinks to a little over half its size, then cuts with "…".
    label->enableAutoSizing = true;
    label->fontSizeMax = fontSize;
    // A 54-point caption may shrink to 29.7 before it is cut.
    label->fontSizeMin = fontSize * kSmallestFit;
    label->overflow = Text::Overflow::Ellipsis;
    // Light text gets a dark edge, so it reads over the 3D scene as well as on a panel.
    if (color.grayscale() > 0.25f) {
        label->outlineColor = kTextOutline;
        // The edge is 5 % of the font size but at least 2: size 54 gets 2.7, and sizes below 40
        // get 2. Captions in kButtonText, whose brightest channel is 0.15, stay under the
        // threshold and get none.
        label->outlineWidth = std::max(2.f, fontSize * 0.05f);
    }
    return label;
}

Text* LabelIn(const std::string& name, Transform* parent, const std::string& text, float fontSize,
              const Color& color, TextAnchor alignment) {
    return Label(Stretch(name, parent), text, fontSize, color, alignment);
}

RectTransform* Plate(const std::string& name, Transform* parent, const Place& place,
                     const std::string& caption, const PlateLook& look) {
    RectTransform* rect = Rect(name, parent, place);
    Paint(rect, look.color, look.sprite, true);
    // An empty caption creates no "Label" child at all, so code that looks one up must allow for
    // that.
    if (!caption.empty()) LabelIn("Label", rect, caption, look.fontSize, kButtonText);
    return rect;
}

game::ButtonBase* Button(const std::string& name, Transform* parent, const Place& place,
                         const std::string& caption, const PlateLook& look) {
    RectTransform* rect = Plate(name, parent, place, caption, look);
    auto* button = rect->gameObject()->AddComponent<game::ButtonBase>();
    // The press animation scales the plate's own rect, so the caption, being its child, shrinks
    // with it.
    button->AnimationObject = rect;
    return button;
}

GameObject* UiButton(const std::string& name, Transform* parent, const Place& place,
                     const std::string& caption, const Color& color) {
    GameObject* object = Plate(name, parent, place, caption, {color, "Button", 56.f})->gameObject();
    // The engine:: prefix is needed because the function Button in this namespace hides the
    // component's name.
    object->AddComponent<engine::Button>();
    return object;
}

}  // namespace scenes
