#include "scenes/menu_widgets.h"

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "shell/button_base.h"

namespace scenes::menu {

using namespace engine;

RectTransform* Rect(const std::string& name, Transform* parent, const Place& place) {
    GameObject* object = GameObject::Create<RectTransform>(name, parent);
    auto* rect = static_cast<RectTransform*>(object->transform());
    rect->SetAnchors(place.anchor, place.anchor);
    rect->SetAnchoredPosition(place.position);
    rect->SetSizeDelta(place.size);
    return rect;
}

RectTransform* Stretch(const std::string& name, Transform* parent) {
    GameObject* object = GameObject::Create<RectTransform>(name, parent);
    auto* rect = static_cast<RectTransform*>(object->transform());
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetSizeDelta({0, 0});
    return rect;
}

Image* Paint(RectTransform* rect, const Color& color, const std::string& sprite,
             bool raycastTarget) {
    auto* image = rect->gameObject()->AddComponent<Image>();
    image->sprite = sprite;
    if (sprite == "Panel" || sprite == "Button") image->type = Image::Type::Sliced;
    image->color = color;
    image->raycastTarget = raycastTarget;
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
    return label;
}

Text* LabelIn(const std::string& name, Transform* parent, const std::string& text, float fontSize,
              const Color& color) {
    return Label(Stretch(name, parent), text, fontSize, color);
}

game::ButtonBase* MenuButton(const std::string& name, Transform* parent, const Place& place,
                             const std::string& caption, const Color& color) {
    RectTransform* rect = Rect(name, parent, place);
    Paint(rect, color, "Button", true);
    if (!caption.empty()) LabelIn("Label", rect, caption, 54.f, kButtonTextColor);
    auto* button = rect->gameObject()->AddComponent<game::ButtonBase>();
    button->AnimationObject = rect;
    return button;
}

}  // namespace scenes::menu
