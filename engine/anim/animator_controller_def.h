// The definition of an animator controller: plain data with defaults, written by scene builders
// and turned into an immutable AnimatorController by `AnimatorController::Build`, which keeps no
// reference to it.
//
//   parameters   bool, float, int or trigger, each with a default
//   layers       name, default state (the first state when empty), weight
//   states       clip length in seconds, loop, speed, clip events, state behaviour factories
//   transitions  from a named state or from any state, to a named state; all conditions must hold;
//                with `hasExitTime` also the source must pass `exitTime` (normalised; a looping
//                source passes it once per loop); `duration` is the blend in seconds. A transition
//                needs a condition or an exit time. An any-state transition to the state already
//                playing restarts it unless `canTransitionToSelf` is off; then its triggers are
//                used up all the same, so they cannot fire it later.
#pragma once

#include <string>
#include <vector>

#include "engine/anim/animation_event.h"
#include "engine/anim/state_machine_behaviour.h"

namespace engine {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameterDef {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Float;
    float defaultFloat = 0.f;
    int defaultInt = 0;
    bool defaultBool = false;
};

enum class AnimatorConditionMode {
    If,        // bool or trigger is set
    IfNot,     // bool is not set
    Greater,   // float or int above the threshold
    Less,      // float or int below the threshold
    Equals,    // int equal to the threshold
    NotEqual,  // int different from the threshold
};

struct AnimatorConditionDef {
    std::string parameter;
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0.f;
};

struct AnimatorTransitionDef {
    std::string from;  // ignored when fromAnyState
    bool fromAnyState = false;
    std::string to;
    std::vector<AnimatorConditionDef> conditions;
    bool hasExitTime = false;
    float exitTime = 1.f;
    float duration = 0.f;             // seconds
    bool canTransitionToSelf = true;  // any-state transitions only
};

struct AnimatorStateDef {
    std::string name;
    float length = 1.f;  // seconds; 0 or less plays as an instant clip that does not loop
    bool loop = false;
    float speed = 1.f;  // negative counts as 0
    std::vector<AnimationEvent> events;
    std::vector<StateBehaviourFactory> behaviours;
};

struct AnimatorLayerDef {
    std::string name = "Base Layer";
    std::string defaultState;
    float weight = 1.f;
    std::vector<AnimatorStateDef> states;
    std::vector<AnimatorTransitionDef> transitions;
};

/// Shorthands for scene builders.
inline AnimatorStateDef MakeState(std::string name, float length, bool loop = false) {
    AnimatorStateDef state;
    state.name = std::move(name);
    state.length = length;
    state.loop = loop;
    return state;
}

inline AnimatorTransitionDef MakeTransition(std::string from, std::string to) {
    AnimatorTransitionDef transition;
    transition.from = std::move(from);
    transition.to = std::move(to);
    return transition;
}

struct AnimatorControllerDef {
    std::string name;
    std::vector<AnimatorParameterDef> parameters;
    std::vector<AnimatorLayerDef> layers;
};

}  // namespace engine
