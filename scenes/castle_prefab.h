// CastlePrefab: the castle template. Six level models that grow from a small keep with
// battlements, a gate and a flag to a taller keep with windows, four towers with pointed roofs and
// flags, and a central spire, each with its attack circle, drop circle, bar anchor, box collider
// on the layer "Castle" and an animator with a state "Change"; the range ring with two outlines,
// the level bar and label, and the rebuild pop-up. Material 1 of each model's keep flag takes the
// owner's colour; every roof and flag of the model shares it.
#pragma once

#include <string>

#include "arena/castles/castle.h"
#include "engine/core/transform.h"
#include "engine/math/color.h"
#include "engine/math/vector3.h"

namespace scenes {

class CastlePrefab {
public:
    static game::Castle* Build(const std::string& name, engine::Transform* parent,
                               const engine::Vector3& position, const engine::Color& color);
};

}  // namespace scenes
