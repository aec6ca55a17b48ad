// PrefabParts: the small pieces the arena's templates are put together from: a lit shape under a
// parent at a local pose, and a plain coloured material.
#pragma once

#include <memory>
#include <string>

#include "engine/anim/state_machine_behaviour.h"
#include "engine/core/transform.h"
#include "engine/math/color.h"
#include "engine/math/vector3.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"

namespace scenes {

class PrefabParts {
public:
    static std::shared_ptr<engine::Material> Paint(const std::string& name,
                                                   const engine::Color& color);
    /// A shape at `position` in `parent`'s space, scaled `scale`, drawn with `material`.
    static engine::MeshRenderer* Part(const std::string& name, engine::Transform* parent,
                                      engine::PrimitiveType shape, const engine::Vector3& position,
                                      const engine::Vector3& scale,
                                      std::shared_ptr<engine::Material> material);
    /// A state behaviour that swings the child at `path` of the animator's object from its
    /// pose at `rest` by `reach` and back, `cycles` times per pass of the state's clip; the child
    /// is back at rest when the state ends.
    static engine::StateBehaviourFactory Swing(std::string path, engine::Vector3 rest,
                                               engine::Vector3 reach, float cycles);
};

}  // namespace scenes
