/*
 * Supplies the pieces from which templates are assembled: a coloured material, a placed shape and
 * a swinging motion for an animator state. Swing returns a factory, and each behaviour it makes
 * moves one child from the state's callbacks. The position is computed afresh from the state's
 * time, so no progress is stored between frames.
 */
#include "scenes/prefab_parts.h"

#include <cmath>
#include <numbers>

#include "engine/anim/animator.h"
#include "engine/anim/animator_state_info.h"
#include "engine/core/game_object.h"

namespace scenes {
namespace {

class SwingBehaviour final : public engine::StateMachineBehaviour {
public:
    SwingBehaviour(std::string path, engine::Vector3 rest, engine::Vector3 reach, float cycles)
        : path_(std::move(path)), rest_(rest), reach_(reach), cycles_(cycles) {}

    void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& state,
                       int) override {
        // One cycle is half a sine wave: with cycles_ at 1 the child is at rest at time 0, at full
        // reach at 0.5 and back at 1. With 2 it peaks at 0.25 and 0.75. The absolute value below
        // makes every swing go out to the same side.
        const float phase = std::sin(std::numbers::pi_v<float> * cycles_ * state.normalizedTime);
        Place(animator, rest_ + reach_ * std::abs(phase));
    }
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo&, int) override {
        // A state can be left in mid-swing, so the child is put back explicitly.
        Place(animator, rest_);
    }

private:
    // The child is found by path on each call, and a missing one is skipped.
    void Place(engine::Animator& animator, const engine::Vector3& position) const {
        if (engine::Transform* child = animator.transform()->Find(path_))
            child->SetLocalPosition(position);
    }

    std::string path_;
    engine::Vector3 rest_;
    engine::Vector3 reach_;
    float cycles_;
};

}  // namespace

// Every call makes a new material, even for a repeated name. To share one between shapes, pass the
// same pointer to several Part calls.
std::shared_ptr<engine::Material> PrefabParts::Paint(const std::string& name,
                                                     const engine::Color& color) {
    auto material = std::make_shared<engine::Material>("Standard", name);
    material->SetColor(color);
    return material;
}

engine::MeshRenderer* PrefabParts::Part(const std::string& name, engine::Transform* parent,
                                        engine::PrimitiveType shape,
                                        const engine::Vector3& position,
                                        const engine::Vector3& scale,
                                        std::shared_ptr<engine::Material> material) {
    engine::GameObject* object = engine::GameObject::Create(name, parent);
    object->transform()->SetLocalPosition(position);
    object->transform()->SetLocalScale(scale);
    auto* renderer = object->AddComponent<engine::MeshRenderer>();
    renderer->primitive = shape;
    renderer->SetSharedMaterial(std::move(material));
    return renderer;
}

}  // namespace scenes

namespace scenes {

engine::StateBehaviourFactory PrefabParts::Swing(std::string path, engine::Vector3 rest,
                                                 engine::Vector3 reach, float cycles) {
    // Captures by copy, since the factory is called after these parameters are gone.
    return [=] { return std::make_unique<SwingBehaviour>(path, rest, reach, cycles); };
}

}  // namespace scenes
