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

}  // namespace

void QuellonSceneManager::LoadScene(QuellonScene scene) {
    engine::Debug::Log("Loading Scene => " + std::string(SceneName(scene)));
    engine::Engine::Instance().Scenes().UnloadUnusedAssets();
    if (scene == QuellonScene::None) return;
    OnSceneLoadStarted.Invoke(scene);
    engine::Debug::Log("Loading Scene => 1111111");
    QuellonCouroutine::Instance()->Coroutine(LoadRoutine(scene));
}

std::string QuellonSceneManager::ActiveScene() {
    return engine::Engine::Instance().Scenes().GetActiveScene()->name();
}

}  // namespace game
