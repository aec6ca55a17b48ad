// Canvas: the root of a UI tree, and how it is drawn and sorted.
//
// A root canvas in a screen-space mode fills the screen: its RectTransform is driven to the screen
// size divided by the scale factor (from a CanvasScaler on the same object, else 1), scaled by that
// factor and centred on the screen, so world space under it is screen pixels (origin bottom-left).
// ScreenSpaceCamera canvases are laid out and hit-tested like overlay ones; the front end draws
// them through `worldCamera`. WorldSpace canvases keep the RectTransform their builder gave them
// and are not hit-tested by the event system (that needs a camera ray).
//
// Draw and hit order: overlay canvases above the others, then by sorting order (higher on top),
// then hierarchy order. A nested canvas shares its parent canvas's order unless `overrideSorting`.
#pragma once

#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/vector2.h"

namespace engine {

class Camera;
class CanvasScaler;
class RectTransform;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

class Canvas : public Behaviour {
public:
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    int sortingOrder = 0;
    /// Nested canvases only: sort by this canvas's own sortingOrder.
    bool overrideSorting = false;
    /// ScreenSpaceCamera / WorldSpace: the camera that draws it (not owned; may be empty).
    Ref<Camera> worldCamera;
    /// ScreenSpaceCamera: distance in front of the camera, world units.
    float planeDistance = 100.f;

    bool isRootCanvas() const;
    const Canvas* rootCanvas() const;
    /// Canvas units to screen pixels (the root's scaler's factor).
    float scaleFactor() const;
    /// The sorting order this canvas draws with (its own, or the one it shares).
    int effectiveSortingOrder() const;
    RectTransform* rectTransform() const;

    /// Sizes every root canvas and rebuilds pending layouts now (normally done once per frame).
    static void ForceUpdateCanvases();

    Canvas();
    ~Canvas() override;

    void OnEnable() override;
    void OnDisable() override;

    /// Counts canvases, scalers, masks and canvas groups made and destroyed anywhere: with
    /// `Transform::ParentChanges()` it tells when what lies over a canvas or a graphic may differ
    /// from the last look.
    static void NoteStructureChange() { ++structureChanges_; }
    static std::uint64_t StructureChanges() { return structureChanges_; }

private:
    friend class UiRegistry;
    /// The nearest canvas above this one, looked up again only after a re-parenting or a canvas
    /// or scaler came or went.
    const Canvas* ParentCanvas() const;
    const CanvasScaler* RootScaler() const;
    void Relook() const;
    /// Drives a screen-space root's RectTransform; a no-op when nothing changed.
    void FitToScreen(Vector2 screen);

    Vector2 fittedScreen_{-1.f, -1.f};
    float fittedScale_ = 0.f;

    mutable const Canvas* parentCanvas_ = nullptr;
    mutable const CanvasScaler* scaler_ = nullptr;  // on this canvas's object
    mutable std::uint64_t lookedAtParents_ = UINT64_MAX;
    mutable std::uint64_t lookedAtStructure_ = UINT64_MAX;
    static inline std::uint64_t structureChanges_ = 0;
};

}  // namespace engine
