/*
 * Copies a controller definition into index-linked tables, so that transitions and conditions
 * refer to states and parameters by position instead of by name. Build fills the controller in
 * dependency order: name, parameters, then layers, and within a layer the states before the
 * transitions that point at them. A part that fails a check is logged and dropped or given a
 * fallback while the rest is still built, so Build returns a controller even for a faulty
 * definition. The Find methods share the same first-match lookup used while building.
 */
#include "engine/anim/animator_controller.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/math/mathf.h"

namespace engine {
namespace {

// The first match wins, so with duplicate names the later entry can't be reached by name.
template <typename T>
int IndexOf(const std::vector<T>& items, std::string_view name) {
    const auto found = std::find_if(items.begin(), items.end(),
                                    [name](const T& item) { return item.name == name; });
    return found == items.end() ? -1 : static_cast<int>(found - items.begin());
}

// A trigger can only be tested for being set, and a float only by Greater or Less, never for
// equality.
bool FitsType(AnimatorConditionMode mode, AnimatorParameterType type) {
    switch (mode) {
        case AnimatorConditionMode::If:
            return type == AnimatorParameterType::Bool || type == AnimatorParameterType::Trigger;
        case AnimatorConditionMode::IfNot:
            return type == AnimatorParameterType::Bool;
        case AnimatorConditionMode::Greater:
        case AnimatorConditionMode::Less:
            return type == AnimatorParameterType::Float || type == AnimatorParameterType::Int;
        case AnimatorConditionMode::Equals:
        case AnimatorConditionMode::NotEqual:
            return type == AnimatorParameterType::Int;
    }
    return false;
}

}  // namespace

std::shared_ptr<const AnimatorController> AnimatorController::Build(
    const AnimatorControllerDef& def) {
    // The constructor is private, which rules out std::make_shared. The pointer is non-const only
    // while the tables are filled.
    std::shared_ptr<AnimatorController> controller(new AnimatorController());
    controller->name_ = def.name;
    controller->parameters_ = def.parameters;
    for (const AnimatorLayerDef& layer : def.layers) controller->AddLayer(layer);
    return controller;
}

void AnimatorController::Error(std::string_view what) const {
    Debug::LogError(fmt::format("AnimatorController '{}': {}", name_, what));
}

// A skipped layer takes no index: with layers A, B (no states) and C, C ends up at index 1.
void AnimatorController::AddLayer(const AnimatorLayerDef& def) {
    if (def.states.empty()) {
        Error(fmt::format("layer '{}' has no states and is left out.", def.name));
        return;
    }
    Layer& layer = layers_.emplace_back();
    layer.name = def.name;
    layer.weight = def.weight;
    for (const AnimatorStateDef& state : def.states) {
        State& built = layer.states.emplace_back(State{state.name,
                                                       state.length,
                                                       state.loop,
                                                       Mathf::Max(0.f, state.speed),
                                                       state.events,
                                                       state.behaviours,
                                                       {}});
        // Only the loop flag changes here; a zero or negative length is stored as given.
        if (built.length <= 0.f) built.loop = false;
        // Stable, so events at equal times keep their definition order: times 0.5, 0.2, 0.5 become
        // 0.2, then the first 0.5, then the second.
        std::stable_sort(
            built.events.begin(), built.events.end(),
            [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    }
    // With states Idle and Run, "Run" gives 1, an empty name gives 0, and an unknown name gives
    // -1, which is logged and replaced by 0.
    layer.defaultState = def.defaultState.empty() ? 0 : IndexOf(layer.states, def.defaultState);
    if (layer.defaultState < 0) {
        Error(fmt::format("layer '{}' has no default state '{}'; it starts in '{}'.", def.name,
                          def.defaultState, layer.states.front().name));
        layer.defaultState = 0;
    }
    for (const AnimatorTransitionDef& transition : def.transitions)
        AddTransition(layer, transition);
}

void AnimatorController::AddTransition(Layer& layer, const AnimatorTransitionDef& def) {
    const std::string label =
        fmt::format("transition {} -> {} in layer '{}'", def.fromAnyState ? "Any State" : def.from,
                    def.to, layer.name);
    if (def.conditions.empty() && !def.hasExitTime) {
        Error(label +
              " has no condition and no exit time, so it would fire at once; it is "
              "ignored. Give it a condition or an exit time.");
        return;
    }
    const int from = def.fromAnyState ? -1 : IndexOf(layer.states, def.from);
    const int to = IndexOf(layer.states, def.to);
    // Any State also has -1 as its source, so a negative `from` is an error only for a named
    // source.
    if ((!def.fromAnyState && from < 0) || to < 0) {
        Error(label + " names a state the layer does not have; it is ignored.");
        return;
    }
    Transition transition{to,
                          {},
                          def.hasExitTime,
                          def.exitTime,
                          Mathf::Max(0.f, def.duration),
                          def.canTransitionToSelf};
    for (const AnimatorConditionDef& condition : def.conditions) {
        // The slot is added before it is resolved. On failure the whole local transition is
        // discarded, so no half-filled condition reaches the layer.
        if (!ResolveCondition(condition, transition.conditions.emplace_back())) {
            Error(label + fmt::format(" has a condition on '{}' that names no parameter or does "
                                      "not fit its type; the transition is ignored.",
                                      condition.parameter));
            return;
        }
    }
    auto& list = def.fromAnyState ? layer.anyState : layer.states[from].transitions;
    list.push_back(std::move(transition));
}

// Needs parameters_ to be filled already. On failure `out` is left untouched.
bool AnimatorController::ResolveCondition(const AnimatorConditionDef& def, Condition& out) const {
    const int parameter = FindParameter(def.parameter);
    if (parameter < 0 || !FitsType(def.mode, parameters_[parameter].type)) return false;
    out = {parameter, def.mode, def.threshold};
    return true;
}

int AnimatorController::FindParameter(std::string_view name) const {
    return IndexOf(parameters_, name);
}

int AnimatorController::FindLayer(std::string_view name) const {
    return IndexOf(layers_, name);
}

// An index of -1 from FindLayer can be passed straight in and yields -1 again.
int AnimatorController::FindState(int layer, std::string_view name) const {
    if (layer < 0 || layer >= static_cast<int>(layers_.size())) return -1;
    return IndexOf(layers_[layer].states, name);
}

}  // namespace engine
