// Graphic: the base of everything the UI draws (Image, RawImage, Text), and of raycast targets.
//
// The front end draws a graphic with `DrawColor()`: its colour times `tint` (set by widgets:
// selectable transitions, toggle marks) with the canvas groups' alpha. Only enabled graphics on
// active objects exist for the event system (they register in OnEnable); `raycastTarget` false
// lets the pointer pass through. The canvas is looked up when the graphic is enabled.
//
// `material` is the graphic's own rendering material, nullptr for the default UI material (shader
// `kDefaultShader`, no properties).
// Its float "unity_GUIZTestMode" is the UI depth test (a CompareFunction number); the front end
// draws UI without a depth test, so every graphic already draws over the scene.
#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/math/vector2.h"

namespace engine {

class Canvas;
class CanvasGroup;
class Material;
class RectMask2D;
class RectTransform;

class Graphic : public Behaviour {
public:
    Color color = Color::white;
    bool raycastTarget = true;
    /// Multiplied into `color` by widgets; leave it to them.
    Color tint = Color::white;
    std::shared_ptr<Material> material;
    static constexpr const char* kZTestProperty = "unity_GUIZTestMode";
    static constexpr const char* kDefaultShader = "UI/Default";

    RectTransform* rectTransform() const;
    /// The nearest canvas above (nullptr when there is none).
    Canvas* canvas() const { return canvas_.Get(); }
    Color DrawColor() const;
    /// True when the world point (x, y) is over this graphic.
    virtual bool IsRaycastLocationValid(Vector2 worldPoint) const;
    /// False when an enabled mask on or above the graphic leaves the world point outside, or the
    /// canvas groups over it do not block raycasts.
    bool PassesMasksAndGroups(Vector2 worldPoint) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    /// Finds the masks and groups on and above the graphic again after a re-parenting or after
    /// one came or went.
    void Relook() const;

    Ref<Canvas> canvas_;
    mutable std::vector<std::pair<const RectMask2D*, const RectTransform*>> masks_;
    mutable std::vector<const CanvasGroup*> groups_;  // upwards
    mutable std::uint64_t lookedAtParents_ = UINT64_MAX;
    mutable std::uint64_t lookedAtStructure_ = UINT64_MAX;
};

}  // namespace engine
