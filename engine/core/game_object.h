// GameObject: a named node of a scene with a Transform and components.
//
// Created with `GameObject::Create(name, parent)` (owned by the engine; the root goes to the active
// scene), destroyed with `Object::Destroy` at the end of the frame. Activation follows the
// lifecycle of component.h: `SetActive(true)` on an object that becomes active in the hierarchy
// first marks its whole tree active, then runs Awake and OnEnable of its components synchronously,
// parents before children. Destruction frees what is still under the object once its callbacks
// are done: a child its callbacks moved away lives on (after its own OnDestroy if it had run).
// Component lookups accept interfaces (`GetComponent<IDamageable>()`).
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/transform.h"

namespace engine {

class Scene;

class GameObject final : public Object {
public:
    ~GameObject() override;

    /// Makes an object under `parent` (or a root of the active scene). `TTransform` lets UI objects
    /// carry a RectTransform.
    template <typename TTransform = Transform>
    static GameObject* Create(std::string name, Transform* parent = nullptr) {
        GameObject* object = Allocate(std::move(name));
        object->AttachTransform(std::make_unique<TTransform>(), parent);
        return object;
    }

    std::string name;
    std::string tag = "Untagged";
    int layer = 0;

    Transform* transform() const { return transform_; }
    Scene* scene() const;
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool value);
    bool CompareTag(std::string_view value) const { return tag == value; }
    /// True once Destroy was called on it or on an ancestor it is still under (it goes at the end
    /// of the frame); moving it out from under a dying parent spares it.
    bool IsDestroying() const { return destroying_; }
    /// Where the object stands in the engine's store: the order scene-wide searches visit objects
    /// in (a removal moves the last object into the freed place).
    std::size_t storeIndex() const { return storeIndex_; }

    template <typename T, typename... Args>
    T* AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        AddComponentInternal(std::move(component), TickFlagsOf<T>());
        return raw;
    }
    template <typename T>
    T* GetComponent() const {
        return transform_->GetComponent<T>();
    }
    template <typename T>
    void GetComponents(std::vector<T*>& out) const {
        transform_->GetComponents(out);
    }
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        return transform_->GetComponentInChildren<T>(includeInactive);
    }
    template <typename T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        transform_->GetComponentsInChildren(out, includeInactive);
    }
    template <typename T>
    T* GetComponentInParent() const {
        return transform_->GetComponentInParent<T>();
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    /// The first active object with this name, or nullptr. Searches every loaded scene.
    static GameObject* Find(std::string_view name);
    static GameObject* FindWithTag(std::string_view tag);

private:
    friend class Engine;
    friend class Transform;
    friend class Behaviour;
    friend class Scene;

    explicit GameObject(std::string objectName) : name(std::move(objectName)) {}
    static GameObject* Allocate(std::string name);
    void AttachTransform(std::unique_ptr<Transform> transform, Transform* parent);
    void AddComponentInternal(std::unique_ptr<Component> component, unsigned tickFlags);
    void OnParentChanged();
    bool ShouldBeActive() const;
    void Propagate(bool active);
    void MarkActiveTree(std::vector<ObjectId>& switched);
    void UpdateDestroying();
    void RemoveComponent(Component* component);
    /// Whether `index` fell off a list of `what` that a callback shrank mid-walk; logged as an
    /// error, since the walk can no longer promise it reached every entry.
    bool StaleIndex(std::size_t index, std::size_t size, const char* what) const;

    std::vector<std::unique_ptr<Component>> components_;
    Transform* transform_ = nullptr;
    Scene* scene_ = nullptr;  // set on roots only; children belong to their root's scene
    std::size_t storeIndex_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool deferred_ = false;  // built inside a construction scope, activated when it closes
    bool destroying_ = false;
    bool destroyRequested_ = false;  // Destroy was called on this object itself
};

}  // namespace engine
