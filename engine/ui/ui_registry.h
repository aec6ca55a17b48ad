// UiRegistry: the per-engine lists the UI needs each frame, so no frame work searches the scene.
//
// Canvases, graphics and layout controllers add themselves in OnEnable and leave in OnDisable, so
// the lists hold exactly the enabled ones on active objects. `Refresh` sizes the root canvases to
// the screen and rebuilds the layout controllers (groups, fitters) that changed (parents first);
// the event system calls it before hit testing and the registry itself calls it in the LateUpdate
// phase, before drawing.
// Root canvases fill the render module's `Screen` (1080 x 1920 portrait unless the front end
// changed it).
#pragma once

#include <utility>
#include <vector>

#include "engine/core/engine.h"
#include "engine/math/vector2.h"

namespace engine {

class Canvas;
class Graphic;
class LayoutController;

class UiRegistry final : public EngineService {
public:
    explicit UiRegistry(Engine& engine);
    ~UiRegistry() override;
    UiRegistry(const UiRegistry&) = delete;
    UiRegistry& operator=(const UiRegistry&) = delete;

    void Add(Canvas* canvas) { canvases_.push_back(canvas); }
    void Remove(Canvas* canvas) { Erase(canvases_, canvas); }
    void Add(Graphic* graphic) { graphics_.push_back(graphic); }
    void Remove(Graphic* graphic) { Erase(graphics_, graphic); }
    void Add(LayoutController* controller) { layouts_.push_back(controller); }
    void Remove(LayoutController* controller) { Erase(layouts_, controller); }

    const std::vector<Canvas*>& canvases() const { return canvases_; }
    /// Enabled graphics, raycast targets or not.
    const std::vector<Graphic*>& graphics() const { return graphics_; }

    /// Screen pixels.
    static Vector2 screenSize();

    /// Sizes root canvases and rebuilds changed layouts. Cheap when nothing changed.
    void Refresh();

private:
    template <typename T>
    static void Erase(std::vector<T*>& list, T* item) {
        std::erase(list, item);
    }
    void RebuildLayouts();

    Engine& engine_;
    int hook_ = 0;
    std::vector<Canvas*> canvases_;
    std::vector<Graphic*> graphics_;
    std::vector<LayoutController*> layouts_;
    std::vector<std::pair<int, LayoutController*>> byDepth_;  // reused each refresh
};

}  // namespace engine
