/*
 * Builds scene-tree nodes and keeps their derived activeInHierarchy_ and destroying_ flags in step
 * with the tree. SetActive and OnParentChanged compare ShouldBeActive with the stored flag and
 * call Propagate only when they differ. Propagate hands components to the engine, whose callbacks
 * may alter the tree, so its walks go by index or object ID and recheck state at each step.
 */
#include "engine/core/game_object.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"

namespace engine {

GameObject::~GameObject() = default;

// The engine owns the object from here on, but transform_ stays null until AttachTransform runs.
GameObject* GameObject::Allocate(std::string name) {
    return Engine::Instance().AdoptObject(
        std::unique_ptr<GameObject>(new GameObject(std::move(name))));
}

void GameObject::AttachTransform(std::unique_ptr<Transform> transform, Transform* parent) {
    transform->gameObject_ = this;
    transform_ = transform.get();
    components_.push_back(std::move(transform));
    Engine& engine = Engine::Instance();
    if (parent != nullptr) {
        parent->children_.push_back(transform_);
        transform_->parent_ = parent;
        // A child made under a dying parent is dying too, so ShouldBeActive below keeps it
        // inactive.
        destroying_ = parent->gameObject()->destroying_;
    } else {
        scene_ = engine.Scenes().GetActiveScene();
        scene_->roots_.push_back(transform_);
    }
    deferred_ = engine.IsConstructing();
    if (ShouldBeActive()) Propagate(true);
}

Scene* GameObject::scene() const {
    return transform_->root()->gameObject()->scene_;
}

// Reads the parent's stored flag instead of walking up, so a parent must be marked before its
// children are tested.
bool GameObject::ShouldBeActive() const {
    if (!activeSelf_ || deferred_ || destroying_) return false;
    const Transform* parent = transform_->parent();
    return parent == nullptr || parent->gameObject()->activeInHierarchy_;
}

void GameObject::SetActive(bool value) {
    if (activeSelf_ == value) return;
    activeSelf_ = value;
    // Under an inactive parent both sides are false, so SetActive(true) only records the wish and
    // no callback runs.
    if (ShouldBeActive() != activeInHierarchy_) Propagate(!activeInHierarchy_);
}

void GameObject::OnParentChanged() {
    // Must come first, since ShouldBeActive reads destroying_.
    UpdateDestroying();
    if (ShouldBeActive() != activeInHierarchy_) Propagate(!activeInHierarchy_);
}

// Switching on marks the whole tree active before any callback runs, so an Awake sees its active
// children; the callbacks then go parents first. Leaving runs children first. A callback that
// changes an object's state again ran its own propagation, so the walk skips that object.
void GameObject::Propagate(bool active) {
    Engine& engine = Engine::Instance();
    if (active) {
        std::vector<ObjectId>& switched = engine.ActivationScratch();
        // Nested activations append to the same vector and shrink it back: if this range is 0 to
        // 3, a nested one may use 3 to 5 and then resize to 3. Growth can reallocate, hence
        // indices, not iterators.
        const std::size_t begin = switched.size();
        MarkActiveTree(switched);
        const std::size_t end = switched.size();
        for (std::size_t i = begin; i < end; ++i) {
            // An earlier callback may have destroyed the object; its ID then resolves to null and
            // the inner loop is skipped.
            auto* node = static_cast<GameObject*>(ObjectRegistry::Resolve(switched[i]));
            for (std::size_t c = 0; node != nullptr && c < node->components_.size(); ++c) {
                if (!node->activeInHierarchy_) break;
                engine.ActivateComponent(*node->components_[c]);
            }
        }
        switched.resize(begin);
    } else {
        const auto& children = transform_->children();
        for (std::size_t i = children.size(); i-- > 0;) {
            // `children` is a live reference. If the callbacks at index 4 of 5 leave only 2
            // children, indices 3 and 2 are logged and skipped, and the walk resumes at 1.
            if (StaleIndex(i, children.size(), "children")) continue;
            GameObject* child = children[i]->gameObject();
            if (child->activeInHierarchy_) child->Propagate(false);
        }
        // Cleared only after the children have left, but before this object's own components are
        // deactivated.
        activeInHierarchy_ = false;
        engine.OnObjectDeactivated(*this);
        for (std::size_t i = components_.size(); i-- > 0;) {
            if (StaleIndex(i, components_.size(), "components") || activeInHierarchy_) continue;
            engine.DeactivateComponent(*components_[i]);
        }
    }
}

bool GameObject::StaleIndex(std::size_t index, std::size_t size, const char* what) const {
    if (index < size) return false;
    Debug::LogError(fmt::format(
        "'{}' lost {} while they were walked: index {} is gone ({} left); the walk goes on", name,
        what, index, size));
    return true;
}

void GameObject::MarkActiveTree(std::vector<ObjectId>& switched) {
    activeInHierarchy_ = true;
    switched.push_back(GetInstanceID());
    for (Transform* child : transform_->children()) {
        GameObject* node = child->gameObject();
        // A child that is switched off itself ends the descent, so its subtree stays unmarked.
        if (node->ShouldBeActive() && !node->activeInHierarchy_) node->MarkActiveTree(switched);
    }
}

void GameObject::UpdateDestroying() {
    const Transform* parent = transform_->parent();
    // An inherited mark goes away once the object moves to a parent that isn't dying; its own
    // destroy request stays.
    destroying_ = destroyRequested_ || (parent != nullptr && parent->gameObject()->destroying_);
    for (Transform* child : transform_->children()) child->gameObject()->UpdateDestroying();
}

void GameObject::AddComponentInternal(std::unique_ptr<Component> component, unsigned tickFlags) {
    component->gameObject_ = this;
    component->tickFlags_ = tickFlags;
    Component* raw = component.get();
    components_.push_back(std::move(component));
    // On an inactive object the component waits for Propagate(true).
    if (activeInHierarchy_) Engine::Instance().ActivateComponent(*raw);
}

// Erasing the owning pointer deletes the component, so `component` dangles afterwards.
void GameObject::RemoveComponent(Component* component) {
    std::erase_if(components_, [component](const std::unique_ptr<Component>& owned) {
        return owned.get() == component;
    });
}

// Linear in the number of objects; among duplicates the store order decides, and a removal can
// change it.
GameObject* GameObject::Find(std::string_view objectName) {
    for (const auto& object : Engine::Instance().Objects())
        if (object->activeInHierarchy_ && !object->destroying_ && object->name == objectName)
            return object.get();
    return nullptr;
}

GameObject* GameObject::FindWithTag(std::string_view objectTag) {
    for (const auto& object : Engine::Instance().Objects())
        if (object->activeInHierarchy_ && !object->destroying_ && object->tag == objectTag)
            return object.get();
    return nullptr;
}

}  // namespace engine
