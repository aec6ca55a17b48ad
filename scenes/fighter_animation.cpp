/*
 * Animates a capsule without keyframes: a posed state carries a function that turns its normalised
 * time and the animator's parameters into pitch, roll and lift. BodyPose writes that result to the
 * "Body" child when the state is entered and updated. FighterController joins the states and their
 * transitions into two layers on its first call and returns the same controller afterwards.
 * Nothing that differs between fighters may be kept in it; pose functions read such values from
 * the Animator they are given.
 */
#include "scenes/fighter_animation.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <utility>

#include "engine/anim/animator.h"
#include "engine/anim/animator_controller_def.h"
#include "engine/anim/state_machine_behaviour.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "scenes/level_builder.h"

namespace scenes {
namespace {

using namespace engine;

struct Pose {
    float pitch = 0.f;  // degrees forward
    float roll = 0.f;
    float lift = 0.f;  // metres up
};

/// Poses the fighter's "Body" child from the state's normalised time and the animator.
class BodyPose final : public StateMachineBehaviour {
public:
    explicit BodyPose(std::function<Pose(float, const Animator&)> pose) : pose_(std::move(pose)) {}
    void OnStateEnter(Animator& animator, const AnimatorStateInfo& state, int) override {
        Apply(animator, state.normalizedTime);
    }
    void OnStateUpdate(Animator& animator, const AnimatorStateInfo& state, int) override {
        Apply(animator, state.normalizedTime);
    }

private:
    void Apply(Animator& animator, float t) const {
        Transform* body = animator.transform()->Find("Body");
        if (body == nullptr) return;
        const Pose pose = pose_(t, animator);
        // A pitch turns the capsule about its feet, not its middle.
        const float half = LevelBuilder::kActorBodyHalfHeight;
        const Quaternion tilt = Quaternion::Euler(pose.pitch, 0.f, pose.roll);
        body->SetLocalRotation(tilt);
        // Replaces the whole local position, so poses do not add up; lift is added after the
        // rotation and stays vertical however far the body leans.
        body->SetLocalPosition(tilt * (Vector3::up * half) + Vector3::up * pose.lift);
    }
    std::function<Pose(float, const Animator&)> pose_;
};

AnimatorStateDef Posed(std::string name, float length, bool loop,
                       std::function<Pose(float, const Animator&)> pose) {
    AnimatorStateDef state = MakeState(std::move(name), length, loop);
    // The factory copies the function into a new BodyPose on each call, so no behaviour is shared.
    state.behaviours.push_back([pose] { return std::make_unique<BodyPose>(pose); });
    return state;
}

// Half a sine wave: 0 at t = 0, 1 at 0.5 and about 0 again at 1. The clamp holds the rest pose if
// time runs past the end.
float Bump(float t) {
    return std::sin(std::clamp(t, 0.f, 1.f) * 3.14159265f);
}

Pose Locomotion(float t, const Animator& animator) {
    // A Blend of 3 gives 0.5, so a 6 degree lean and bobs of up to 0.06; Run lifts the factor to
    // at least 1.
    const float blend =
        std::max(animator.GetFloat("Blend") / 6.f, animator.GetBool("Run") ? 1.f : 0.f);
    // Keeps the fraction of a looping time, so 2.25 becomes 0.25; the absolute sine then peaks
    // twice a cycle, at 0.25 and 0.75.
    const float cycle = t - std::floor(t);
    return {12.f * blend, 0.f, 0.12f * blend * std::fabs(std::sin(cycle * 6.2831853f))};
}

AnimatorLayerDef Layer(std::string name, std::string defaultState) {
    AnimatorLayerDef layer;
    layer.name = std::move(name);
    layer.defaultState = std::move(defaultState);
    return layer;
}

/// The hits, which also play on layer 1, and back to `rest` when done.
void AddHits(AnimatorLayerDef& layer, const std::string& rest) {
    layer.states.push_back(Posed("Hit1", 0.4f, false, [](float t, const Animator&) {
        return Pose{-25.f * Bump(t), 0.f, 0.f};
    }));
    layer.states.push_back(Posed("Hit2", 0.4f, false, [](float t, const Animator&) {
        return Pose{-15.f * Bump(t), 20.f * Bump(t), 0.f};
    }));
    for (const char* hit : {"Hit1", "Hit2"}) {
        AnimatorTransitionDef back = MakeTransition(hit, rest);
        // No condition is added, so a hit returns once it has played to its end.
        back.hasExitTime = true;
        back.exitTime = 1.f;
        layer.transitions.push_back(back);
    }
}

}  // namespace

std::shared_ptr<const AnimatorController> FighterController() {
    static const auto controller = [] {
        AnimatorControllerDef def;
        def.name = "Fighter";
        def.parameters = {{"Blend", AnimatorParameterType::Float},
                          {"Crouch", AnimatorParameterType::Bool},
                          {"Run", AnimatorParameterType::Bool},
                          {"GetUp", AnimatorParameterType::Trigger}};
        AnimatorLayerDef base = Layer("Base Layer", "Locomotion");
        base.states.push_back(Posed("Locomotion", 0.45f, true, Locomotion));
        base.states.push_back(Posed("Throw", 0.35f, false, [](float t, const Animator&) {
            return Pose{35.f * Bump(t), 0.f, 0.f};
        }));
        base.states.push_back(Posed("Electric", 1.f, false, [](float t, const Animator&) {
            // The roll swings about nine and a half times, while the hop is over by t = 0.25
            // because Bump clamps t * 4.
            return Pose{0.f, 8.f * std::sin(t * 60.f), 0.05f * Bump(t * 4.f)};
        }));
        // Topples over and stays down.
        base.states.push_back(Posed("Die", 0.5f, false, [](float t, const Animator&) {
            // Reaches -88 degrees at t = 1 and holds there; Die gets no exit time and waits for
            // GetUp.
            return Pose{-88.f * std::min(t, 1.f), 0.f, 0.f};
        }));
        AddHits(base, "Locomotion");
        // A revived fighter stands up again.
        AnimatorTransitionDef getUp = MakeTransition("Die", "Locomotion");
        getUp.conditions.push_back({"GetUp"});
        getUp.duration = 0.3f;
        base.transitions.push_back(getUp);
        for (const char* done : {"Throw", "Electric"}) {
            AnimatorTransitionDef back = MakeTransition(done, "Locomotion");
            back.hasExitTime = true;
            back.exitTime = 1.f;
            base.transitions.push_back(back);
        }
        AnimatorLayerDef overlay = Layer("Hits", "Empty");
        // Has no BodyPose, so while layer 1 rests it leaves the body to the base layer.
        overlay.states.push_back(MakeState("Empty", 1.f, true));
        AddHits(overlay, "Empty");
        // The order sets the layer indices: base is 0, the hits overlay 1.
        def.layers = {base, overlay};
        return AnimatorController::Build(def);
    }();
    return controller;
}

}  // namespace scenes
