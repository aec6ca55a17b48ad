/*
 * Forwards each EventSystem call to the engine's EventSystemService, so the component holds only
 * its settings. Enabling appends it to the service's list and disabling erases it; the last entry
 * is the current one.
 */
#include "engine/ui/event_system.h"

#include "engine/core/engine.h"
#include "engine/ui/event_system_service.h"
#include "engine/ui/ui_registry.h"

namespace engine {
namespace {

EventSystemService& Service() {
    // The registry is requested first because it creates the dispatch service after the input
    // service.
    Engine& engine = Engine::Instance();
    engine.Service<UiRegistry>();  // makes the service in its place
    return engine.Service<EventSystemService>();
}

}  // namespace

EventSystem* EventSystem::current() {
    return Service().current();
}

bool EventSystem::IsPointerOverGameObject() {
    return Service().pointerOverUi();
}

void EventSystem::AddWorldRaycaster(IWorldRaycaster* raycaster) {
    Service().AddWorldRaycaster(raycaster);
}

void EventSystem::RemoveWorldRaycaster(IWorldRaycaster* raycaster) {
    Service().RemoveWorldRaycaster(raycaster);
}

void EventSystem::OnEnable() {
    Service().Add(this);
}

void EventSystem::OnDisable() {
    Service().Remove(this);
}

}  // namespace engine
