/*
 * Defines the fighters' animator controller, whose movements are computed by functions instead of
 * read from clips. Each posed state carries a `FigurePoser`, which passes the state's normalised
 * time and a few facts about the fighter to a pose function and applies the result to the
 * `FighterFigure`. The pose functions keep nothing between frames, so the same input gives the
 * same pose. The transitions here only lead back to a resting state; throws, hits, shocks and
 * deaths have to be started by whoever drives the animator.
 */
#include "scenes/fighter_animation.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <utility>

#include "arena/actors/actor.h"
#include "arena/actors/hero.h"
#include "arena/match/game_manager.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller_def.h"
#include "engine/anim/state_machine_behaviour.h"
#include "engine/core/ref.h"
#include "scenes/fighter_figure.h"

namespace scenes {
namespace {

using namespace engine;

// One full turn in radians: `sin(kTau * t)` completes one swing for each loop of the state.
constexpr float kTau = 2.f * std::numbers::pi_v<float>;

/// What a pose reads besides the state's time.
struct PoseInput {
    // Borrowed for a single call; a pose function must not hold on to it.
    const Animator& animator;
    bool carrying;
    bool dancing;
};

using PoseFunction = FigurePose (*)(float, const PoseInput&);

/// Poses the fighter's figure from the state's normalised time, the animator and the fighter.
class FigurePoser final : public StateMachineBehaviour {
public:
    explicit FigurePoser(PoseFunction pose) : pose_(pose) {}
    // Poses at once on entry, so the figure doesn't show the previous state's pose until the first
    // update.
    void OnStateEnter(Animator& animator, const AnimatorStateInfo& state, int) override {
        Apply(animator, state.normalizedTime);
    }
    void OnStateUpdate(Animator& animator, const AnimatorStateInfo& state, int) override {
        Apply(animator, state.normalizedTime);
    }

private:
    void Apply(Animator& animator, float t) {
        // The lookup runs once, at the first pose, and the flag is set even if nothing is found.
        // The figure and the actor must therefore be in place before the animator enters its first
        // state.
        if (!looked_) {
            looked_ = true;
            figure_ = animator.GetComponentInChildren<FighterFigure>(true);
            actor_ = animator.GetComponent<game::Actor>();
            hero_ = dynamic_cast<game::Hero*>(actor_.Get()) != nullptr;
        }
        FighterFigure* figure = figure_.Get();
        // Without a figure the state still runs its time and transitions; it just poses nothing.
        if (figure == nullptr) return;
        const game::Actor* actor = actor_.Get();
        // A missing actor counts as carrying nothing. `Won()` is asked only for a hero, so other
        // fighters never dance.
        figure->Apply(
            pose_(t, {animator, actor != nullptr && !actor->BackStack.empty(), hero_ && Won()}));
    }
    static bool Won() {
        const game::GameManager* manager = game::GameManager::Singleton();
        return manager != nullptr && manager->GameEnd && manager->Result() == "Win";
    }

    PoseFunction pose_;
    bool looked_ = false;
    bool hero_ = false;
    Ref<FighterFigure> figure_;
    Ref<game::Actor> actor_;
};

AnimatorStateDef Posed(std::string name, float length, bool loop, PoseFunction pose) {
    AnimatorStateDef state = MakeState(std::move(name), length, loop);
    // A factory and not a shared poser: the controller serves many fighters, while a poser
    // remembers the figure and actor of one.
    state.behaviours.push_back([pose] { return std::make_unique<FigurePoser>(pose); });
    return state;
}

// Rises from 0 to 1 at the halfway point and returns to 0. The clamp holds it at 0 once the time
// runs past the end.
float Bump(float t) {
    return std::sin(std::clamp(t, 0.f, 1.f) * std::numbers::pi_v<float>);
}

/// 0 at `from`, 1 at `to`, eased in and out.
float Ease(float t, float from, float to) {
    // `from` and `to` must differ because of the division. With 0 and 0.3, a time of 0.15 gives x
    // = 0.5 and a result of 0.5.
    const float x = std::clamp((t - from) / (to - from), 0.f, 1.f);
    return x * x * (3.f - 2.f * x);
}

/// Arms up over the shoulders, holding the stack on the back.
void Carry(FigurePose& pose, float swing) {
    // `swing` stays between -1 and 1, so the arms move between 146 and 154 degrees, one rising as
    // the other sinks.
    pose.leftArm = {150.f + 4.f * swing, 0.f, 12.f};
    pose.rightArm = {150.f - 4.f * swing, 0.f, 12.f};
}

FigurePose Dance(float t) {
    // One sway takes two loops of the state, 0.9 s at normal speed. This needs a time that keeps
    // counting past 1; wrapped to 0..1, the beat would never turn negative.
    const float beat = std::sin(kTau * t / 2.f);
    FigurePose pose;
    pose.bodyRoll = 10.f * beat;
    pose.lift = 0.12f * std::fabs(beat);
    pose.spine = {0.f, 20.f * beat, 0.f};
    pose.leftArm = {175.f, 0.f, 25.f + 20.f * beat};
    pose.rightArm = {175.f, 0.f, 25.f - 20.f * beat};
    // The legs take turns: a positive beat moves the left to at most -20 degrees, a negative one
    // the right, while the other stays at 0.
    pose.leftLeg = -20.f * std::max(beat, 0.f);
    pose.rightLeg = 20.f * std::min(beat, 0.f);
    return pose;
}

/// Idle sway when standing, a run cycle as "Blend" (or "Run") rises.
FigurePose Locomotion(float t, const PoseInput& input) {
    // The win dance comes first and overrides running and carrying.
    if (input.dancing) return Dance(t);
    // A "Blend" of 3 gives half a run and 6 or more a full one; "Run" forces the full run whatever
    // "Blend" says.
    const float blend = std::clamp(
        std::max(input.animator.GetFloat("Blend") / 6.f, input.animator.GetBool("Run") ? 1.f : 0.f),
        0.f, 1.f);
    const float stride = std::sin(kTau * t);
    // One breath spans four loops and fades out as the run fades in, so the sway is gone at full
    // speed.
    const float breath = (1.f - blend) * std::sin(kTau * t / 4.f);
    FigurePose pose;
    pose.bodyPitch = 10.f * blend;
    pose.lift = 0.1f * blend * std::fabs(stride);
    pose.spine = {2.f * breath, 6.f * blend * stride, 0.f};
    pose.headPitch = -4.f * blend - 2.f * breath;
    pose.leftLeg = -38.f * blend * stride;
    pose.rightLeg = 38.f * blend * stride;
    if (input.carrying) {
        Carry(pose, stride * blend + breath);
    } else {
        // Each arm swings against the leg on its own side, as in a natural run.
        pose.leftArm = {40.f * blend * stride, 0.f, 3.f * breath};
        pose.rightArm = {-40.f * blend * stride, 0.f, 3.f * breath};
    }
    return pose;
}

/// The right arm winds up over the shoulder and throws forward; the body twists into it.
FigurePose Throw(float t, const PoseInput&) {
    // Three phases that follow on from each other: wind-up to 0.3, release to 0.6, settling to the
    // end. Moving one limit means moving its neighbour too.
    const float windUp = Ease(t, 0.f, 0.3f);
    const float release = Ease(t, 0.3f, 0.6f);
    const float settle = Ease(t, 0.6f, 1.f);
    FigurePose pose;
    // The arm reaches 160 degrees at 0.3, whips through to 160 - 230 = -70 at 0.6, then returns to
    // 0.
    pose.rightArm = {(160.f * windUp - 230.f * release) * (1.f - settle), 0.f, 10.f};
    pose.leftArm = {-45.f * (1.f - settle), 0.f, 15.f};
    pose.spine = {(-10.f * windUp + 30.f * release) * (1.f - settle),
                  (-25.f * windUp + 45.f * release) * (1.f - settle), 0.f};
    pose.leftLeg = -20.f * release * (1.f - settle);
    pose.rightLeg = 15.f * release * (1.f - settle);
    return pose;
}

/// A flinch: thrown back, arms flung out.
FigurePose Flinch(float t, float roll) {
    // Strongest at half time and back to zero at the end, so leaving the state causes no jump.
    const float hit = Bump(t);
    FigurePose pose;
    pose.spine = {-25.f * hit, 0.f, roll * hit};
    pose.headPitch = -15.f * hit;
    pose.leftArm = {-30.f * hit, 0.f, 50.f * hit};
    pose.rightArm = {-30.f * hit, 0.f, 50.f * hit};
    return pose;
}

FigurePose Hit1(float t, const PoseInput&) {
    return Flinch(t, 0.f);
}

FigurePose Hit2(float t, const PoseInput&) {
    FigurePose pose = Flinch(t, 20.f);
    pose.bodyPitch = -10.f * Bump(t);
    return pose;
}

FigurePose Electric(float t, const PoseInput&) {
    // 60 radians over the one-second state, about nine and a half shakes.
    const float shake = std::sin(t * 60.f);
    FigurePose pose;
    pose.bodyRoll = 8.f * shake;
    // A single small hop in the first quarter; after that `Bump` is past its end and gives 0.
    pose.lift = 0.05f * Bump(t * 4.f);
    pose.leftArm = {-20.f, 0.f, 70.f + 15.f * shake};
    pose.rightArm = {-20.f, 0.f, 70.f - 15.f * shake};
    pose.leftLeg = 10.f * shake;
    pose.rightLeg = -10.f * shake;
    return pose;
}

/// Topples over backwards, arms out, and stays down.
FigurePose Die(float t, const PoseInput&) {
    // Time can run on past 1 after the fall, and without the limit the body would keep turning.
    // Halfway through, it leans -44 degrees.
    const float fall = std::min(t, 1.f);
    FigurePose pose;
    pose.bodyPitch = -88.f * fall;
    pose.leftArm = {-40.f * fall, 0.f, 70.f * fall};
    pose.rightArm = {-40.f * fall, 0.f, 70.f * fall};
    pose.leftLeg = -15.f * fall;
    return pose;
}

AnimatorLayerDef Layer(std::string name, std::string defaultState) {
    AnimatorLayerDef layer;
    layer.name = std::move(name);
    layer.defaultState = std::move(defaultState);
    return layer;
}

/// The hits, which also play on layer 1, and back to `rest` when done.
void AddHits(AnimatorLayerDef& layer, const std::string& rest) {
    layer.states.push_back(Posed("Hit1", 0.4f, false, Hit1));
    layer.states.push_back(Posed("Hit2", 0.4f, false, Hit2));
    for (const char* hit : {"Hit1", "Hit2"}) {
        AnimatorTransitionDef back = MakeTransition(hit, rest);
        back.hasExitTime = true;
        // 1 means the whole hit has played before the layer goes back to `rest`.
        back.exitTime = 1.f;
        layer.transitions.push_back(back);
    }
}

}  // namespace

std::shared_ptr<const AnimatorController> FighterController() {
    // Built on the first call and then shared by all callers, hence const.
    static const auto controller = [] {
        AnimatorControllerDef def;
        def.name = "Fighter";
        // "Blend" and "Run" must keep the names that `Locomotion` reads.
        def.parameters = {{"Blend", AnimatorParameterType::Float},
                          {"Crouch", AnimatorParameterType::Bool},
                          {"Run", AnimatorParameterType::Bool},
                          {"GetUp", AnimatorParameterType::Trigger}};
        AnimatorLayerDef base = Layer("Base Layer", "Locomotion");
        base.states.push_back(Posed("Locomotion", 0.45f, true, Locomotion));
        base.states.push_back(Posed("Throw", 0.35f, false, Throw));
        base.states.push_back(Posed("Electric", 1.f, false, Electric));
        base.states.push_back(Posed("Die", 0.5f, false, Die));
        AddHits(base, "Locomotion");
        // A revived fighter stands up again.
        AnimatorTransitionDef getUp = MakeTransition("Die", "Locomotion");
        getUp.conditions.push_back({"GetUp"});
        getUp.duration = 0.3f;
        base.transitions.push_back(getUp);
        // "Die" is left out on purpose of this timed return: the fighter stays down until "GetUp"
        // is triggered.
        for (const char* done : {"Throw", "Electric"}) {
            AnimatorTransitionDef back = MakeTransition(done, "Locomotion");
            back.hasExitTime = true;
            back.exitTime = 1.f;
            base.transitions.push_back(back);
        }
        AnimatorLayerDef overlay = Layer("Hits", "Empty");
        // Made without a poser, so that the resting overlay leaves the base layer's pose alone.
        overlay.states.push_back(MakeState("Empty", 1.f, true));
        AddHits(overlay, "Empty");
        // The order sets the layer numbers: the base is 0, the hits overlay 1.
        def.layers = {base, overlay};
        return AnimatorController::Build(def);
    }();
    return controller;
}

}  // namespace scenes
