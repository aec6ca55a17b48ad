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

void Behaviour::SetEnabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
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
