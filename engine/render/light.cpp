/*
 * Hands the registry this light's pointer on enable and withdraws it on disable.
 */
#include "engine/render/light.h"

#include "engine/render/render_registry.h"

namespace engine {

void Light::OnEnable() {
    RenderRegistry::Get().Add(this);
}

void Light::OnDisable() {
    RenderRegistry::Get().Remove(this);
}

}  // namespace engine
