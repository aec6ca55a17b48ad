/*
 * Starts asynchronous scene loads as coroutines on the persistent host, since the scene that asked
 * for the load is replaced, and reports them through static events. Both entry points go through
 * BeginLoad, which announces the start; the coroutine then polls the engine's load, publishes
 * progress and announces completion. One path loads the target directly, while the other first
 * shows an intermediate scene and runs the caller's steps before the target may activate.
 */
#include "shell/quellon_scene_manager.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/routine.h"
#include "shell/quellon_couroutine.h"

namespace game {
namespace {

engine::Routine LoadRoutine(QuellonScene scene) {
    engine::AsyncOperation* load =
        engine::Engine::Instance().Scenes().LoadSceneAsync(std::string(SceneName(scene)));
    // A null operation ends the routine here, so no completion event follows.
    if (load == nullptr) co_return;
    while (load->progress() < 0.9f) {
        QuellonSceneManager::OnProgressChangedCallback.Invoke(load->progress() * 50.f);
        co_await engine::NextFrame();
    }
    QuellonSceneManager::OnProgressChangedCallback.Invoke(
        static_cast<float>(engine::Random::Range(90, 100)));
    co_await engine::WaitUntil([load] { return load->isDone(); });
    engine::Debug::Log("Loading Scene => 222222");
    QuellonSceneManager::OnSceneLoadCompleted.Invoke(scene);
}

// The steps are taken by value so they live in the coroutine frame: the loop below keeps
// references to them across its waits.
engine::Routine LoadBehindViewRoutine(QuellonScene scene,
                                      std::vector<SceneRequireMethod> requireMethods) {
    engine::SceneManager& scenes = engine::Engine::Instance().Scenes();
    engine::AsyncOperation* view = scenes.LoadSceneAsync("Loading");
    if (view == nullptr) co_return;
    co_await engine::WaitUntil([view] { return view->isDone(); });
    engine::AsyncOperation* load = scenes.LoadSceneAsync(std::string(SceneName(scene)));
    if (load == nullptr) co_return;
    // Held back so the target cannot replace the loading view until the steps have finished.
    load->allowSceneActivation = false;
    engine::Debug::Log("Loading Scene Loaded");
    // With steps, the load fills only the first half of the scale: at progress 0.8 it reports 40,
    // or 80 when there are none.
    const float share = requireMethods.empty() ? 100.f : 50.f;
    while (load->progress() < 0.9f) {
        QuellonSceneManager::OnProgressChangedCallback.Invoke(load->progress() * share);
        co_await engine::NextFrame();
    }
    // Steps worth 20 and 30 report 50, 70, 70 and 100, so the shares must add up to 50 for the
    // scale to end at 100.
    float counter = 50.f;
    for (SceneRequireMethod& step : requireMethods) {
        QuellonSceneManager::OnProgressChangedCallback.Invoke(counter);
        if (step.Callback) QuellonCouroutine::Instance()->Coroutine(step.Callback(step));
        // The wait ends when the step's IsDone becomes true, not when its routine returns; a step
        // that never sets it holds the load here. A step without a callback passes at once.
        co_await engine::WaitUntil([&step] { return step.IsDone || !step.Callback; });
        counter += static_cast<float>(step.PercentageValue);
        QuellonSceneManager::OnProgressChangedCallback.Invoke(counter);
    }
    load->allowSceneActivation = true;
    co_await engine::WaitUntil([load] { return load->isDone(); });
    QuellonSceneManager::OnSceneLoadCompleted.Invoke(scene);
}

/// Logs the load and frees what no object uses; false for `None`, which loads nothing.
bool BeginLoad(QuellonScene scene) {
    engine::Debug::Log("Loading Scene => " + std::string(SceneName(scene)));
    engine::Engine::Instance().Scenes().UnloadUnusedAssets();
    if (scene == QuellonScene::None) return false;
    // Raised before the caller starts its coroutine, so listeners hear of the start before any
    // progress.
    QuellonSceneManager::OnSceneLoadStarted.Invoke(scene);
    return true;
}

}  // namespace

void QuellonSceneManager::LoadSceneWithLoadingView(QuellonScene scene,
                                                   std::vector<SceneRequireMethod> requireMethods) {
    if (!BeginLoad(scene)) return;
    QuellonCouroutine::Instance()->Coroutine(
        LoadBehindViewRoutine(scene, std::move(requireMethods)));
}

void QuellonSceneManager::LoadScene(QuellonScene scene) {
    if (!BeginLoad(scene)) return;
    engine::Debug::Log("Loading Scene => 1111111");
    QuellonCouroutine::Instance()->Coroutine(LoadRoutine(scene));
}

std::string QuellonSceneManager::ActiveScene() {
    return engine::Engine::Instance().Scenes().GetActiveScene()->name();
}

}  // namespace game
