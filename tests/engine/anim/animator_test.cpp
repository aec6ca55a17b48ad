/*
 * Drives small state machines through a test world frame by frame and checks which state is
 * current, how far its clip has run, which events fired and what was logged. A test fills in a
 * controller definition, has it built and put on a fresh object, then steps frames and reads the
 * animator back. Clip events travel from the animator through the message registry to a listener
 * on the same object, which keeps them in order of arrival. Parameters set between steps take
 * effect on the next frame, so most expected times count whole frames.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animation_messages.h"
#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/mono_behaviour.h"
#include "engine/core/objects.h"
#include "engine/core/time.h"
#include "tests/support/test_world.h"

namespace engine {
namespace {

// Counts the clip events it hears, registering in Awake as game components do.
class EventListener : public MonoBehaviour {
public:
    // One "name:number" entry per event in order of arrival, such as "Hit:7". An event defined
    // without a number shows up as 0.
    std::vector<std::string> heard;
    void Awake() override {
        // Event names outside this list have no receiver here, which the test of unheard events
        // relies on.
        for (const char* name : {"Hit", "Step", "Quarter", "ThreeQuarters"})
            RegisterMessage(this, name, [this](const AnimationEventArgs& e) {
                heard.push_back(std::string(e.functionName) + ":" + std::to_string(e.intParameter));
            });
    }
    // Matches the name together with its colon, so "Hit" counts "Hit:1" and "Hit:7" but would not
    // count a longer name that begins the same way.
    int Count(std::string_view name) const {
        return static_cast<int>(std::count_if(heard.begin(), heard.end(), [&](const auto& h) {
            return h.starts_with(std::string(name) + ":");
        }));
    }
};

AnimatorStateDef State(std::string name, float length, bool loop = false) {
    return MakeState(std::move(name), length, loop);
}

AnimatorTransitionDef Transition(std::string from, std::string to) {
    return MakeTransition(std::move(from), std::move(to));
}

// Leaves the layer's other fields at their defaults, including its name, which the build errors
// report as 'Base Layer'.
AnimatorLayerDef Layer(std::vector<AnimatorStateDef> states,
                       std::vector<AnimatorTransitionDef> transitions = {}) {
    AnimatorLayerDef layer;
    layer.states = std::move(states);
    layer.transitions = std::move(transitions);
    return layer;
}

// Frames of 1/8 s keep every sum of frame times exact.
class AnimatorTest : public testing::WorldTest {
protected:
    // A default for the fixture: tests that need a frame longer than a clip set their own frame
    // time before stepping.
    AnimatorTest() { world.frameTime = 0.125f; }

    // Puts a listener and an animator running the given definition on a new object. The object's
    // name, "hero", appears in the expected log lines. A second call points listener at the newer
    // object, so tests with several animators must keep their own pointers.
    Animator* Make(const AnimatorControllerDef& def) {
        GameObject* object = GameObject::Create("hero");
        listener = object->AddComponent<EventListener>();
        Animator* animator = object->AddComponent<Animator>();
        animator->controller = AnimatorController::Build(def);
        return animator;
    }
    // Reads layer 0. During a blend this is still the state being left; the one being entered is
    // reported as the next state.
    static std::string Current(const Animator* animator) {
        return std::string(animator->GetCurrentAnimatorStateInfo(0).name);
    }

    EventListener* listener = nullptr;
};

TEST_F(AnimatorTest, TriggerStartsATransitionAndIsConsumedByIt) {
    AnimatorControllerDef def;
    def.parameters = {{"Attack", AnimatorParameterType::Trigger}};
    AnimatorLayerDef layer;
    layer.states = {State("Idle", 1.f, true), State("Attack", 0.5f)};
    AnimatorTransitionDef attack = Transition("Idle", "Attack");
    attack.conditions = {{"Attack", AnimatorConditionMode::If}};
    AnimatorTransitionDef back = Transition("Attack", "Idle");
    // The way back has no condition, so the exit time is what makes it a valid transition.
    back.hasExitTime = true;
    layer.transitions = {attack, back};
    def.layers = {layer};
    Animator* animator = Make(def);

    world.StepFrames(2);
    EXPECT_EQ(Current(animator), "Idle");
    animator->SetTrigger("Attack");
    world.StepFrame();
    EXPECT_EQ(Current(animator), "Attack");
    world.StepSeconds(0.5f);  // the attack clip ends and its exit time takes it back
    EXPECT_EQ(Current(animator), "Idle");
    world.StepSeconds(1.f);  // the trigger was used up: no second attack
    EXPECT_EQ(Current(animator), "Idle");
}

TEST_F(AnimatorTest, AnyStateTransitionsRestartTheStateOnlyWhenAllowedAndUseUpTheTrigger) {
    for (bool toSelf : {true, false}) {
        SCOPED_TRACE(toSelf);
        AnimatorControllerDef def;
        def.parameters = {{"Hit", AnimatorParameterType::Trigger}};
        AnimatorTransitionDef hit;
        hit.fromAnyState = true;
        hit.to = "Hurt";
        hit.conditions = {{"Hit", AnimatorConditionMode::If}};
        hit.canTransitionToSelf = toSelf;
        AnimatorTransitionDef back = Transition("Hurt", "Idle");
        back.hasExitTime = true;
        def.layers = {Layer({State("Idle", 1.f, true), State("Hurt", 1.f)}, {hit, back})};
        Animator* animator = Make(def);

        world.StepFrame();
        animator->SetTrigger("Hit");
        world.StepFrame();
        EXPECT_EQ(Current(animator), "Hurt");
        world.StepSeconds(0.5f);
        animator->SetTrigger("Hit");  // a second hit while hurt
        world.StepFrame();
        const float time = animator->GetCurrentAnimatorStateInfo(0).normalizedTime;
        // A restart puts the clip back to 0 in this frame. Without one, the hit is ignored and the
        // clip runs on from 0.5 by one frame of 0.125 to 0.625.
        EXPECT_FLOAT_EQ(time, toSelf ? 0.f : 0.625f);
        // A restarted clip needs its whole second again, while the other has 0.375 s left and ends
        // within the half second.
        world.StepSeconds(toSelf ? 1.f : 0.5f);
        EXPECT_EQ(Current(animator), "Idle");
        // In the pass without self transitions the second hit changed nothing, yet its trigger
        // must be spent all the same. Were it kept, it would fire as soon as Idle was current and
        // show Hurt here.
        world.StepSeconds(1.f);  // no hurt replayed from a trigger left over
        EXPECT_EQ(Current(animator), "Idle");
        // Removes this pass's object so that the next one steps a single animator.
        Destroy(animator->gameObject());
    }
}

TEST_F(AnimatorTest, ExitTimeWaitsForItsConditionOncePerLoopOrAnyTimeAfter) {
    struct Case {
        bool loop;
        float goAt;      // seconds until the condition holds
        float switchAt;  // seconds until the transition has happened
    };
    // Exit time 0.5 of a 1 s clip: a looping clip only passes it at 0.5, 1.5, ...; one that
    // stops holds it from 0.5 on.
    for (const Case& c :
         {Case{true, 0.f, 0.5f}, Case{true, 0.75f, 1.5f}, Case{false, 0.75f, 0.875f}}) {
        SCOPED_TRACE(::testing::Message() << c.loop << " " << c.goAt);
        AnimatorControllerDef def;
        def.parameters = {{"Go", AnimatorParameterType::Bool}};
        AnimatorLayerDef layer;
        layer.states = {State("A", 1.f, c.loop), State("B", 1.f)};
        AnimatorTransitionDef go = Transition("A", "B");
        go.hasExitTime = true;
        go.exitTime = 0.5f;
        go.conditions = {{"Go", AnimatorConditionMode::If}};
        layer.transitions = {go};
        def.layers = {layer};
        Animator* animator = Make(def);
        // A condition due at time 0 must hold before the first frame; the later ones are set
        // inside the loop.
        animator->SetBool("Go", c.goAt == 0.f);
        float elapsed = 0.f;
        // The three second cap ends the loop if the transition never comes, and the comparison
        // below then fails instead of the test hanging.
        while (Current(animator) == "A" && elapsed < 3.f) {
            world.StepFrame();
            elapsed += world.frameTime;
            // Set after the frame has run, so the animator first sees it one frame later. That is
            // why the clip that stops switches at 0.75 + 0.125 = 0.875, while the looping one has
            // missed 0.5 and waits for 1.5.
            if (elapsed >= c.goAt) animator->SetBool("Go", true);
        }
        EXPECT_FLOAT_EQ(elapsed, c.switchAt);
        Destroy(animator->gameObject());
    }
}

TEST_F(AnimatorTest, AnEventPassedInOneLongFrameFiresOnce) {
    world.frameTime = 1.f / 3.f;
    AnimatorControllerDef def;
    AnimatorStateDef swing = State("Swing", 0.2f);
    // Event times are fractions of the clip, so 0.5 here is 0.1 s. They are listed out of order on
    // purpose for the check below, which expects them by time, with both the start and the end of
    // the clip included.
    swing.events = {{0.5f, "Hit", 7}, {0.f, "Step", {}}, {1.f, "Step", {}}};
    def.layers = {Layer({swing})};
    Make(def);
    // The first frame of a third of a second already covers the whole 0.2 s clip. The other three
    // must add nothing, since the clip does not loop.
    world.StepFrames(4);
    EXPECT_EQ(listener->heard, (std::vector<std::string>{"Step:0", "Hit:7", "Step:0"}));
}

TEST_F(AnimatorTest, LoopingClipEventsFireOncePerLoopInOrder) {
    world.frameTime = 1.f / 3.f;
    AnimatorControllerDef def;
    AnimatorStateDef run = State("Run", 0.25f, true);  // four loops a second
    run.events = {{0.75f, "ThreeQuarters", {}}, {0.25f, "Quarter", {}}};
    def.layers = {Layer({run})};
    Make(def);
    // Each frame covers one and a third loops, so frames cross loop boundaries. The first passes
    // 0.25, 0.75 and 1.25, the second 1.75 and 2.25, the third 2.75, 3.25 and 3.75, which makes
    // eight events.
    world.StepFrames(3);
    ASSERT_EQ(listener->heard.size(), 8u);
    for (std::size_t i = 0; i < listener->heard.size(); ++i)
        EXPECT_EQ(listener->heard[i], i % 2 == 0 ? "Quarter:0" : "ThreeQuarters:0");
}

TEST_F(AnimatorTest, SpeedZeroFreezesTimeEventsAndTransitions) {
    AnimatorControllerDef def;
    def.parameters = {{"Go", AnimatorParameterType::Trigger}};
    AnimatorStateDef idle = State("Idle", 1.f, true);
    idle.events = {{0.5f, "Step", {}}};
    AnimatorTransitionDef go = Transition("Idle", "Moving");
    go.conditions = {{"Go", AnimatorConditionMode::If}};
    def.layers = {Layer({idle, State("Moving", 1.f)}, {go})};
    Animator* animator = Make(def);
    world.StepSeconds(0.25f);
    // Frozen a quarter of the way in, before the event at 0.5, so a clip that crept on during the
    // next second would be heard.
    animator->speed = 0.f;
    animator->SetTrigger("Go");
    world.StepSeconds(1.f);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25f);
    EXPECT_EQ(Current(animator), "Idle");
    EXPECT_TRUE(listener->heard.empty());
    // The trigger set during the freeze is still pending, so one running frame is enough to take
    // the transition.
    animator->speed = 1.f;
    world.StepFrame();
    EXPECT_EQ(Current(animator), "Moving");
}

TEST_F(AnimatorTest, UnscaledModeAdvancesAtTimeScaleZero) {
    AnimatorControllerDef def;
    def.layers = {Layer({State("Idle", 2.f, true)})};
    Animator* scaled = Make(def);
    Animator* unscaled = Make(def);
    unscaled->updateMode = AnimatorUpdateMode::UnscaledTime;
    Time::SetTimeScale(0.f);
    world.StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(scaled->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.f);
    // Half a second of a two second clip. The scaled animator saw the same frames but no game
    // time.
    EXPECT_FLOAT_EQ(unscaled->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25f);
}

TEST_F(AnimatorTest, MissingStatesParametersAndLayersAreLoggedNoOps) {
    AnimatorControllerDef def;
    def.parameters = {{"Speed", AnimatorParameterType::Float}};
    def.layers = {Layer({State("Idle", 1.f, true)})};
    Animator* animator = Make(def);
    world.StepFrame();
    animator->Play("Fly");
    animator->CrossFade("Fly", 0.2f);
    animator->SetFloat("Jump", 1.f);
    // The parameter exists but holds a float. The call must be refused without touching the value,
    // which is read back as 0 below.
    animator->SetBool("Speed", true);  // wrong type
    EXPECT_FALSE(animator->IsInTransition(3));
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(3).name, "");
    world.StepFrame();
    EXPECT_EQ(Current(animator), "Idle");
    EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 0.f);
    const std::vector<std::string> expected = {
        "Animator on 'hero': Play: there is no state 'Fly'.",
        "Animator on 'hero': CrossFade: there is no state 'Fly'.",
        "Animator on 'hero': SetFloat: the controller has no parameter 'Jump'.",
        "Animator on 'hero': SetBool: parameter 'Speed' is a float, not a bool.",
        "Animator on 'hero': IsInTransition: there is no layer 3 (the controller has 1).",
        "Animator on 'hero': GetCurrentAnimatorStateInfo: there is no layer 3 (the controller "
        "has 1).",
    };
    // Compares the entire log, so the calls above must log one line each, in this order, and the
    // valid calls none. A new call that logs needs its line added to the list.
    EXPECT_EQ(world.log().Texts(), expected);
}

TEST_F(AnimatorTest, InvalidTransitionsAreLeftOutAtBuildWithAnError) {
    AnimatorTransitionDef toUnknown = Transition("A", "C");
    // With an exit time this transition passes the check for a missing condition, which leaves the
    // unknown state C as its one error.
    toUnknown.hasExitTime = true;
    AnimatorControllerDef def;
    def.layers = {Layer({State("A", 1.f), State("B", 1.f)}, {Transition("A", "B"), toUnknown})};
    auto controller = AnimatorController::Build(def);
    // Both transitions leave from A, so an empty list shows that neither was kept. The build still
    // returns a usable controller with its states.
    EXPECT_TRUE(controller->layers()[0].states[0].transitions.empty());
    EXPECT_TRUE(
        world.log().ContainsError("transition A -> B in layer 'Base Layer' has no condition"));
    EXPECT_TRUE(world.log().ContainsError("transition A -> C in layer 'Base Layer' names a state"));
}

// Writes enter and exit calls to a shared log and counts updates. It owns neither target, so both
// must outlive the calls made to it; sharing them between instances is what puts the calls of
// different states in one order.
class Recorder : public StateMachineBehaviour {
public:
    Recorder(std::vector<std::string>* log, int* updates) : log_(log), updates_(updates) {}
    void OnStateEnter(Animator&, const AnimatorStateInfo& state, int) override {
        log_->push_back("enter " + std::string(state.name));
    }
    void OnStateUpdate(Animator&, const AnimatorStateInfo&, int) override { ++*updates_; }
    void OnStateExit(Animator&, const AnimatorStateInfo& state, int) override {
        log_->push_back("exit " + std::string(state.name));
    }

private:
    std::vector<std::string>* log_;
    int* updates_;
};

TEST_F(AnimatorTest, StateBehavioursEnterBeforeTheStateTheyLeaveExits) {
    std::vector<std::string> calls;
    int updates = 0;
    // Shared by both states. Every call makes a separate recorder, all writing to the same two
    // locals.
    const StateBehaviourFactory record = [&] {
        return std::make_unique<Recorder>(&calls, &updates);
    };
    AnimatorStateDef a = State("A", 0.25f);
    AnimatorStateDef b = State("B", 1.f, true);
    a.behaviours = b.behaviours = {record};
    AnimatorTransitionDef next = Transition("A", "B");
    next.hasExitTime = true;
    // The blend lasts two frames, long enough to see that B has entered while A has not yet
    // exited.
    next.duration = 0.25f;
    AnimatorControllerDef def;
    def.layers = {Layer({a, b}, {next})};
    Animator* animator = Make(def);

    world.StepSeconds(0.25f);  // A ends, the blend to B starts
    EXPECT_EQ(calls, (std::vector<std::string>{"enter A", "enter B"}));
    EXPECT_TRUE(animator->IsInTransition(0));
    world.StepSeconds(0.25f);
    EXPECT_EQ(calls, (std::vector<std::string>{"enter A", "enter B", "exit A"}));
    EXPECT_EQ(updates, 2 + 2 * 2);  // A alone twice, then both through the blend
    // A direct jump has no blend, so here the order turns round: B exits before A enters. It takes
    // effect with the next frame.
    animator->Play("A");
    world.StepFrame();
    EXPECT_EQ(calls,
              (std::vector<std::string>{"enter A", "enter B", "exit A", "exit B", "enter A"}));
}

TEST_F(AnimatorTest, CrossFadeBlendsForItsDurationInSeconds) {
    AnimatorControllerDef def;
    def.layers = {Layer({State("Idle", 1.f, true), State("Run", 2.f, true)})};
    Animator* animator = Make(def);
    world.StepFrame();
    animator->CrossFade("Run", 0.5f);
    world.StepSeconds(0.25f);
    EXPECT_TRUE(animator->IsInTransition(0));
    EXPECT_EQ(Current(animator), "Idle");
    EXPECT_TRUE(animator->GetNextAnimatorStateInfo(0).IsName("Run"));
    world.StepSeconds(0.25f);
    EXPECT_FALSE(animator->IsInTransition(0));
    EXPECT_EQ(Current(animator), "Run");
    // The target clip runs from the start of the blend, not from its end: 0.5 s of its 2 s make
    // 0.25.
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25f);
}

TEST_F(AnimatorTest, EventsReachEveryLiveReceiverAndUnheardOnesWarnOnce) {
    AnimatorControllerDef def;
    AnimatorStateDef loop = State("Loop", 0.5f, true);
    // Half of a 0.5 s clip is 0.25 s, exactly the end of the second frame, so an event landing on
    // a frame's edge must fire in that frame and not again in the next.
    loop.events = {{0.5f, "Hit", 1}, {0.5f, "Unheard", {}}};
    def.layers = {Layer({loop})};
    Animator* animator = Make(def);
    auto* second = animator->gameObject()->AddComponent<EventListener>();
    world.StepSeconds(0.25f);
    EXPECT_EQ(listener->Count("Hit"), 1);
    EXPECT_EQ(second->Count("Hit"), 1);
    // The event keeps firing after this, so it must reach the remaining listener without calling
    // the destroyed one. The pointer must not be read from here on.
    Destroy(second);
    // One more second passes the event at 0.75 and 1.25 s, which brings the count from one to
    // three.
    world.StepSeconds(1.f);
    EXPECT_EQ(listener->Count("Hit"), 3);
    int warnings = 0;
    for (const LogLine& line : world.log().Lines())
        warnings += line.text.find("'Unheard'") != std::string::npos;
    // The unheard event came round three times as well, but it is reported once rather than on
    // every loop.
    EXPECT_EQ(warnings, 1);
}

}  // namespace
}  // namespace engine
