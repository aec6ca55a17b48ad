#include "engine/ui/ui_registry.h"

#include <algorithm>

#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system_service.h"
#include "engine/ui/layout_controller.h"

namespace engine {
namespace {

int Depth(const Transform* transform) {
    int depth = 0;
    for (; transform->parent() != nullptr; transform = transform->parent()) ++depth;
    return depth;
}

}  // namespace

// Where there is UI there is pointer dispatch: the registry brings the event system with it.
UiRegistry::UiRegistry(Engine& engine)
    : engine_(engine), hook_(engine.AddHook(FramePhase::LateUpdate, [this] { Refresh(); })) {
    engine.Service<EventSystemService>();
}

UiRegistry::~UiRegistry() {
    engine_.RemoveHook(hook_);
}

Vector2 UiRegistry::screenSize() {
    return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

void UiRegistry::Refresh() {
    const Vector2 screen = screenSize();
    for (Canvas* canvas : canvases_) canvas->FitToScreen(screen);
    RebuildLayouts();
}

// Parents before children: a controller that sizes a child controller's object changes that child's
// rect, which the child then sees as a change of its own.
void UiRegistry::RebuildLayouts() {
    byDepth_.clear();
    for (LayoutController* layout : layouts_)
        byDepth_.emplace_back(Depth(layout->transform()), layout);
    std::stable_sort(byDepth_.begin(), byDepth_.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [depth, layout] : byDepth_)
        if (layout->NeedsRebuild()) layout->Rebuild();
}

}  // namespace engine
