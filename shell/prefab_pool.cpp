/*
 * Lends out instances of one prefab from a stack and takes them back. Spawn pops a live entry or
 * instantiates one, clears its inPool flag and activates it; Despawn does the reverse and sets the
 * flag, so an object is not stacked twice. Stack entries and the root are handles to scene objects
 * that may have been destroyed, so both are tested before use.
 */
#include "shell/prefab_pool.h"

#include <algorithm>
#include <string>

#include "engine/core/log.h"

namespace game {
namespace {

// IsDestroying catches an object already queued for destruction whose handle still resolves.
bool Usable(const Ref<GameObject>& entry) {
    const GameObject* object = entry.Get();
    return object != nullptr && !object->IsDestroying();
}

}  // namespace

PrefabPool::PrefabPool(const Prefab& prefab, int capacity, Transform* rootParent)
    : prefab(&prefab), rootParent_(rootParent) {
    inactive.reserve(static_cast<std::size_t>(std::max(capacity, 0)));
    Root();
}

Transform& PrefabPool::Root() {
    if (!Usable(root)) {
        // Waiting instances made under the old root die with it, so their handles are dropped
        // before a new root is created.
        std::erase_if(inactive, [](const Ref<GameObject>& entry) { return !Usable(entry); });
        root = GameObject::Create("SimplePool." + prefab->name, rootParent_.Get());
    }
    return *root->transform();
}

GameObject* PrefabPool::Spawn(const Vector3& position, const Quaternion& rotation,
                              bool preserveRotation) {
    GameObject* instance = PopLive();
    if (instance == nullptr) instance = Create(position, rotation);
    if (instance == nullptr) return nullptr;
    // Cleared before activation, so a give-back made while the object is being activated is not
    // ignored.
    if (auto* member = instance->GetComponent<PrefabPoolMember>()) member->inPool = false;
    if (preserveRotation)
        instance->transform()->SetPosition(position);
    else
        instance->transform()->SetPositionAndRotation(position, rotation);
    instance->SetActive(true);
    return instance;
}

void PrefabPool::Despawn(PrefabPoolMember& member) {
    if (member.inPool) return;
    GameObject& object = *member.gameObject();
    object.SetActive(false);
    OnDespawn(object);
    inactive.emplace_back(&object);
    member.inPool = true;
}

void PrefabPool::DestroyNotPooled(GameObject& object) {
    Debug::Log("Object '" + object.name + "' wasn't spawned from a pool. Destroying it instead.");
    Destroy(&object);
}

GameObject* PrefabPool::PopLive() {
    while (!inactive.empty()) {
        Ref<GameObject> top = inactive.back();
        inactive.pop_back();
        if (Usable(top)) return top.Get();
    }
    return nullptr;
}

GameObject* PrefabPool::Create(const Vector3& position, const Quaternion& rotation) {
    GameObject* instance = Instantiate(*prefab, position, rotation, &Root());
    if (instance == nullptr) return nullptr;
    instance->name = prefab->name + " (" + std::to_string(nextId++) + ")";
    // The member shares ownership of the pool. shared_from_this needs the pool to be held by a
    // shared_ptr already and throws std::bad_weak_ptr otherwise.
    AddMember(*instance).myPool = shared_from_this();
    return instance;
}

}  // namespace game
