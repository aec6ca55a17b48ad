/*
 * Drives one frame at a time: Step advances the clock, starts newly enabled components, runs fixed
 * steps and updates, resumes routines and tasks, and frees what was queued for destruction, with
 * hooks run between these stages by phase. User callbacks can change the lists while they are
 * walked, so the code leaves null holes or removal marks, loops by index, and keeps object ids
 * instead of pointers, then tidies up at the end of Step. Activation and deactivation meet in
 * ActivateComponent and DeactivateComponent, which pair OnEnable with OnDisable through
 * `enabledCalled_`.
 */
#include "engine/core/engine.h"

#include <algorithm>
#include <cassert>

#include "engine/core/game_object.h"
#include "engine/core/guard.h"
#include "engine/core/log.h"
#include "engine/core/mono_behaviour.h"
#include "engine/core/time.h"

namespace engine {
namespace {

bool IsEnabled(const Component& component) {
    const auto* behaviour = dynamic_cast<const Behaviour*>(&component);
    return behaviour == nullptr || behaviour->enabled();
}

// Sibling path from the scene's root list down to the object, then the component's index on it:
// a parent's path is a prefix of its children's, so parents sort first.
std::pair<std::vector<int>, int> HierarchyKey(const Component& component) {
    std::vector<int> path;
    const GameObject* object = component.gameObject();
    for (const Transform* node = object->transform(); node != nullptr; node = node->parent())
        path.push_back(node->GetSiblingIndex());
    // The scene's build index leads the path, so whole scenes sort in build order; an object
    // without a scene gets -1. A root at sibling index 2 in scene 0 has path {0, 2}, and its child
    // at index 0 has {0, 2, 0}.
    path.push_back(object->scene() ? object->scene()->buildIndex() : -1);
    std::reverse(path.begin(), path.end());
    const auto& components = object->components();
    const auto position =
        std::find_if(components.begin(), components.end(),
                     [&](const auto& owned) { return owned.get() == &component; });
    return {std::move(path), static_cast<int>(position - components.begin())};
}

}  // namespace

// Time's values are static and outlive an engine, so they are reset here, or a second engine would
// inherit the first one's clock. Taking `lastReal_` now makes the first Step measure from
// construction.
Engine::Engine(RealClock& clock) : clock_(clock), scenes_(new SceneManager()) {
    assert(instance_ == nullptr && "Only one Engine may exist at a time.");
    instance_ = this;
    startReal_ = lastReal_ = clock_.Now();
    Time::deltaTime_ = Time::unscaledDeltaTime_ = 0.f;
    Time::time_ = Time::unscaledTime_ = Time::fixedTime_ = Time::realtime_ = 0.0;
    Time::levelLoadTime_ = 0.0;
    Time::frameCount_ = 0;
    Time::inFixedStep_ = false;
    Time::timeScale_ = 1.f;
    Time::fixedDeltaTime_ = 0.02f;
    Time::targetFrameRate_ = -1;
    Time::vSyncCount_ = 0;
}

// Routines and tasks are cleared first, and again after the objects, because OnDisable and
// OnDestroy callbacks may have added new ones. Services are released newest first, after the
// objects that may use them, and `instance_` stays set until the end so callbacks can still reach
// the engine.
Engine::~Engine() {
    routines_.Clear();
    tasks_.Clear();
    for (const auto& scene : scenes_->LoadedScenes()) DestroySceneObjects(*scene);
    DestroySceneObjects(*scenes_->PersistentScene());
    routines_.Clear();
    tasks_.Clear();
    while (!services_.empty()) services_.pop_back();
    hooks_.clear();
    instance_ = nullptr;
}

Engine& Engine::Instance() {
    assert(instance_ != nullptr && "No Engine is running: create one (TestWorld in tests) first.");
    return *instance_;
}

void Engine::Step() {
    AdvanceTime();
    RunStarts();
    RunFixedSteps();
    RunHooks(FramePhase::Input);
    RunTickList(UpdateList);
    routines_.ResumeDue();
    tasks_.RunDue();
    scenes_->Advance();
    RunHooks(FramePhase::Tweens);
    RunHooks(FramePhase::Animators);
    RunTickList(LateList);
    RunHooks(FramePhase::LateUpdate);
    FlushDestroys();
    RunHooks(FramePhase::Render);
    routines_.ResumeEndOfFrame();
    RunHooks(FramePhase::EndOfFrame);
    FlushDestroys();
    CompactTickLists();
    SweepHooks();
}

void Engine::Quit() {
    if (quitDone_) return;
    quitDone_ = true;
    for (std::size_t i = 0; i < objects_.size(); ++i) {
        GameObject* object = objects_[i].get();
        if (!object->activeInHierarchy()) continue;
        for (const auto& component : object->components())
            if (auto* behaviour = MonoBehaviour::Of(component.get()))
                Guarded(object->name, [&] { behaviour->OnApplicationQuit(); });
    }
    RunHooks(FramePhase::Quit);
}

void Engine::AdvanceTime() {
    const double now = clock_.Now();
    // A clock step backwards counts as 0, and a long stall is cut to `maximumDeltaTime`, which
    // also limits the fixed steps that follow. `realtime_` below keeps the uncut time.
    const double frame = std::min(std::max(now - lastReal_, 0.0), double{Time::maximumDeltaTime});
    lastReal_ = now;
    Time::unscaledDeltaTime_ = static_cast<float>(frame);
    Time::deltaTime_ = static_cast<float>(frame * Time::timeScale_);
    Time::time_ += Time::deltaTime_;
    Time::unscaledTime_ += frame;
    Time::realtime_ = now - startReal_;
    ++Time::frameCount_;
}

void Engine::RunStarts() {
    if (pendingStart_.empty()) return;
    // After the swap, components enabled by a Start callback queue into `pendingStart_` and wait
    // for the next frame rather than growing the batch being walked.
    startBatch_.swap(pendingStart_);
    std::vector<std::pair<std::pair<std::vector<int>, int>, Component*>> ordered;
    ordered.reserve(startBatch_.size());
    for (Component* component : startBatch_)
        ordered.emplace_back(HierarchyKey(*component), component);
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    startBatch_.clear();
    for (auto& [key, component] : ordered) startBatch_.push_back(component);

    for (std::size_t i = 0; i < startBatch_.size(); ++i) {
        Component* component = startBatch_[i];
        if (component == nullptr) continue;
        component->startQueued_ = false;
        auto& behaviour = static_cast<Behaviour&>(*component);
        if (!behaviour.isActiveAndEnabled()) continue;  // queued again when next enabled
        behaviour.started_ = true;
        if (behaviour.tickFlags_ & tick::Start)
            Guarded(behaviour.name(), [&] { behaviour.Start(); });
        // Start may have disabled its own component, which must then stay off the tick lists;
        // enabling it later goes through ActivateComponent, which sees `started_` and adds it
        // then.
        if (startBatch_[i] != nullptr && behaviour.enabledCalled_) AddToTickLists(behaviour);
    }
    startBatch_.clear();
}

void Engine::RunFixedSteps() {
    if (Time::timeScale_ <= 0.f) return;
    // Leftover time carries to the next frame: with a step of 0.02, a frame of 0.05 runs two steps
    // and keeps 0.01. The small tolerance in the loop lets a sum that rounding left just short of
    // a step still count.
    fixedAccumulator_ += Time::deltaTime_;
    const float frameDelta = Time::deltaTime_;
    // The step is read afresh each time, so a change made inside a step applies from the next.
    for (double step = Time::fixedDeltaTime_; fixedAccumulator_ + 1e-6 * step >= step;
         step = Time::fixedDeltaTime_) {
        fixedAccumulator_ -= step;
        Time::inFixedStep_ = true;
        // Callbacks reading `deltaTime` during a fixed step get the step length; the frame's value
        // is put back afterwards for Update.
        Time::deltaTime_ = static_cast<float>(step);
        Time::fixedTime_ += step;
        RunTickList(FixedList);
        RunHooks(FramePhase::FixedStep);
        Time::inFixedStep_ = false;
        Time::deltaTime_ = frameDelta;
    }
}

void Engine::RunTickList(TickList list) {
    switch (list) {
        case UpdateList:
            return RunTicks<&Behaviour::Update>(tickLists_[list]);
        case FixedList:
            return RunTicks<&Behaviour::FixedUpdate>(tickLists_[list]);
        default:
            return RunTicks<&Behaviour::LateUpdate>(tickLists_[list]);
    }
}

template <void (Behaviour::*Tick)()>
void Engine::RunTicks(const std::vector<Behaviour*>& entries) {
    // Indexed: a tick may add components, which appends to the list.
    for (std::size_t i = 0; i < entries.size(); ++i) {
        Behaviour* behaviour = entries[i];
        if (behaviour == nullptr) continue;
        Guarded(*behaviour, [behaviour] { (behaviour->*Tick)(); });
    }
}

// Hooks sit behind unique_ptr so that a hook adding another can't move the one now running when
// the vector grows.
int Engine::AddHook(FramePhase phase, std::function<void()> hook) {
    hooks_.push_back(std::make_unique<Hook>(Hook{nextHookId_, phase, std::move(hook)}));
    return nextHookId_++;
}

// Only marks the hook, so one may remove itself while its body runs; SweepHooks frees it at the
// end of Step.
void Engine::RemoveHook(int id) {
    for (auto& hook : hooks_)
        if (hook->id == id) hook->removed = hooksRemoved_ = true;
}

void Engine::RunHooks(FramePhase phase) {
    for (std::size_t i = 0; i < hooks_.size(); ++i) {
        Hook& hook = *hooks_[i];
        if (hook.phase == phase && !hook.removed) Guarded("engine hook", hook.body);
    }
}

void Engine::SweepHooks() {
    if (!hooksRemoved_) return;
    hooksRemoved_ = false;
    std::erase_if(hooks_, [](const std::unique_ptr<Hook>& hook) { return hook->removed; });
}

GameObject* Engine::AdoptObject(std::unique_ptr<GameObject> object) {
    object->storeIndex_ = objects_.size();
    if (IsConstructing()) deferredRoots_.push_back(object.get());
    objects_.push_back(std::move(object));
    return objects_.back().get();
}

// Only the outermost call does the work. Roots are held by id because activating one can run
// callbacks that remove another, and the first pass clears `deferred_` on all of them before any
// is activated, so callbacks don't meet siblings of the same build still deferred.
void Engine::EndConstruction() {
    if (constructionDepth_ == 0 || --constructionDepth_ > 0) return;
    std::vector<ObjectId> built;
    built.reserve(deferredRoots_.size());
    for (GameObject* object : deferredRoots_) built.push_back(object->GetInstanceID());
    deferredRoots_.clear();
    for (ObjectId id : built)
        if (auto* object = static_cast<GameObject*>(ObjectRegistry::Resolve(id)))
            object->deferred_ = false;
    for (ObjectId id : built) {
        auto* object = static_cast<GameObject*>(ObjectRegistry::Resolve(id));
        if (object != nullptr && object->ShouldBeActive() && !object->activeInHierarchy())
            object->Propagate(true);
    }
}

void Engine::ActivateComponent(Component& component) {
    GameObject& object = *component.gameObject();
    if (!component.awoken_) {
        component.awoken_ = true;
        Guarded(object.name, [&] { component.Awake(); });
        if (!object.activeInHierarchy() || component.destroyed_) return;
    }
    if (!IsEnabled(component) || component.enabledCalled_) return;
    // Raised before OnEnable, so a component that disables itself there still gets its OnDisable,
    // and the check after the call then keeps it out of the queues.
    component.enabledCalled_ = true;
    Guarded(object.name, [&] { component.OnEnable(); });
    if (component.tickFlags_ == 0 || !component.enabledCalled_) return;
    // A component that has had its Start goes straight back to ticking; otherwise RunStarts adds
    // it after Start. The cast holds because TickFlagsOf gives non-Behaviours no flags.
    if (component.started_) {
        AddToTickLists(static_cast<Behaviour&>(component));
    } else if (!component.startQueued_) {
        component.startQueued_ = true;
        pendingStart_.push_back(&component);
    }
}

void Engine::DeactivateComponent(Component& component) {
    if (!component.enabledCalled_) return;
    // Clearing the flag before the callback makes repeated calls harmless and gives one OnDisable
    // per OnEnable.
    component.enabledCalled_ = false;
    RemoveFromTickLists(component);
    Guarded(component.name(), [&] { component.OnDisable(); });
}

void Engine::OnBehaviourEnabled(Behaviour& behaviour) {
    ActivateComponent(behaviour);
}
void Engine::OnBehaviourDisabled(Behaviour& behaviour) {
    DeactivateComponent(behaviour);
}

void Engine::OnObjectDeactivated(GameObject& object) {
    for (const auto& component : object.components())
        if (auto* behaviour = MonoBehaviour::Of(component.get())) routines_.StopAll(behaviour);
}

void Engine::AddToTickLists(Behaviour& behaviour) {
    static constexpr unsigned flags[TickListCount] = {tick::Update, tick::FixedUpdate,
                                                      tick::LateUpdate};
    for (int list = 0; list < TickListCount; ++list) {
        if (!(behaviour.tickFlags_ & flags[list]) || behaviour.tickSlots_[list] >= 0) continue;
        behaviour.tickSlots_[list] = static_cast<int>(tickLists_[list].size());
        tickLists_[list].push_back(&behaviour);
    }
}

void Engine::RemoveFromTickLists(Component& component) {
    for (int list = 0; list < TickListCount; ++list) {
        int& slot = component.tickSlots_[list];
        if (slot < 0) continue;
        // Nulled rather than erased, because RunTicks may be walking this list by index.
        tickLists_[list][static_cast<std::size_t>(slot)] = nullptr;
        slot = -1;
        tickListHoles_ = true;
    }
}

void Engine::CompactTickLists() {
    if (!tickListHoles_) return;
    tickListHoles_ = false;
    for (int list = 0; list < TickListCount; ++list) {
        auto& entries = tickLists_[list];
        // Erasing shifts later entries, so their slots are rewritten: {A, null, B} becomes {A, B}
        // and B moves from slot 2 to 1. A stale slot would make RemoveFromTickLists null another
        // component.
        std::erase(entries, nullptr);
        for (std::size_t i = 0; i < entries.size(); ++i)
            entries[i]->tickSlots_[list] = static_cast<int>(i);
    }
}

void Engine::Destroy(GameObject* object, float delaySeconds) {
    if (object == nullptr) return;
    if (delaySeconds > 0.f) {
        // The deadline is in scaled game time, so a time scale of 0 holds it. Unlike an immediate
        // request, this one does not mark the object as destroying until the deadline.
        timedDestroys_.push_back({Time::time_ + delaySeconds, object->GetInstanceID()});
        return;
    }
    MarkDestroying(*object);
    destroyQueue_.push_back(object->GetInstanceID());
}

void Engine::MarkDestroying(GameObject& object) {
    object.destroyRequested_ = true;
    object.UpdateDestroying();
}

void Engine::Destroy(Component* component) {
    if (component == nullptr) return;
    if (dynamic_cast<Transform*>(component) != nullptr) {
        Debug::LogError(
            fmt::format("Can't destroy the Transform of '{}': destroy the GameObject instead.",
                        component->name()));
        return;
    }
    componentDestroyQueue_.push_back(component->GetInstanceID());
}

void Engine::FlushDestroys() {
    std::erase_if(timedDestroys_, [this](const TimedDestroy& timed) {
        if (timed.at > Time::time_) return false;
        if (auto* object = dynamic_cast<GameObject*>(ObjectRegistry::Resolve(timed.id)))
            MarkDestroying(*object);
        destroyQueue_.push_back(timed.id);
        return true;
    });
    // Callbacks may queue further destroys, so both queues are moved out and run in rounds until
    // empty. Ids are resolved just before use, since an earlier destroy may have taken the object
    // already.
    while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
        auto components = std::move(componentDestroyQueue_);
        componentDestroyQueue_.clear();
        for (ObjectId id : components)
            if (auto* component = dynamic_cast<Component*>(ObjectRegistry::Resolve(id)))
                DestroyComponentNow(component);
        auto objects = std::move(destroyQueue_);
        destroyQueue_.clear();
        for (ObjectId id : objects)
            if (auto* object = dynamic_cast<GameObject*>(ObjectRegistry::Resolve(id)))
                DestroyNow(object);
    }
}

// OnDestroy goes only to components that had Awake. The tick lists are cleared again after it, in
// case the callback enabled the component once more, and RemoveComponent comes last, when
// routines, tick lists and pending starts no longer hold the pointer.
void Engine::DestroyComponentNow(Component* component) {
    DeactivateComponent(*component);
    if (component->awoken_) Guarded(component->name(), [&] { component->OnDestroy(); });
    component->destroyed_ = true;
    DropRoutines(*component);
    RemoveFromTickLists(*component);
    if (component->startQueued_) std::erase(pendingStart_, component);
    component->gameObject()->RemoveComponent(component);
}

// Callbacks may move objects out of the dying tree (they live on) or into it (they die with it), so
// OnDestroy repeats over the tree as it now stands until no component is left untold, and only
// what is still under the object at the end is freed.
void Engine::DestroyNow(GameObject* object) {
    MarkDestroying(*object);
    if (object->activeInHierarchy()) object->Propagate(false);
    // Kept because callbacks below may destroy the object itself, after which the pointer can't be
    // used.
    const ObjectId id = object->GetInstanceID();
    std::vector<ObjectId> tree;
    bool told = true;
    while (told && ObjectRegistry::Resolve(id) != nullptr) {
        told = false;
        tree.clear();
        CollectTree(*object, tree);
        for (ObjectId nodeId : tree) {
            auto* node = static_cast<GameObject*>(ObjectRegistry::Resolve(nodeId));
            // An earlier callback in this pass may have freed the node or moved it out of the
            // tree.
            if (node != nullptr && node->transform()->IsChildOf(object->transform()))
                told |= TellDestroyed(*node);
        }
    }
    if (ObjectRegistry::Resolve(id) == nullptr) return;
    tree.clear();
    CollectTree(*object, tree);
    // The sibling list must drop the root before its memory goes; the loop then frees children
    // ahead of parents, in CollectTree's order.
    std::erase(object->transform()->SiblingList(), object->transform());
    for (ObjectId nodeId : tree)
        RemoveFromStore(static_cast<GameObject*>(ObjectRegistry::Resolve(nodeId)));
}

// Children before their parent.
void Engine::CollectTree(GameObject& node, std::vector<ObjectId>& tree) {
    for (Transform* child : node.transform()->children()) CollectTree(*child->gameObject(), tree);
    tree.push_back(node.GetInstanceID());
}

// OnDestroy for the components of `node` not yet told, last first; whether any was.
bool Engine::TellDestroyed(GameObject& node) {
    bool told = false;
    for (std::size_t i = node.components_.size(); i-- > 0;) {
        if (i >= node.components_.size()) continue;
        Component& component = *node.components_[i];
        if (component.destroyed_) continue;
        told = true;
        // Set before the callback, so later passes of DestroyNow skip this component and their
        // loop can end.
        component.destroyed_ = true;
        if (component.awoken_) Guarded(node.name, [&] { component.OnDestroy(); });
        DropRoutines(component);
        RemoveFromTickLists(component);
        if (component.startQueued_) std::erase(pendingStart_, &component);
    }
    return told;
}

void Engine::DropRoutines(Component& component) {
    if (auto* behaviour = MonoBehaviour::Of(&component)) routines_.DropHost(behaviour);
}

// Fills the gap with the last object to avoid shifting: removing index 1 of 4 moves object 3 to 1
// and corrects its `storeIndex_`. Store order is therefore not creation order.
void Engine::RemoveFromStore(GameObject* object) {
    const std::size_t index = object->storeIndex_;
    if (index != objects_.size() - 1) {
        std::swap(objects_[index], objects_.back());
        objects_[index]->storeIndex_ = index;
    }
    objects_.pop_back();
}

// Scenes list only roots, so a request for a child moves its whole tree; the list and `scene_`
// must change together.
void Engine::DontDestroyOnLoad(GameObject* object) {
    if (object == nullptr) return;
    Transform* root = object->transform()->root();
    GameObject* rootObject = root->gameObject();
    Scene* persistent = scenes_->PersistentScene();
    if (rootObject->scene_ == persistent) return;
    std::erase(rootObject->scene_->roots_, root);
    rootObject->scene_ = persistent;
    persistent->roots_.push_back(root);
}

// The list is reread each round because DestroyNow takes the root out of it and callbacks may
// change it too.
void Engine::DestroySceneObjects(Scene& scene) {
    while (!scene.roots_.empty()) DestroyNow(scene.roots_.back()->gameObject());
}

void Engine::MarkLevelLoaded() {
    Time::levelLoadTime_ = Time::time_;
}

}  // namespace engine
