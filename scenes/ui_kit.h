// UI building blocks the scenes' screens share: placed and stretched rects, flat fills and sprite
// images, labels, plates and buttons, on the 1080x1920 portrait reference.
#pragma once

#include <string>

#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/ui/text_anchor.h"
#include "scenes/ui_colors.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

namespace game {
class ButtonBase;
}

namespace scenes {

struct Place {
    engine::Vector2 anchor{0.5f, 0.5f};
    engine::Vector2 pivot{0.5f, 0.5f};
    engine::Vector2 position{0.f, 0.f};
    engine::Vector2 size{100.f, 100.f};
};

engine::RectTransform* Rect(const std::string& name, engine::Transform* parent, const Place& place);
/// A rect filling its parent.
engine::RectTransform* Stretch(const std::string& name, engine::Transform* parent);
engine::Image* Fill(engine::RectTransform* rect, const engine::Color& color,
                    bool raycastTarget = false);
/// A fill showing `sprite`; "Panel" and "Button" are nine-sliced.
engine::Image* Paint(engine::RectTransform* rect, const engine::Color& color,
                     const std::string& sprite, bool raycastTarget = false);
/// A label that fits its rect (shrinking to 55 % of `fontSize`, then cut with "…"); light text gets
/// a dark outline.
engine::Text* Label(engine::RectTransform* rect, const std::string& text, float fontSize,
                    const engine::Color& color = engine::Color::white,
                    engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter);
engine::Text* LabelIn(const std::string& name, engine::Transform* parent, const std::string& text,
                      float fontSize, const engine::Color& color = engine::Color::white,
                      engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter);
/// How a plate looks: its tint, its sprite (none: a flat fill) and its caption's size.
struct PlateLook {
    engine::Color color = kButton;
    const char* sprite = "";
    float fontSize = 54.f;
};
/// The menus' plates: the sliced "Button" sprite tinted `color`.
constexpr PlateLook SlicedButton(const engine::Color& color = kButton) {
    return {color, "Button"};
}

/// A clickable plate (a flat yellow one unless `look` says otherwise) with an optional caption,
/// ready for a button component.
engine::RectTransform* Plate(const std::string& name, engine::Transform* parent, const Place& place,
                             const std::string& caption, const PlateLook& look = {});
game::ButtonBase* Button(const std::string& name, engine::Transform* parent, const Place& place,
                         const std::string& caption, const PlateLook& look = {});
/// A sliced plate of `color` with a standard UI button; the caller adds the component that
/// handles its click.
engine::GameObject* UiButton(const std::string& name, engine::Transform* parent, const Place& place,
                             const std::string& caption, const engine::Color& color = kButton);

}  // namespace scenes
