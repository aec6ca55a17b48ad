// Prefabs: named builders. Live objects are never cloned; what game code instantiates is always a
// prefab, whose builder makes a fresh object tree. The builder runs inside a construction scope,
// so it can set every field before Awake and OnEnable run (when `Instantiate` returns).
#pragma once

#include <functional>
#include <string>

#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"

namespace engine {

class GameObject;
class Transform;

struct Prefab {
    std::string name;
    /// Makes the prefab's root under `parent` (nullptr: a root of the active scene) and returns it.
    std::function<GameObject*(Transform* parent)> build;

    explicit operator bool() const { return static_cast<bool>(build); }
};

/// nullptr (and a logged error) for an empty prefab.
GameObject* Instantiate(const Prefab& prefab, Transform* parent = nullptr);
GameObject* Instantiate(const Prefab& prefab, const Vector3& position, const Quaternion& rotation,
                        Transform* parent = nullptr);

}  // namespace engine
