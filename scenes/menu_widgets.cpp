/*
 * Makes the menu's rects, images, labels and buttons. Rect, Stretch, Label and LabelIn pass to the
 * shared builders in scenes, while Paint and the two button makers add the components themselves,
 * so a change to the shared painting or buttons does not reach them.
 */
#include "scenes/menu_widgets.h"

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "scenes/ui_kit.h"
#include "shell/button_base.h"

namespace scenes::menu {

using namespace engine;

// The shared builders do the work; the menu's rects are centred on their anchor.
RectTransform* Rect(const std::string& name, Transform* parent, const Place& place) {
    // Place has no pivot here, so the centre is filled in. The scenes:: prefix picks the shared
    // builder; in Stretch, Label and LabelIn, dropping it would make the function call itself
    // without end.
    return scenes::Rect(name, parent, {place.anchor, {0.5f, 0.5f}, place.position, place.size});
}

RectTransform* Stretch(const std::string& name, Transform* parent) {
    return scenes::Stretch(name, parent);
}

Image* Paint(RectTransform* rect, const Color& color, const std::string& sprite,
             bool raycastTarget) {
    auto* image = rect->gameObject()->AddComponent<Image>();
    image->sprite = sprite;
    // These two sprites are sliced so their borders keep their size when stretched; other names
    // keep the Image's default type.
    if (sprite == "Panel" || sprite == "Button") image->type = Image::Type::Sliced;
    image->color = color;
    image->raycastTarget = raycastTarget;
    return image;
}

Text* Label(RectTransform* rect, const std::string& text, float fontSize, const Color& color,
            TextAnchor alignment) {
    return scenes::Label(rect, text, fontSize, color, alignment);
}

Text* LabelIn(const std::string& name, Transform* parent, const std::string& text, float fontSize,
              const Color& color) {
    return scenes::LabelIn(name, parent, text, fontSize, color);
}

game::ButtonBase* MenuButton(const std::string& name, Transform* parent, const Place& place,
                             const std::string& caption, const Color& color) {
    RectTransform* rect = Rect(name, parent, place);
    Paint(rect, color, "Button", true);
    // An empty caption makes no Label child; UiButton has no such check.
    if (!caption.empty()) LabelIn("Label", rect, caption, 54.f, kButtonText);
    auto* button = rect->gameObject()->AddComponent<game::ButtonBase>();
    button->AnimationObject = rect;
    return button;
}

GameObject* UiButton(const std::string& name, Transform* parent, const Place& place,
                     const std::string& caption, const Color& color) {
    RectTransform* rect = Rect(name, parent, place);
    Paint(rect, color, "Button", true);
    LabelIn("Label", rect, caption, 56.f, kButtonText);
    rect->gameObject()->AddComponent<engine::Button>();
    return rect->gameObject();
}

}  // namespace scenes::menu
