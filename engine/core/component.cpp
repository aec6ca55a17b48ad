/*
 * Answers identity queries from the owning object and provides the one walker behind the typed
 * lookup templates. A visitor's true result travels up through VisitOwn and VisitSubtree and ends
 * the walk. Behaviour changes its enabled flag here and tells the engine when that matters.
 */
#include "engine/core/component.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"

namespace engine {

Transform* Component::transform() const {
    return gameObject_->transform();
}
const std::string& Component::name() const {
    return gameObject_->name;
}
const std::string& Component::tag() const {
    return gameObject_->tag;
}
bool Component::CompareTag(std::string_view value) const {
    return gameObject_->CompareTag(value);
}

void Component::VisitComponents(LookupScope scope, bool includeInactive, Visitor visit,
                                void* context) const {
    switch (scope) {
        case LookupScope::Self:
            VisitOwn(*gameObject_, visit, context);
            break;
        case LookupScope::Children:
            VisitSubtree(*gameObject_, includeInactive, visit, context);
            break;
        case LookupScope::Parents:
            // Starts at this component's own object, so a match there wins over any ancestor's.
            // The inactive setting is not consulted on this path.
            for (Transform* node = transform(); node != nullptr; node = node->parent())
                if (VisitOwn(*node->gameObject(), visit, context)) return;
            break;
    }
}

bool Component::VisitOwn(const GameObject& object, Visitor visit, void* context) {
    for (const auto& component : object.components())
        if (visit(context, *component)) return true;
    return false;
}

bool Component::VisitSubtree(const GameObject& object, bool includeInactive, Visitor visit,
                             void* context) {
    // Skips the whole branch, and applies to the starting object too: a lookup from an inactive
    // object finds nothing unless inactive ones are included.
    if (!includeInactive && !object.activeInHierarchy()) return false;
    if (VisitOwn(object, visit, context)) return true;
    for (Transform* child : object.transform()->children())
        if (VisitSubtree(*child->gameObject(), includeInactive, visit, context)) return true;
    return false;
}

void Behaviour::SetEnabled(bool value) {
    if (enabled_ == value) return;
    // Set before the engine is told, so isActiveAndEnabled already gives the new answer during
    // that call.
    enabled_ = value;
    // On an inactive object only the flag changes, with no call to the engine.
    if (gameObject()->activeInHierarchy()) {
        if (value)
            Engine::Instance().OnBehaviourEnabled(*this);
        else
            Engine::Instance().OnBehaviourDisabled(*this);
    }
}

bool Behaviour::isActiveAndEnabled() const {
    return enabled_ && gameObject()->activeInHierarchy();
}

}  // namespace engine
