// BallistaRing: the ballista's drop circle as the player sees it: a ring of short flat tiles on
// the ground, unlike the castles' thin smooth rings. Each brick poured while building turns the
// next tile, clockwise from the side nearest the camera, from white to the owner's colour, so the
// ring fills as the build comes on; once built the whole ring shows the owner's colour. Looks only:
// nothing the match reads.
//
// LateUpdate recolours the tiles only when the count it shows changes.
#pragma once

#include <vector>

#include "arena/castles/balista.h"
#include "engine/core/mono_behaviour.h"
#include "engine/core/ref.h"
#include "engine/render/mesh_renderer.h"

namespace scenes {

class BallistaRing : public engine::MonoBehaviour {
public:
    /// Bricks that build a ballista: one tile each.
    static constexpr int kTiles = 20;

    /// The tiles, clockwise from the back, as a ring of `radius` under `parent`, fed by
    /// `balista`'s count.
    static BallistaRing* Build(game::Balista& balista, engine::Transform* parent, float radius);

    /// The tiles' tops, clockwise from the back.
    const std::vector<engine::Ref<engine::MeshRenderer>>& tiles() const { return tiles_; }

    void LateUpdate() override;

private:
    int Target() const;

    engine::Ref<game::Balista> balista_;
    std::vector<engine::Ref<engine::MeshRenderer>> tiles_;
    int lit_ = -1;
};

}  // namespace scenes
