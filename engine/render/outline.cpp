/*
 * Adds the outline to the shared registry while enabled and removes it when disabled.
 */
#include "engine/render/outline.h"

#include "engine/render/render_registry.h"

namespace engine {

void Outline::OnEnable() {
    RenderRegistry::Get().Add(this);
}

void Outline::OnDisable() {
    RenderRegistry::Get().Remove(this);
}

}  // namespace engine
