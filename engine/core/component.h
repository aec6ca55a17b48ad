// Components: what the engine calls.
//
// `Component` is anything attached to a GameObject; `Behaviour` adds `enabled` and the per-frame
// callbacks; `MonoBehaviour` adds timed routines and the physics messages. Lifecycle (the engine's
// order, kept in one place in Engine / GameObject):
//   Awake, then OnEnable, synchronously when the object first becomes active in the hierarchy;
//   Start once, before the first Update, at the start of the next frame, in hierarchy order;
//   Update / FixedUpdate / LateUpdate while enabled and active (only for classes that override
//   them); OnDisable when disabled or when leaving the active hierarchy; OnDestroy when destroyed.
// Only components whose class overrides a per-frame callback are put on the engine's tick lists.
// The lookup templates are defined here, over one walker in component.cpp, so they work wherever
// this header is seen.
#pragma once

#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/object.h"

namespace engine {

class GameObject;
class Transform;
class Collider;
class Collision;
struct ControllerColliderHit;

namespace tick {
enum : unsigned { Start = 1, Update = 2, FixedUpdate = 4, LateUpdate = 8 };
}

class Component : public Object {
public:
    ~Component() override = default;

    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;
    const std::string& name() const;
    const std::string& tag() const;
    bool CompareTag(std::string_view tag) const;

    template <typename T>
    T* GetComponent() const {
        return FindFirst<T>(LookupScope::Self, true);
    }
    template <typename T>
    void GetComponents(std::vector<T*>& out) const {
        CollectAll(LookupScope::Self, true, out);
    }
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        return FindFirst<T>(LookupScope::Children, includeInactive);
    }
    template <typename T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        CollectAll(LookupScope::Children, includeInactive, out);
    }
    template <typename T>
    T* GetComponentInParent() const {
        return FindFirst<T>(LookupScope::Parents, true);
    }

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

protected:
    Component() = default;

private:
    friend class GameObject;

    enum class LookupScope { Self, Children, Parents };
    /// Calls `visit(context, component)` on each component in `scope` (this object's, then its
    /// children's depth first, or then its ancestors'), until it returns true.
    using Visitor = bool (*)(void* context, Component& component);
    void VisitComponents(LookupScope scope, bool includeInactive, Visitor visit,
                         void* context) const;
    static bool VisitOwn(const GameObject& object, Visitor visit, void* context);
    static bool VisitSubtree(const GameObject& object, bool includeInactive, Visitor visit,
                             void* context);

    template <typename T>
    T* FindFirst(LookupScope scope, bool includeInactive) const {
        T* found = nullptr;
        VisitComponents(
            scope, includeInactive,
            [](void* context, Component& component) {
                *static_cast<T**>(context) = dynamic_cast<T*>(&component);
                return *static_cast<T**>(context) != nullptr;
            },
            &found);
        return found;
    }
    template <typename T>
    void CollectAll(LookupScope scope, bool includeInactive, std::vector<T*>& out) const {
        VisitComponents(
            scope, includeInactive,
            [](void* context, Component& component) {
                if (auto* match = dynamic_cast<T*>(&component))
                    static_cast<std::vector<T*>*>(context)->push_back(match);
                return false;
            },
            &out);
    }

    friend class Engine;
    friend class MonoBehaviour;

    GameObject* gameObject_ = nullptr;
    bool monoBehaviour_ = false;  // set by MonoBehaviour: messages go out without a cast
    unsigned tickFlags_ = 0;
    bool awoken_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    bool enabledCalled_ = false;  // OnEnable ran and OnDisable has not yet
    bool destroyed_ = false;
    int tickSlots_[3] = {-1, -1, -1};  // update, fixed update, late update
};

class Behaviour : public Component {
public:
    bool enabled() const { return enabled_; }
    void SetEnabled(bool value);
    /// Enabled and on an object active in the hierarchy.
    bool isActiveAndEnabled() const;

    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}

private:
    friend class GameObject;
    friend class Engine;
    bool enabled_ = true;
};

/// Which per-frame callbacks `T` overrides, decided at compile time.
template <typename T>
constexpr unsigned TickFlagsOf() {
    if constexpr (!std::is_base_of_v<Behaviour, T>) {
        return 0;
    } else {
        unsigned flags = 0;
        if (!std::is_same_v<decltype(&T::Start), decltype(&Behaviour::Start)>) flags |= tick::Start;
        if (!std::is_same_v<decltype(&T::Update), decltype(&Behaviour::Update)>)
            flags |= tick::Update;
        if (!std::is_same_v<decltype(&T::FixedUpdate), decltype(&Behaviour::FixedUpdate)>)
            flags |= tick::FixedUpdate;
        if (!std::is_same_v<decltype(&T::LateUpdate), decltype(&Behaviour::LateUpdate)>)
            flags |= tick::LateUpdate;
        return flags;
    }
}

}  // namespace engine
