/*
 * Forwards to the settings object owned by the running engine's RenderRegistry.
 */
#include "engine/render/render_settings.h"

#include "engine/render/render_registry.h"

namespace engine {

RenderSettings& RenderSettings::current() {
    return RenderRegistry::Get().settings();
}

}  // namespace engine
