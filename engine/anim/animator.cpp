/*
 * Steps a layered state machine through time and calls user code as states and clip events are
 * passed. Play and CrossFade only swap states; the enter and exit callbacks they owe wait for the
 * next step. Each step walks the layers in order: owed callbacks, time and events, updates, then
 * either the running blend or a search for a transition. The runtime vectors share the
 * controller's indices and are built on demand, and a per-layer counter tells a walk that a
 * callback changed the states under it.
 */
#include "engine/anim/animator.h"

#include <algorithm>
#include <cmath>
#include <variant>

#include "engine/anim/animator_system.h"
#include "engine/core/game_object.h"
#include "engine/core/guard.h"
#include "engine/core/log.h"
#include "engine/math/mathf.h"

namespace engine {
namespace {

// A looping clip far shorter than the frame fires its events for at most this many loops per
// update; past that the clip jumps ahead.
constexpr int kMaxLoopsPerUpdate = 64;

const char* TypeName(AnimatorParameterType type) {
    switch (type) {
        case AnimatorParameterType::Float:
            return "a float";
        case AnimatorParameterType::Int:
            return "an int";
        case AnimatorParameterType::Bool:
            return "a bool";
        case AnimatorParameterType::Trigger:
            return "a trigger";
    }
    return "unknown";
}

}  // namespace

Animator::~Animator() {
    // A negative slot means there is nothing to remove, and the engine or the service may already
    // be gone when this object dies.
    if (systemSlot_ < 0 || !Engine::HasInstance()) return;
    if (auto* system = Engine::Instance().FindService<AnimatorSystem>()) system->Remove(*this);
}

void Animator::OnEnable() {
    AnimatorSystem::Get().Add(*this);
}

void Animator::OnDisable() {
    AnimatorSystem::Get().Remove(*this);
}

// --- runtime state ------------------------------------------------------------------------------

bool Animator::Ready() const {
    // A controller swapped in by a callback waits until the advance ends, because a rebuild would
    // free the layers and behaviours being walked. Until then queries still answer from the old
    // one.
    if (controller != built_ && !advancing_) Build();
    return built_ != nullptr;
}

void Animator::Build() const {
    // Set before the null test, so clearing `controller` also empties the runtime, and later calls
    // see equal pointers and do not build again.
    built_ = controller;
    values_.clear();
    layers_.clear();
    behaviours_.clear();
    if (!built_) return;
    for (const AnimatorParameterDef& parameter : built_->parameters())
        values_.push_back({parameter.defaultFloat, parameter.defaultInt, parameter.defaultBool});
    for (const AnimatorController::Layer& layer : built_->layers()) {
        layers_.push_back({});
        // The other fields keep their defaults, so the first advance runs OnStateEnter and fires
        // events at time 0.
        layers_.back().current.state = layer.defaultState;
        auto& perState = behaviours_.emplace_back(layer.states.size());
        for (std::size_t s = 0; s < layer.states.size(); ++s)
            for (const StateBehaviourFactory& make : layer.states[s].behaviours)
                if (auto behaviour = make()) perState[s].push_back(std::move(behaviour));
    }
}

void Animator::Warn(std::string_view what) const {
    Debug::LogWarning(fmt::format("Animator on '{}': {}", name(), what));
}

// Checks controller, name and type in that order, warning with the caller's name at the first
// failure. The pointer leads into `values_` and holds only until the next Build, so callers use it
// at once and do not keep it.
Animator::Value* Animator::Parameter(std::string_view name, AnimatorParameterType type,
                                     const char* call) const {
    if (!Ready()) {
        Warn(fmt::format("{}(\"{}\") without a controller; set `controller` first.", call, name));
        return nullptr;
    }
    const int index = built_->FindParameter(name);
    if (index < 0) {
        Warn(fmt::format("{}: the controller has no parameter '{}'.", call, name));
        return nullptr;
    }
    const AnimatorParameterType actual = built_->parameters()[index].type;
    if (actual != type) {
        Warn(fmt::format("{}: parameter '{}' is {}, not {}.", call, name, TypeName(actual),
                         TypeName(type)));
        return nullptr;
    }
    return &values_[index];
}

bool Animator::ValidLayer(int layer, const char* call) const {
    if (!Ready()) {
        Warn(fmt::format("{} without a controller; set `controller` first.", call));
        return false;
    }
    if (layer >= 0 && layer < layerCount()) return true;
    Warn(fmt::format("{}: there is no layer {} (the controller has {}).", call, layer,
                     layerCount()));
    return false;
}

// Returns the layer and writes the state's index to `state`, or warns and returns -1. A negative
// `layer` searches from layer 0 up. Callers start `state` at -1.
int Animator::ResolveState(std::string_view name, int layer, int& state, const char* call) const {
    if (layer >= 0) {
        if (!ValidLayer(layer, call)) return -1;
        state = built_->FindState(layer, name);
    } else if (Ready()) {
        for (layer = 0; layer < layerCount(); ++layer)
            if ((state = built_->FindState(layer, name)) >= 0) break;
    }
    // A search that found nothing ends with `layer` equal to the layer count, which this test
    // catches along with a named layer that lacks the state.
    if (!built_ || layer >= layerCount() || state < 0) {
        Warn(fmt::format("{}: there is no state '{}'.", call, name));
        return -1;
    }
    return layer;
}

// --- parameters ---------------------------------------------------------------------------------

void Animator::SetTrigger(std::string_view name) {
    if (Value* value = Parameter(name, AnimatorParameterType::Trigger, "SetTrigger"))
        value->b = true;
}
void Animator::ResetTrigger(std::string_view name) {
    if (Value* value = Parameter(name, AnimatorParameterType::Trigger, "ResetTrigger"))
        value->b = false;
}
void Animator::SetBool(std::string_view name, bool value) {
    if (Value* slot = Parameter(name, AnimatorParameterType::Bool, "SetBool")) slot->b = value;
}
void Animator::SetFloat(std::string_view name, float value) {
    if (Value* slot = Parameter(name, AnimatorParameterType::Float, "SetFloat")) slot->f = value;
}
void Animator::SetInteger(std::string_view name, int value) {
    if (Value* slot = Parameter(name, AnimatorParameterType::Int, "SetInteger")) slot->i = value;
}
bool Animator::GetBool(std::string_view name) const {
    const Value* value = Parameter(name, AnimatorParameterType::Bool, "GetBool");
    return value && value->b;
}
float Animator::GetFloat(std::string_view name) const {
    const Value* value = Parameter(name, AnimatorParameterType::Float, "GetFloat");
    return value ? value->f : 0.f;
}
int Animator::GetInteger(std::string_view name) const {
    const Value* value = Parameter(name, AnimatorParameterType::Int, "GetInteger");
    return value ? value->i : 0;
}

// --- playback control ---------------------------------------------------------------------------

void Animator::Leave(LayerRuntime& layer, const Playing& playing) {
    // A state replaced before its OnStateEnter ran owes no OnStateExit, which keeps the two calls
    // paired. The copy is needed because the caller overwrites the slot next.
    if (playing.entered) layer.pendingExits.push_back(playing);
}

void Animator::Play(std::string_view state, int layer, float normalizedTime) {
    int index = -1;
    layer = ResolveState(state, layer, index, "Play");
    if (layer < 0) return;
    LayerRuntime& runtime = layers_[layer];
    Leave(runtime, runtime.current);
    if (runtime.inTransition) Leave(runtime, runtime.next);
    // Fresh and not yet entered: a start at 0.5 still fires an event at exactly 0.5 but none
    // before it, and OnStateEnter follows on the next advance.
    runtime.current = {index, Mathf::Max(0.f, normalizedTime), true, false};
    runtime.next = {};
    runtime.inTransition = false;
    // A counter is used because comparing state indices would miss a restart of the state already
    // playing.
    ++runtime.epoch;
}

void Animator::CrossFade(std::string_view state, float duration, int layer) {
    if (duration <= 0.f) return Play(state, layer);
    int index = -1;
    layer = ResolveState(state, layer, index, "CrossFade");
    if (layer < 0) return;
    LayerRuntime& runtime = layers_[layer];
    // With A blending into B, a fade to C queues A's exit and makes B current with its time and
    // entered flag intact. Without a running blend the current state stays and gets its exit when
    // the new blend finishes.
    if (runtime.inTransition) {
        Leave(runtime, runtime.current);
        runtime.current = runtime.next;
    }
    runtime.next = {index, 0.f, true, false};
    runtime.inTransition = true;
    runtime.blendElapsed = 0.f;
    runtime.blendDuration = duration;
    ++runtime.epoch;
}

// --- queries ------------------------------------------------------------------------------------

AnimatorStateInfo Animator::InfoOf(int layer, const Playing& playing) const {
    // Index -1 marks an empty slot, such as `next` outside a transition.
    if (playing.state < 0) return {};
    const State& state = built_->layers()[layer].states[playing.state];
    return {state.name, playing.time, state.length, state.speed, state.loop};
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    if (!ValidLayer(layer, "GetCurrentAnimatorStateInfo")) return {};
    return InfoOf(layer, layers_[layer].current);
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const {
    if (!ValidLayer(layer, "GetNextAnimatorStateInfo")) return {};
    const LayerRuntime& runtime = layers_[layer];
    return runtime.inTransition ? InfoOf(layer, runtime.next) : AnimatorStateInfo{};
}

bool Animator::IsInTransition(int layer) const {
    return ValidLayer(layer, "IsInTransition") && layers_[layer].inTransition;
}

int Animator::layerCount() const {
    return Ready() ? static_cast<int>(layers_.size()) : 0;
}

int Animator::GetLayerIndex(std::string_view name) const {
    return Ready() ? built_->FindLayer(name) : -1;
}

// --- the frame ----------------------------------------------------------------------------------
// User code (events, state behaviours) may disable this animator, swap its controller or play
// another state at any callback. The runtime is not rebuilt while advancing, and after each
// callback the walk stops if the animator stopped or the layer's states changed (`epoch`).

void Animator::Advance(float deltaTime, float unscaledDeltaTime) {
    if (!Ready()) return;
    const float frame =
        updateMode == AnimatorUpdateMode::UnscaledTime ? unscaledDeltaTime : deltaTime;
    const float step = frame * Mathf::Max(0.f, speed);
    // Returning here leaves owed enters and exits queued, so a frozen animator delivers them once
    // time moves again.
    if (step <= 0.f) return;
    const std::shared_ptr<const AnimatorController> keep = built_;  // alive through callbacks
    // From here to the reset below, Ready does not rebuild, so references into `layers_` and
    // `behaviours_` stay valid across callbacks.
    advancing_ = true;
    for (int layer = 0; layer < static_cast<int>(layers_.size()); ++layer) {
        AdvanceLayer(layer, step);
        if (!isActiveAndEnabled() || controller != built_) break;
    }
    advancing_ = false;
}

// Callers take `epoch` before running user code and ask here afterwards. On true they must leave
// the layer alone for this frame, as their view of the playing states is out of date.
bool Animator::Stopped(int layer, unsigned epoch) const {
    return !isActiveAndEnabled() || controller != built_ || layers_[layer].epoch != epoch;
}

void Animator::AdvanceLayer(int layer, float step) {
    LayerRuntime& runtime = layers_[layer];
    // OnStateExit may call Play and append to this list. Indexing with a fresh size check handles
    // the new entries in the same pass, and the copy survives a reallocation.
    for (std::size_t i = 0; i < runtime.pendingExits.size(); ++i) {
        const Playing leaving = runtime.pendingExits[i];  // the list may grow meanwhile
        Notify(layer, leaving, &StateMachineBehaviour::OnStateExit);
    }
    runtime.pendingExits.clear();
    // Exits owed by Play or CrossFade run before this enter. If the callback stops the walk, the
    // rest of the layer's work is left for the next advance.
    if (!Enter(layer, runtime.current)) return;
    if (runtime.inTransition && !Enter(layer, runtime.next)) return;

    const unsigned epoch = runtime.epoch;
    // Read before the time moves: exit times are tested against the whole span covered this frame.
    const float from = runtime.current.time;
    if (!AdvancePlaying(layer, runtime.current, step, epoch)) return;
    if (runtime.inTransition && !AdvancePlaying(layer, runtime.next, step, epoch)) return;
    Notify(layer, runtime.current, &StateMachineBehaviour::OnStateUpdate);
    if (Stopped(layer, epoch)) return;
    if (runtime.inTransition) {
        Notify(layer, runtime.next, &StateMachineBehaviour::OnStateUpdate);
        if (Stopped(layer, epoch)) return;
        // Blend time counts in animator seconds, untouched by the states' own speeds. With a
        // duration of 0.25 and steps of 0.1 the blend ends on the third step.
        runtime.blendElapsed += step;
        if (runtime.blendElapsed >= runtime.blendDuration) FinishTransition(layer);
        // Leaving here even after a blend finished means the new state's transitions are first
        // tried on the next advance.
        return;
    }
    if (const Transition* transition = FindTransition(layer, from, runtime.current.time))
        StartTransition(layer, *transition);
}

bool Animator::Enter(int layer, Playing& playing) {
    if (playing.entered) return true;
    const unsigned epoch = layers_[layer].epoch;
    // Marked before the callback, so a Play from inside OnStateEnter finds the state entered and
    // queues its exit.
    playing.entered = true;
    Notify(layer, playing, &StateMachineBehaviour::OnStateEnter);
    return !Stopped(layer, epoch);
}

// Moves one state's normalised time and fires what it passed; returns false when a handler stopped
// the walk. A 2 second clip at speed 1 gains 0.25 from a 0.5 second step. Time is not wrapped, so
// 2.3 is a looping clip in its third loop.
bool Animator::AdvancePlaying(int layer, Playing& playing, float step, unsigned epoch) {
    const State& state = built_->layers()[layer].states[playing.state];
    const float from = playing.time;
    const bool inclusive = playing.fresh;
    playing.time = state.length > 0.f ? from + step * state.speed / state.length : 1.f;
    // Cleared before the events fire. A handler may call Play, which writes a new fresh state into
    // this same slot, and clearing the flag later would lose that state's events at its start
    // time.
    playing.fresh = false;
    return FireEvents(layer, state, from, playing.time, inclusive, epoch);
}

// Fires events in the span after `from` up to and including `to`; `inclusive` adds `from` itself
// for a state that has just started. Sharing one edge between frames this way avoids both gaps and
// repeats.
bool Animator::FireEvents(int layer, const State& state, float from, float to, bool inclusive,
                          unsigned epoch) {
    if (state.events.empty()) return true;
    // A finished clip's time keeps growing. Clamped, a frame from 0.9 to 1.4 still fires an event
    // at 1, and the next one covers 1 to 1, which is empty.
    if (!state.loop) {
        from = Mathf::Min(from, 1.f);
        to = Mathf::Min(to, 1.f);
    }
    const int first = static_cast<int>(std::floor(from));
    const int last = state.loop
                         ? Mathf::Min(static_cast<int>(std::floor(to)), first + kMaxLoopsPerUpdate)
                         : first;
    for (int loop = first; loop <= last; ++loop) {
        for (const AnimationEvent& event : state.events) {
            // Looping from 0.9 to 2.2 with an event at 0.1 tries 0.1, 1.1 and 2.1; the first lies
            // before the span and the other two fire.
            const float at = static_cast<float>(loop) + event.time;
            if (at > to) break;  // sorted by time
            if (inclusive ? at < from : at <= from) continue;
            FireEvent(state, event);
            if (Stopped(layer, epoch)) return false;
        }
    }
    return true;
}

void Animator::FireEvent(const State& state, const AnimationEvent& event) {
    AnimationEventArgs args;
    args.functionName = event.functionName;
    args.stateName = state.name;
    // At most one of these matches, as the variant holds one alternative; the other arguments keep
    // their defaults.
    if (const int* value = std::get_if<int>(&event.parameter)) args.intParameter = *value;
    if (const float* value = std::get_if<float>(&event.parameter)) args.floatParameter = *value;
    if (const auto* value = std::get_if<std::string>(&event.parameter))
        args.stringParameter = *value;
    if (AnimatorSystem::Get().Messages().Dispatch(*gameObject(), args) > 0) return;
    // The list of names outlives a controller change, so a name already warned about stays quiet
    // under the next controller too.
    if (std::find(warnedEvents_.begin(), warnedEvents_.end(), event.functionName) !=
        warnedEvents_.end())
        return;
    warnedEvents_.push_back(event.functionName);
    Warn(
        fmt::format("clip event '{}' of state '{}' has no receiver; register one with "
                    "RegisterMessage(component, \"{}\", handler).",
                    event.functionName, state.name, event.functionName));
}

void Animator::Notify(int layer, const Playing& playing, Hook hook) {
    // The list and the info are fixed before the first call. If a behaviour switches state, the
    // remaining ones still get this callback for the state it was meant for.
    auto& behaviours = behaviours_[layer][playing.state];
    if (behaviours.empty()) return;
    const AnimatorStateInfo info = InfoOf(layer, playing);
    for (auto& behaviour : behaviours)
        Guarded(*this, [&] { ((*behaviour).*hook)(*this, info, layer); });
}

// --- transitions --------------------------------------------------------------------------------

const Animator::Transition* Animator::FindTransition(int layer, float from, float to) {
    const AnimatorController::Layer& definition = built_->layers()[layer];
    const int current = layers_[layer].current.state;
    const State& state = definition.states[current];
    for (const Transition& transition : definition.anyState) {
        if (!Holds(transition, state, from, to)) continue;
        if (transition.to != current || transition.canTransitionToSelf) return &transition;
        // The search goes on after this, and transitions tried later in it already see these
        // triggers cleared.
        ConsumeTriggers(transition);  // a hit that may not restart the state must not linger
    }
    for (const Transition& transition : state.transitions)
        if (Holds(transition, state, from, to)) return &transition;
    return nullptr;
}

bool Animator::Holds(const Transition& transition, const State& state, float from, float to) const {
    for (const AnimatorController::Condition& condition : transition.conditions)
        if (!ConditionHolds(condition)) return false;
    if (!transition.hasExitTime) return true;
    const float exit = transition.exitTime;
    // With exit time 0.75, a looping state holds on the frame from 0.7 to 0.8, not from 0.8 to
    // 0.9, and again from 1.7 to 1.8. If the conditions fail on the crossing frame, it must wait a
    // whole loop. A clip that does not loop keeps holding once past the exit time.
    if (to < exit) return false;
    // A looping state passes its exit time once per loop; one that stops holds it.
    return !state.loop || std::floor(to - exit) > std::floor(from - exit);
}

bool Animator::ConditionHolds(const AnimatorController::Condition& condition) const {
    const Value& value = values_[condition.parameter];
    const bool isInt = built_->parameters()[condition.parameter].type == AnimatorParameterType::Int;
    // Ordering tests compare as floats, so an int of 3 is greater than a threshold of 2.5. The
    // equality tests below round the threshold instead and compare ints.
    const float number = isInt ? static_cast<float>(value.i) : value.f;
    switch (condition.mode) {
        case AnimatorConditionMode::If:
            return value.b;
        case AnimatorConditionMode::IfNot:
            return !value.b;
        case AnimatorConditionMode::Greater:
            return number > condition.threshold;
        case AnimatorConditionMode::Less:
            return number < condition.threshold;
        case AnimatorConditionMode::Equals:
            return value.i == Mathf::RoundToInt(condition.threshold);
        case AnimatorConditionMode::NotEqual:
            return value.i != Mathf::RoundToInt(condition.threshold);
    }
    return false;
}

// Clears the triggers named in the conditions and leaves bools set. Parameters are shared by the
// layers, so a trigger used up by one layer is gone for those walked after it in the same frame.
void Animator::ConsumeTriggers(const Transition& transition) {
    for (const AnimatorController::Condition& condition : transition.conditions)
        if (built_->parameters()[condition.parameter].type == AnimatorParameterType::Trigger)
            values_[condition.parameter].b = false;
}

void Animator::StartTransition(int layer, const Transition& transition) {
    // Done before OnStateEnter, so a trigger set inside that callback survives for a later
    // transition.
    ConsumeTriggers(transition);
    LayerRuntime& runtime = layers_[layer];
    runtime.next = {transition.to, 0.f, true, false};
    runtime.inTransition = true;
    runtime.blendElapsed = 0.f;
    runtime.blendDuration = transition.duration;
    // Must precede Enter, which records the counter and would otherwise take this change for one
    // made by the callback.
    ++runtime.epoch;
    if (!Enter(layer, runtime.next)) return;
    // An instant transition runs the new state's enter before the old state's exit, the reverse of
    // Play. If the enter callback disabled the animator, the open blend of length 0 ends on its
    // next advance.
    if (transition.duration <= 0.f) FinishTransition(layer);
}

void Animator::FinishTransition(int layer) {
    LayerRuntime& runtime = layers_[layer];
    const Playing leaving = runtime.current;
    // The incoming state keeps the time it reached during the blend.
    runtime.current = runtime.next;
    runtime.next = {};
    runtime.inTransition = false;
    ++runtime.epoch;
    // Called last, with the slots settled, so an OnStateExit that calls Play acts on the new
    // current state and nothing here overwrites its choice.
    if (leaving.entered) Notify(layer, leaving, &StateMachineBehaviour::OnStateExit);
}

}  // namespace engine
