// Mesh: a model's vertex list, for code that reads a model's shape (outlines, colliders made from
// it). The front end draws primitives; a mesh is data only.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/object.h"
#include "engine/math/vector3.h"

namespace engine {

class Mesh final : public Object {
public:
    explicit Mesh(std::string meshName = "") : name(std::move(meshName)) {}

    std::string name;
    /// Local positions, as the model was authored.
    std::vector<Vector3> vertices;
};

}  // namespace engine
