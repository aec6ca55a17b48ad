/*
 * Two shared animator controllers fade a cover through its `CanvasGroup`. Each state carries a
 * `CoverFade` with its own function from clip time to closedness, and the animator's enter and
 * update callbacks turn that into alpha and press blocking. The transition cover returns to idle
 * by itself, while the opening cover has no transitions and depends on outside code to cut it to
 * "Open".
 */
#include "scenes/cover_animation.h"

#include <algorithm>
#include <functional>

#include "engine/anim/animator.h"
#include "engine/anim/state_machine_behaviour.h"
#include "engine/core/game_object.h"
#include "engine/ui/canvas_group.h"

namespace scenes {
namespace {

using namespace engine;

// Drives the cover's canvas group: alpha = how closed the cover is at the clip's time.
class CoverFade final : public StateMachineBehaviour {
public:
    explicit CoverFade(std::function<float(float)> closedness)
        : closedness_(std::move(closedness)) {}
    // Applying on entry as well keeps the last state's alpha from lingering until the first
    // update.
    void OnStateEnter(Animator& animator, const AnimatorStateInfo& state, int) override {
        Apply(animator, state.normalizedTime);
    }
    void OnStateUpdate(Animator& animator, const AnimatorStateInfo& state, int) override {
        Apply(animator, state.normalizedTime);
    }

private:
    // Time is capped at 1 because an animator can count past the clip's end: at 1.2, "Open" still
    // gets 1 and yields alpha 0.
    void Apply(Animator& animator, float t) const {
        auto* group = animator.GetComponent<CanvasGroup>();
        if (group == nullptr) return;
        group->alpha = std::clamp(closedness_(std::min(t, 1.f)), 0.f, 1.f);
        // Even a faintly visible cover takes presses; only at alpha 0 do they pass through.
        group->blocksRaycasts = group->alpha > 0.f;
    }
    std::function<float(float)> closedness_;
};

// Each call of the factory makes a new `CoverFade` with its own copy of the function.
StateBehaviourFactory Fade(std::function<float(float)> closedness) {
    return [closedness] { return std::make_unique<CoverFade>(closedness); };
}

}  // namespace

std::shared_ptr<const AnimatorController> TransitionCoverController() {
    // Built on the first call; later calls return the same controller.
    static const auto controller = [] {
        AnimatorControllerDef def;
        def.name = "TransitionCover";
        def.parameters.push_back({"Translate", AnimatorParameterType::Trigger});
        AnimatorLayerDef layer;
        layer.defaultState = "Idle";
        AnimatorStateDef idle = MakeState("Idle", 1.f, true);
        idle.behaviours.push_back(Fade([](float) { return 0.f; }));
        AnimatorStateDef translate = MakeState("Translate", 1.f, false);
        // Half-way is where the fade below peaks at 1, so work done on this event is hidden. At
        // 0.25 and 0.75 the cover is half closed.
        translate.events.push_back({0.5f, "AnimEvent", std::monostate{}});
        translate.behaviours.push_back(
            Fade([](float t) { return t < 0.5f ? t / 0.5f : (1.f - t) / 0.5f; }));
        layer.states = {idle, translate};
        AnimatorTransitionDef close = MakeTransition("Idle", "Translate");
        close.conditions.push_back({"Translate", AnimatorConditionMode::If, 0.f});
        AnimatorTransitionDef lifted = MakeTransition("Translate", "Idle");
        lifted.hasExitTime = true;
        // Leaving only at the clip's end, when alpha is back to 0, lets "Idle" take over without a
        // jump.
        lifted.exitTime = 1.f;
        layer.transitions = {close, lifted};
        def.layers.push_back(layer);
        return AnimatorController::Build(def);
    }();
    return controller;
}

std::shared_ptr<const AnimatorController> OpeningCoverController() {
    static const auto controller = [] {
        AnimatorControllerDef def;
        def.name = "OpeningCover";
        AnimatorLayerDef layer;
        layer.defaultState = "Closed";
        AnimatorStateDef closed = MakeState("Closed", 1.f, true);
        closed.behaviours.push_back(Fade([](float) { return 1.f; }));
        AnimatorStateDef open = MakeState("Open", 0.5f, false);
        open.behaviours.push_back(Fade([](float t) { return 1.f - t; }));
        // With no transitions listed, "Closed" holds until it is cut away from.
        layer.states = {closed, open};
        def.layers.push_back(layer);
        return AnimatorController::Build(def);
    }();
    return controller;
}

}  // namespace scenes
