// AnimatorController: a built, immutable state machine shared by every Animator that plays it.
//
// `Build` checks the definition and resolves every name to an index once. What it cannot use it
// leaves out with a logged error that names the controller and the part: a transition with neither
// a condition nor an exit time, one naming an unknown state or parameter, a condition that does
// not fit its parameter's type, a layer without states. Lookups by name are linear (controllers
// hold a handful of entries) and return -1 when missing.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animator_controller_def.h"

namespace engine {

class AnimatorController {
public:
    struct Condition {
        int parameter;
        AnimatorConditionMode mode;
        float threshold;
    };
    struct Transition {
        int to;
        std::vector<Condition> conditions;
        bool hasExitTime;
        float exitTime;
        float duration;  // seconds
        bool canTransitionToSelf;
    };
    struct State {
        std::string name;
        float length;
        bool loop;
        float speed;
        std::vector<AnimationEvent> events;  // sorted by time
        std::vector<StateBehaviourFactory> behaviours;
        std::vector<Transition> transitions;
    };
    struct Layer {
        std::string name;
        int defaultState;
        float weight;
        std::vector<State> states;
        std::vector<Transition> anyState;  // checked before the current state's own
    };

    static std::shared_ptr<const AnimatorController> Build(const AnimatorControllerDef& def);

    const std::string& name() const { return name_; }
    const std::vector<AnimatorParameterDef>& parameters() const { return parameters_; }
    const std::vector<Layer>& layers() const { return layers_; }

    int FindParameter(std::string_view name) const;
    int FindLayer(std::string_view name) const;
    int FindState(int layer, std::string_view name) const;

private:
    AnimatorController() = default;
    void AddLayer(const AnimatorLayerDef& def);
    void AddTransition(Layer& layer, const AnimatorTransitionDef& def);
    bool ResolveCondition(const AnimatorConditionDef& def, Condition& out) const;
    void Error(std::string_view what) const;

    std::string name_;
    std::vector<AnimatorParameterDef> parameters_;
    std::vector<Layer> layers_;
};

}  // namespace engine
