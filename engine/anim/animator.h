// Animator: plays an AnimatorController's state machine on its GameObject.
//
// Set `controller` (shared, immutable); the animator builds its own parameter values, layer
// states and state behaviour instances from it on first use and again whenever the pointer
// changes (old behaviours are dropped without callbacks). Every enabled animator is advanced by
// the AnimatorSystem in FramePhase::Animators by deltaTime (Normal) or unscaledDeltaTime
// (UnscaledTime) times `speed`. When that step is 0 (speed 0, or time scale 0 in Normal mode) the
// animator is frozen: no time passes, no events, no transitions, no state behaviour calls.
//
// Per layer and frame: state behaviour exits and enters owed since last frame (Play/CrossFade),
// then the playing states advance and fire the clip events they pass (each exactly once, once per
// loop for looping clips, in time order, however long the frame), then OnStateUpdate, then either
// the running transition advances (it is not interrupted) or the first transition that holds
// starts: Any State transitions first (never into the state already playing), then the state's
// own, in definition order. A transition consumes the triggers its conditions use.
//
// Clip events go to the components of this GameObject that registered the event's name (see
// animation_messages.h); an event nobody receives is logged as a warning once per name.
// A missing state, parameter or layer, or a parameter of another type, is a no-op logged with
// Debug::LogWarning naming the object and the call.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animator_controller.h"
#include "engine/anim/animator_state_info.h"
#include "engine/anim/state_machine_behaviour.h"
#include "engine/core/component.h"

namespace engine {

enum class AnimatorUpdateMode { Normal, UnscaledTime };

class Animator : public Behaviour {
public:
    ~Animator() override;

    std::shared_ptr<const AnimatorController> controller;
    /// Multiplies the time step; 0 freezes, negative counts as 0.
    float speed = 1.f;
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;

    /// Stays set until a transition uses it or ResetTrigger.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value);
    void SetFloat(std::string_view name, float value);
    void SetInteger(std::string_view name, int value);
    bool GetBool(std::string_view name) const;
    float GetFloat(std::string_view name) const;
    int GetInteger(std::string_view name) const;

    /// Jumps to `state` at `normalizedTime` (restarting it if it is playing). `layer` -1 picks the
    /// first layer that has the state.
    void Play(std::string_view state, int layer = -1, float normalizedTime = 0.f);
    /// Blends to `state` over `duration` seconds (a running blend snaps to its end first).
    void CrossFade(std::string_view state, float duration, int layer = -1);

    /// The playing state; during a transition, the one being left.
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    /// The state being blended in, or an empty info when not in transition.
    AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const;
    bool IsInTransition(int layer) const;
    int layerCount() const;
    int GetLayerIndex(std::string_view name) const;

    void OnEnable() override;
    void OnDisable() override;

    /// One frame of the state machine (the AnimatorSystem calls it).
    void Advance(float deltaTime, float unscaledDeltaTime);

private:
    friend class AnimatorSystem;
    using Hook = void (StateMachineBehaviour::*)(Animator&, const AnimatorStateInfo&, int);
    using Transition = AnimatorController::Transition;
    using State = AnimatorController::State;

    struct Playing {
        int state = -1;
        float time = 0.f;      // normalised
        bool fresh = true;     // events at `time` itself are still due
        bool entered = false;  // OnStateEnter ran
    };
    struct LayerRuntime {
        Playing current;
        Playing next;
        bool inTransition = false;
        float blendElapsed = 0.f;
        float blendDuration = 0.f;
        unsigned epoch = 0;  // moves on whenever the playing states change
        std::vector<Playing> pendingExits;
    };
    struct Value {
        float f = 0.f;
        int i = 0;
        bool b = false;
    };

    bool Ready() const;
    void Build() const;
    Value* Parameter(std::string_view name, AnimatorParameterType type, const char* call) const;
    int ResolveState(std::string_view name, int layer, int& state, const char* call) const;
    bool ValidLayer(int layer, const char* call) const;
    void Warn(std::string_view what) const;

    void AdvanceLayer(int layer, float step);
    bool AdvancePlaying(int layer, Playing& playing, float step, unsigned epoch);
    bool FireEvents(int layer, const State& state, float from, float to, bool inclusive,
                    unsigned epoch);
    void FireEvent(const State& state, const AnimationEvent& event);
    void Notify(int layer, const Playing& playing, Hook hook);
    bool Enter(int layer, Playing& playing);
    // Uses up the triggers of any-state transitions that hold but may not restart the state.
    const Transition* FindTransition(int layer, float from, float to);
    void ConsumeTriggers(const Transition& transition);
    bool Holds(const Transition& transition, const State& state, float from, float to) const;
    bool ConditionHolds(const AnimatorController::Condition& condition) const;
    void StartTransition(int layer, const Transition& transition);
    void FinishTransition(int layer);
    static void Leave(LayerRuntime& layer, const Playing& playing);
    bool Stopped(int layer, unsigned epoch) const;
    AnimatorStateInfo InfoOf(int layer, const Playing& playing) const;

    mutable std::shared_ptr<const AnimatorController> built_;
    mutable std::vector<Value> values_;
    mutable std::vector<LayerRuntime> layers_;
    // [layer][state] -> this animator's behaviour instances
    mutable std::vector<std::vector<std::vector<std::unique_ptr<StateMachineBehaviour>>>>
        behaviours_;
    std::vector<std::string> warnedEvents_;
    bool advancing_ = false;
    int systemSlot_ = -1;
};

}  // namespace engine
