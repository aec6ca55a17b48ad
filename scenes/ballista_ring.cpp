#include "scenes/ballista_ring.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <utility>

#include "arena/actors/actor.h"
#include "engine/core/game_object.h"
#include "engine/math/mathf.h"
#include "scenes/prefab_parts.h"

namespace scenes {
namespace {

using engine::Vector3;

// A tile and the gap after it share the ring's length evenly.
constexpr float kTileShare = 0.62f;
constexpr float kTileWidth = 0.26f;
constexpr float kTileHeight = 0.04f;
// Over the blob shadows and the hero's marker, under a fighter's feet.
constexpr float kTileLift = 0.04f;
constexpr float kRim = 0.06f;
const engine::Color kUnpoured{0.96f, 0.96f, 0.94f, 1.f};

}  // namespace

BallistaRing* BallistaRing::Build(game::Balista& balista, engine::Transform* parent, float radius) {
    engine::GameObject* object = engine::GameObject::Create("DropRing", parent);
    auto* ring = object->AddComponent<BallistaRing>();
    ring->balista_ = &balista;
    const float step = 2.f * engine::Mathf::PI / static_cast<float>(kTiles);
    const float length = radius * step * kTileShare;
    const auto rim = PrefabParts::Paint("BalistaTileRim", kUnpoured);
    for (int i = 0; i < kTiles; ++i) {
        // Clockwise seen from above, from the side nearest the game camera (the ballista's back
        // while it waits to be built): the long side along the ring.
        const float angle = engine::Mathf::PI + step * static_cast<float>(i);
        const Vector3 at{std::sin(angle) * radius, kTileLift, std::cos(angle) * radius};
        const auto slab = [&](const char* name, Vector3 offset, Vector3 size,
                              std::shared_ptr<engine::Material> paint) {
            engine::MeshRenderer* part =
                PrefabParts::Part(name, object->transform(), engine::PrimitiveType::Cube,
                                  at + offset, size, std::move(paint));
            part->transform()->SetLocalEulerAngles({0.f, angle * engine::Mathf::Rad2Deg, 0.f});
            part->shadowCastingMode = engine::ShadowCastingMode::Off;
            return part;
        };
        // A white rim round each tile keeps the owner's colour readable on a ground of its hue.
        slab("BalistaTileRim", Vector3::zero,
             {length + 2.f * kRim, kTileHeight, kTileWidth + 2.f * kRim}, rim);
        engine::MeshRenderer* tile =
            slab("BalistaTile", {0.f, kTileHeight / 2.f, 0.f}, {length, kTileHeight, kTileWidth},
                 PrefabParts::Paint("BalistaTile", kUnpoured));
        ring->tiles_.emplace_back(tile);
    }
    return ring;
}

int BallistaRing::Target() const {
    if (!balista_) return 0;
    return balista_->isActiveted ? kTiles : std::clamp(balista_->StackCount, 0, kTiles);
}

void BallistaRing::LateUpdate() {
    const int target = Target();
    if (target == lit_) return;
    lit_ = target;
    const engine::Color owner =
        balista_ && balista_->ActorBelong ? balista_->ActorBelong->color : kUnpoured;
    for (int i = 0; i < kTiles; ++i)
        if (engine::MeshRenderer* tile = tiles_[static_cast<std::size_t>(i)].Get())
            tile->sharedMaterial()->SetColor(i < lit_ ? owner : kUnpoured);
}

}  // namespace scenes
