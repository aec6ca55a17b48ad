/*
 * Caches the NavMeshWorld in Awake, which must run first, then joins or leaves its obstacle list
 * when toggled.
 */
#include "engine/nav/nav_mesh_obstacle.h"

#include "engine/core/engine.h"
#include "engine/nav/nav_mesh_world.h"

namespace engine {

void NavMeshObstacle::Awake() {
    world_ = &Engine::Instance().Service<NavMeshWorld>();
}
void NavMeshObstacle::OnEnable() {
    world_->Register(*this);
}
void NavMeshObstacle::OnDisable() {
    world_->Unregister(*this);
}

}  // namespace engine
