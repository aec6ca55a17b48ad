// BallistaPrefab: the ballista template. Before it is built only the build site (a flat plate in
// the owner's colour with a white bolt on it), the drop circle's ring of tiles (BallistaRing) and
// the counter show; the bricks poured past the first ten
// stack on its ammunition carrier. Built, its frame appears: a wooden base, a rail pointing
// forward and a bow arm in the owner's colour that snaps back when the firing clip plays; the
// clip's event fires. The solid body and the navigation obstacle wait switched off until then.
#pragma once

#include <string>

#include "arena/castles/balista.h"
#include "engine/core/transform.h"
#include "engine/math/vector3.h"

namespace scenes {

class BallistaPrefab {
public:
    static constexpr float kDropDiameter = 5.f;

    static game::Balista* Build(const std::string& name, engine::Transform* parent,
                                const engine::Vector3& position);
};

}  // namespace scenes
