// Scenes by name and build index, built by the builders that scene data registers, and loaded in
// single mode: the old scenes' objects are destroyed (persistent ones survive), the new scene is
// built and activated, then `sceneLoaded` fires.
//
// `LoadSceneAsync` reports progress over `loadFrames` frames before activating; `LoadScene` loads
// on the next frame's load step. Only one load runs at a time; a request made while one runs
// waits for it (requests are served in order).
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/async_operation.h"
#include "engine/core/event.h"
#include "engine/core/scene.h"

namespace engine {

class SceneManager {
public:
    using Builder = std::function<void()>;

    /// Registers a scene; its builder creates the scene's root objects.
    void Register(std::string name, int buildIndex, Builder builder);
    bool Exists(std::string_view name) const;
    std::string NameOf(int buildIndex) const;

    /// nullptr (and a logged error) for an unknown scene.
    AsyncOperation* LoadSceneAsync(std::string_view name);
    AsyncOperation* LoadSceneAsync(int buildIndex) { return LoadSceneAsync(NameOf(buildIndex)); }
    void LoadScene(std::string_view name);
    void LoadScene(int buildIndex) { LoadScene(NameOf(buildIndex)); }
    /// Frees assets no object uses; completes on the next frame.
    AsyncOperation* UnloadUnusedAssets();

    Scene* GetActiveScene() const { return active_; }
    Scene* PersistentScene() const { return persistent_.get(); }
    const std::vector<std::unique_ptr<Scene>>& LoadedScenes() const { return loaded_; }
    bool IsLoading() const { return !requests_.empty(); }

    Event<Scene*> sceneLoaded;
    int loadFrames = 4;

private:
    friend class Engine;
    struct Entry {
        std::string name;
        int buildIndex;
        Builder builder;
    };
    struct Request {
        const Entry* entry;
        std::unique_ptr<AsyncOperation> operation;
        int framesLeft;
    };

    SceneManager();
    const Entry* FindEntry(std::string_view name) const;
    /// The engine's load step: advances the current request, activating it when ready.
    void Advance();
    void Activate(Request& request);
    void EnsureActiveScene();

    std::vector<Entry> entries_;
    std::deque<Request> requests_;
    std::vector<std::unique_ptr<AsyncOperation>> finished_;
    std::vector<std::unique_ptr<Scene>> loaded_;
    std::unique_ptr<Scene> persistent_;
    Scene* active_ = nullptr;
};

}  // namespace engine
