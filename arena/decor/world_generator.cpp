/*
 * Polls the input each frame and turns a placing key or click into a ray from the main camera
 * through the pointer. Both templates share one placing routine and differ only in index, height
 * and turn.
 */
#include "arena/decor/world_generator.h"

#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"

namespace game {

void WorldGenerator::Update() {
    if (cursor) cursor->SetPosition(Input::mousePosition());
    if (Input::GetMouseButtonDown(1)) PlaceOnCell(0, kFirstHeight, 90.f);
    if (Input::GetKeyDown(KeyCode::D)) PlaceOnCell(1, kSecondHeight, 0.f);
    if (Input::GetKeyDown(KeyCode::Space)) {
        if (cursor) cursor->gameObject()->SetActive(false);
        if (Camera* main = Camera::main())
            main->cullingMask = static_cast<uint32_t>(everything.value);
    }
}

void WorldGenerator::PlaceOnCell(int which, float height, float turn) const {
    Camera* main = Camera::main();
    if (main == nullptr) return;
    const Ray ray = main->ScreenPointToRay(Input::mousePosition());
    RaycastHit hit;
    // Only colliders on `GridLayer` count, so objects already placed on other layers do not block
    // the ray.
    if (!Physics::Raycast(ray.origin, ray.direction, hit, kRayLength, GridLayer)) return;
    // The cell's own position is used rather than the hit point, so pieces snap to its centre in x
    // and z while the height comes from the caller.
    const Vector3 cell = hit.transform->position();
    if (const Prefab* placed = prefabs[static_cast<std::size_t>(which)])
        Instantiate(*placed, {cell.x, height, cell.z}, Quaternion::Euler(0.f, turn, 0.f));
    if (Particle != nullptr)
        Instantiate(*Particle, {cell.x, kParticleHeight, cell.z}, Quaternion::identity);
    if (audiomanager) audiomanager->Play(AudioType::Button);
}

}  // namespace game
