#include "engine/ui/canvas.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_registry.h"

namespace engine {

Canvas::Canvas() {
    NoteStructureChange();
}

Canvas::~Canvas() {
    NoteStructureChange();
}

void Canvas::Relook() const {
    if (lookedAtParents_ == Transform::ParentChanges() && lookedAtStructure_ == structureChanges_)
        return;
    lookedAtParents_ = Transform::ParentChanges();
    lookedAtStructure_ = structureChanges_;
    const Transform* parent = transform()->parent();
    parentCanvas_ = parent ? parent->GetComponentInParent<Canvas>() : nullptr;
    scaler_ = GetComponent<CanvasScaler>();
}

const Canvas* Canvas::ParentCanvas() const {
    Relook();
    return parentCanvas_;
}

const CanvasScaler* Canvas::RootScaler() const {
    const Canvas* root = rootCanvas();
    root->Relook();
    return root->scaler_;
}

bool Canvas::isRootCanvas() const {
    return ParentCanvas() == nullptr;
}

const Canvas* Canvas::rootCanvas() const {
    const Canvas* canvas = this;
    while (const Canvas* parent = canvas->ParentCanvas()) canvas = parent;
    return canvas;
}

float Canvas::scaleFactor() const {
    const CanvasScaler* scaler = RootScaler();
    return scaler ? scaler->ComputeScaleFactor(UiRegistry::screenSize()) : 1.f;
}

int Canvas::effectiveSortingOrder() const {
    const Canvas* parent = ParentCanvas();
    // Recurses upwards until a canvas overrides sorting or has no parent. A plain canvas inside
    // one that overrides with order 5, under a root of order 1, gets 5.
    return parent == nullptr || overrideSorting ? sortingOrder : parent->effectiveSortingOrder();
}

RectTransform* Canvas::rectTransform() const {
    return RectTransformOf(this);
}

void Canvas::ForceUpdateCanvases() {
    Engine::Instance().Service<UiRegistry>().Refresh();
}

void Canvas::OnEnable() {
    UiRegistry& registry = Engine::Instance().Service<UiRegistry>();
    registry.Add(this);
    // A negative size matches no real screen, so the unchanged test in FitToScreen can't skip the
    // first fit after enabling, even if the screen is the same as before.
    fittedScreen_ = {-1.f, -1.f};
    FitToScreen(UiRegistry::screenSize());
}

void Canvas::OnDisable() {
    Engine::Instance().Service<UiRegistry>().Remove(this);
}

void Canvas::FitToScreen(Vector2 screen) {
    if (renderMode == RenderMode::WorldSpace || !isRootCanvas()) return;
    RectTransform* rect = rectTransform();
    if (rect == nullptr) return;
    const float scale = scaleFactor();
    // The scale is compared as well as the screen, since scaler settings can change while the
    // screen doesn't.
    if (screen == fittedScreen_ && scale == fittedScale_) return;
    fittedScreen_ = screen;
    fittedScale_ = scale;
    // Both anchors sit at one point, so the size delta is the size itself. A 1080x1920 screen at
    // scale 2 gives a 540x960 rect centred at (540, 960), which its local scale of 2 brings back
    // to full screen size.
    rect->SetAnchors(Vector2::zero, Vector2::zero);
    rect->SetPivot({0.5f, 0.5f});
    rect->SetSizeDelta(screen / scale);
    rect->SetAnchoredPosition(screen * 0.5f);
    rect->SetLocalScale({scale, scale, scale});
    rect->SetLocalRotation(Quaternion::identity);
}

}  // namespace engine
