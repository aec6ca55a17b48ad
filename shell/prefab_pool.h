// PrefabPool: the pool logic shared by the effect pools (`SimplePool::Pool`) and the brick pool
// (`SimpleBlockPool::Pool`): a stack of deactivated instances of one prefab, refilled by
// instantiating the prefab when it runs dry.
//
// The prefab is held by pointer and must outlive the pool (scene data keeps its prefabs for the
// run). A new instance keeps the scale its prefab's builder gives it: that is the prefab's own
// (world) scale, whatever the pool root's parent is scaled by.
//
// Pools outlive scene loads but their root and instances are scene objects. Taking an instance
// skips entries destroyed meanwhile (or being destroyed this frame), and a dead root is made anew,
// dropping the dead entries with it, so a pool never hands out a destroyed object.
// Taking and giving back are constant time; instances are made only when the stack is empty.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "common/prelude.h"
#include "engine/core/game_object.h"
#include "engine/core/objects.h"
#include "engine/core/prefab.h"
#include "engine/core/ref.h"
#include "shell/prefab_pool_member.h"

namespace game {

class PrefabPool : public std::enable_shared_from_this<PrefabPool> {
public:
    /// `DespawnAllUnder` gives back this many objects and destroys the rest.
    static constexpr std::size_t kDespawnAllLimit = 401;

    /// The root ("SimplePool." + prefab name) is made under `rootParent` (nullptr: a scene root),
    /// and made there again whenever it has been destroyed.
    PrefabPool(const Prefab& prefab, int capacity, Transform* rootParent = nullptr);
    virtual ~PrefabPool() = default;
    PrefabPool(const PrefabPool&) = delete;
    PrefabPool& operator=(const PrefabPool&) = delete;

    /// The number the next new instance is named with.
    int nextId = 1;
    /// Objects waiting in the pool; the back is the top of the stack.
    std::vector<Ref<GameObject>> inactive;
    const Prefab* prefab;
    Ref<GameObject> root;

    /// A waiting instance, or a new one under the root, placed in world space and activated.
    /// With `preserveRotation` a reused instance keeps its rotation. nullptr only when the prefab
    /// builds nothing.
    GameObject* Spawn(const Vector3& position, const Quaternion& rotation, bool preserveRotation);
    /// Deactivates the member's object and pushes it; nothing when it already waits here.
    void Despawn(PrefabPoolMember& member);
    /// The live root, made anew when it has been destroyed.
    Transform& Root();

    /// Gives `object` back to the pool its `Member` names; an object without one (no pool of this
    /// kind made it) is logged and destroyed. Nothing for nullptr.
    template <typename Member>
    static void DespawnObject(GameObject* object) {
        if (object == nullptr) return;
        auto* member = object->GetComponent<Member>();
        if (member != nullptr && member->myPool)
            member->myPool->Despawn(*member);
        else
            DestroyNotPooled(*object);
    }

    /// Gives back the first `kDespawnAllLimit` active `Member` objects found under `owner` (depth
    /// first, inactive subtrees skipped) and destroys the others. Objects moved out from under
    /// `owner` and objects already waiting are left alone.
    template <typename Member>
    static void DespawnAllUnder(GameObject& owner) {
        std::vector<Member*> members;
        owner.GetComponentsInChildren(members);
        for (std::size_t i = 0; i < members.size(); ++i) {
            if (i < kDespawnAllLimit && members[i]->myPool)
                members[i]->myPool->Despawn(*members[i]);
            else
                Destroy(members[i]->gameObject());
        }
    }

protected:
    /// Adds the pool kind's member component to a new instance.
    virtual PrefabPoolMember& AddMember(GameObject& instance) = 0;
    /// Extra give-back steps of a pool kind, after the object is deactivated.
    virtual void OnDespawn(GameObject& /*object*/) {}

private:
    static void DestroyNotPooled(GameObject& object);
    GameObject* PopLive();
    GameObject* Create(const Vector3& position, const Quaternion& rotation);

    Ref<Transform> rootParent_;
};

}  // namespace game
