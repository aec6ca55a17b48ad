#include "scenes/blob_shadow.h"

#include "engine/core/game_object.h"
#include "engine/render/range_ring.h"

namespace scenes {

engine::Transform* BlobShadow::Under(engine::Transform* parent, float radius) {
    using engine::GameObject;
    GameObject* root = GameObject::Create("BlobShadow", parent);
    // Just above the floor, under the castles' circles.
    root->transform()->SetLocalPosition({0.f, 0.02f, 0.f});
    // Nested faint discs: the middle, covered by all of them, is darkest and the edge fades out.
    for (int i = 0; i < kRings; ++i) {
        GameObject* disc = GameObject::Create("Disc", root->transform());
        auto* ring = disc->AddComponent<engine::RangeRing>();
        const float share = 1.f - 0.14f * static_cast<float>(i);
        ring->Circle(radius * share, 16);
        ring->fill = true;
        ring->fillColor = {0.f, 0.f, 0.f, 0.07f};
        ring->color = {0.f, 0.f, 0.f, 0.f};
        ring->outlineHeight = 0.f;
        ring->outlineWidth = 0.f;
        ring->shadowCastingMode = engine::ShadowCastingMode::Off;
        ring->receiveShadows = false;
    }
    return root->transform();
}

}  // namespace scenes
