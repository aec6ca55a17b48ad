// Engine: the runtime that owns every object and runs the frame.
//
// One frame (`Step`), in this order:
//   1. Start for components due, in hierarchy order.
//   2. Fixed steps while at least `fixedDeltaTime` of scaled time is pending: FixedUpdate on all,
//      then the FixedStep hooks (physics step and its callbacks). None at time scale 0.
//   3. Input hooks (pointer, keys, UI events).
//   4. Update on all.
//   5. Routines due, then task continuations, then the scene-load step.
//   6. Tween hooks.  7. Animator hooks.
//   8. LateUpdate on all, then the LateUpdate hooks (camera rig).
//   9. Deferred destructions.
//  10. Render hooks, end-of-frame waits, EndOfFrame hooks (preference flush).
// Only one Engine exists at a time; `Engine::Instance()` reaches it. Main thread only.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/routine_scheduler.h"
#include "engine/core/scene_manager.h"
#include "engine/core/task.h"

namespace engine {

class GameObject;
class Component;
class Behaviour;

enum class FramePhase { FixedStep, Input, Tweens, Animators, LateUpdate, Render, EndOfFrame, Quit };

/// A module's per-engine state (physics world, tween manager, ...). Made on first use by
/// `Engine::Service<T>()` with `T(Engine&)`, where it adds its frame hooks; destroyed with the
/// engine after every object, in reverse order of creation.
class EngineService {
public:
    virtual ~EngineService() = default;
};

class Engine {
public:
    /// `clock` is the real-time clock the frame reads (a VirtualClock headless); it must outlive
    /// the engine.
    explicit Engine(RealClock& clock);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Instance();
    static bool HasInstance() { return instance_ != nullptr; }

    /// Runs one frame.
    void Step();
    /// Runs the quit hooks and OnApplicationQuit once; the front end stops stepping afterwards.
    void Quit();
    void RequestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    int AddHook(FramePhase phase, std::function<void()> hook);
    void RemoveHook(int id);

    template <typename T>
    T& Service() {
        for (auto& [type, service] : services_)
            if (type == typeid(T)) return static_cast<T&>(*service);
        auto created = std::make_unique<T>(*this);
        T& result = *created;
        services_.emplace_back(typeid(T), std::move(created));
        return result;
    }
    template <typename T>
    T* FindService() const {
        for (const auto& [type, service] : services_)
            if (type == typeid(T)) return static_cast<T*>(service.get());
        return nullptr;
    }

    RoutineScheduler& Routines() { return routines_; }
    TaskScheduler& Tasks() { return tasks_; }
    SceneManager& Scenes() { return *scenes_; }
    RealClock& Clock() const { return clock_; }

    /// Objects created while a construction scope is open are activated only when the outermost
    /// scope closes, so builders can set fields before Awake runs.
    void BeginConstruction() { ++constructionDepth_; }
    void EndConstruction();
    bool IsConstructing() const { return constructionDepth_ > 0; }

    void Destroy(GameObject* object, float delaySeconds = 0.f);
    void Destroy(Component* component);
    void DontDestroyOnLoad(GameObject* object);
    /// Destroys every object of `scene` now (used by scene loads and shutdown).
    void DestroySceneObjects(Scene& scene);

    const std::vector<std::unique_ptr<GameObject>>& Objects() const { return objects_; }

    // Lifecycle plumbing used by GameObject and Behaviour.
    GameObject* AdoptObject(std::unique_ptr<GameObject> object);
    void ActivateComponent(Component& component);
    void DeactivateComponent(Component& component);
    void OnBehaviourEnabled(Behaviour& behaviour);
    void OnBehaviourDisabled(Behaviour& behaviour);
    void OnObjectDeactivated(GameObject& object);
    void MarkLevelLoaded();
    /// Objects a running activation switched on, in hierarchy order; nested activations stack
    /// their own range on top (kept here so activating allocates nothing once warm).
    std::vector<ObjectId>& ActivationScratch() { return activationScratch_; }

private:
    struct Hook {
        int id;
        FramePhase phase;
        std::function<void()> body;
        bool removed = false;
    };
    struct TimedDestroy {
        double at;
        ObjectId id;
    };
    enum TickList { UpdateList, FixedList, LateList, TickListCount };

    void AdvanceTime();
    void RunStarts();
    void RunFixedSteps();
    void RunTickList(TickList list);
    template <void (Behaviour::*Tick)()>
    static void RunTicks(const std::vector<Behaviour*>& entries);
    void RunHooks(FramePhase phase);
    void SweepHooks();
    void FlushDestroys();
    void DestroyNow(GameObject* object);
    void MarkDestroying(GameObject& object);
    static void CollectTree(GameObject& node, std::vector<ObjectId>& tree);
    bool TellDestroyed(GameObject& node);
    void DestroyComponentNow(Component* component);
    void AddToTickLists(Behaviour& behaviour);
    void RemoveFromTickLists(Component& component);
    void CompactTickLists();
    void DropRoutines(Component& component);
    void RemoveFromStore(GameObject* object);

    static inline Engine* instance_ = nullptr;

    RealClock& clock_;
    double startReal_ = 0.0;
    double lastReal_ = 0.0;
    double fixedAccumulator_ = 0.0;
    bool quitRequested_ = false;
    bool quitDone_ = false;

    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Component*> pendingStart_;
    std::vector<Component*> startBatch_;
    std::vector<Behaviour*> tickLists_[TickListCount];
    bool tickListHoles_ = false;
    std::vector<ObjectId> destroyQueue_;
    std::vector<ObjectId> componentDestroyQueue_;
    std::vector<TimedDestroy> timedDestroys_;
    std::vector<GameObject*> deferredRoots_;
    int constructionDepth_ = 0;
    std::vector<ObjectId> activationScratch_;

    // Boxed so a hook may add or remove hooks (or make a service that adds them) while it runs;
    // removed ones are swept at the end of the frame.
    std::vector<std::unique_ptr<Hook>> hooks_;
    bool hooksRemoved_ = false;
    int nextHookId_ = 1;

    RoutineScheduler routines_;
    TaskScheduler tasks_;
    std::unique_ptr<SceneManager> scenes_;
    std::vector<std::pair<std::type_index, std::unique_ptr<EngineService>>> services_;
};

}  // namespace engine
