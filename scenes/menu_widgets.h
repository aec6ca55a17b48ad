// Small UI builders of the menu scene's layouts (1080x1920 portrait reference): rectangles
// centred on their anchor, stretched panels, sprite images, labels and buttons. The rect and label
// builders forward to the shared ones of ui_kit.h, and the buttons take the shared colours.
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

namespace scenes::menu {

struct Place {
    engine::Vector2 anchor{0.5f, 0.5f};
    engine::Vector2 position{0.f, 0.f};
    engine::Vector2 size{100.f, 100.f};
};

inline const engine::Color kPanelColor{0.08f, 0.1f, 0.18f, 0.85f};

engine::RectTransform* Rect(const std::string& name, engine::Transform* parent, const Place& place);
engine::RectTransform* Stretch(const std::string& name, engine::Transform* parent);
/// A sliced "Panel" image (or `sprite`) of `color`.
engine::Image* Paint(engine::RectTransform* rect, const engine::Color& color,
                     const std::string& sprite = "Panel", bool raycastTarget = false);
engine::Text* Label(engine::RectTransform* rect, const std::string& text, float fontSize,
                    const engine::Color& color = engine::Color::white,
                    engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter);
engine::Text* LabelIn(const std::string& name, engine::Transform* parent, const std::string& text,
                      float fontSize, const engine::Color& color = engine::Color::white);
/// A yellow game button with an optional caption.
game::ButtonBase* MenuButton(const std::string& name, engine::Transform* parent, const Place& place,
                             const std::string& caption, const engine::Color& color = kButton);
/// A standard UI button with a caption; the caller adds the component that handles its click.
engine::GameObject* UiButton(const std::string& name, engine::Transform* parent, const Place& place,
                             const std::string& caption, const engine::Color& color = kButton);

}  // namespace scenes::menu
