/*
 * Queues scene loads and serves them one at a time from Advance, which moves the front request on
 * by one step per call. A request counts down its frames, may be held before activation, then
 * swaps the loaded scenes for a new one and reports completion. Callers get raw pointers to
 * operations that the manager owns throughout.
 */
#include "engine/core/scene_manager.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/guard.h"
#include "engine/core/log.h"

namespace engine {

SceneManager::SceneManager() : persistent_(std::make_unique<Scene>("DontDestroyOnLoad", -1)) {
    persistent_->loaded_ = true;
    // Gives the manager an empty active scene from the start, before any load has run.
    EnsureActiveScene();
}

void SceneManager::EnsureActiveScene() {
    if (active_ != nullptr) return;
    loaded_.push_back(std::make_unique<Scene>("Untitled", -1));
    active_ = loaded_.back().get();
    active_->loaded_ = true;
}

void SceneManager::Register(std::string name, int buildIndex, Builder builder) {
    entries_.push_back({std::move(name), buildIndex, std::move(builder)});
}

// The first entry wins if two scenes share a name.
const SceneManager::Entry* SceneManager::FindEntry(std::string_view name) const {
    const auto it = std::find_if(entries_.begin(), entries_.end(),
                                 [name](const Entry& entry) { return entry.name == name; });
    return it == entries_.end() ? nullptr : &*it;
}

bool SceneManager::Exists(std::string_view name) const {
    return FindEntry(name) != nullptr;
}

std::string SceneManager::NameOf(int buildIndex) const {
    for (const Entry& entry : entries_)
        if (entry.buildIndex == buildIndex) return entry.name;
    // An unknown index such as 7 becomes "#7", which then fails the name lookup and shows up in
    // the logged error.
    return fmt::format("#{}", buildIndex);
}

AsyncOperation* SceneManager::LoadSceneAsync(std::string_view name) {
    const Entry* entry = FindEntry(name);
    if (entry == nullptr) {
        Debug::LogError(fmt::format(
            "Scene '{}' couldn't be loaded because it has not been registered with the scene list.",
            name));
        return nullptr;
    }
    // A negative `loadFrames` counts as 0, which makes the request ready at its first turn.
    requests_.push_back({entry, std::make_unique<AsyncOperation>(), std::max(loadFrames, 0)});
    return requests_.back().operation.get();
}

void SceneManager::LoadScene(std::string_view name) {
    // The back of the queue is the request just added. It skips the countdown but still waits
    // behind earlier ones.
    if (LoadSceneAsync(name) != nullptr) requests_.back().framesLeft = 0;
}

AsyncOperation* SceneManager::UnloadUnusedAssets() {
    // Assets are built by code and shared; there is nothing to free, so this completes next frame.
    requests_.push_back({nullptr, std::make_unique<AsyncOperation>(), 0});
    return requests_.back().operation.get();
}

void SceneManager::Advance() {
    if (requests_.empty()) return;
    Request& request = requests_.front();
    AsyncOperation& operation = *request.operation;
    if (request.framesLeft > 0) {
        --request.framesLeft;
        const int total = std::max(loadFrames, 1);
        // With `loadFrames` at 4 the steps are 0.225, 0.45, 0.675 and 0.9; the fifth call
        // activates. The floor of 1 on the total avoids dividing by zero.
        operation.progress_ =
            0.9f * static_cast<float>(total - request.framesLeft) / static_cast<float>(total);
        return;
    }
    operation.progress_ = 0.9f;
    // A held load stays at the front at 0.9, so later requests wait behind it too.
    if (request.entry != nullptr && !operation.allowSceneActivation) return;
    Request current = std::move(request);
    // Taken off the queue before activation, so loads requested by the builder or by callbacks
    // queue up as new requests.
    requests_.pop_front();
    if (current.entry != nullptr) Activate(current);
    current.operation->progress_ = 1.f;
    current.operation->done_ = true;
    AsyncOperation* done = current.operation.get();
    // The operation is kept after completion because callers may still hold the pointer they were
    // given.
    finished_.push_back(std::move(current.operation));
    done->completed.Invoke(done);
}

void SceneManager::Activate(Request& request) {
    Engine& engine = Engine::Instance();
    // Tear-down callbacks may create objects in the scene being left; destroy until it is empty.
    for (auto& scene : loaded_) engine.DestroySceneObjects(*scene);
    loaded_.clear();
    active_ = nullptr;

    loaded_.push_back(std::make_unique<Scene>(request.entry->name, request.entry->buildIndex));
    // Active before the builder runs, so code in the builder sees the new scene, though `isLoaded`
    // is still false. `sceneLoaded` fires after that flag is set and before the operation's
    // `completed`.
    active_ = loaded_.back().get();
    engine.BeginConstruction();
    Guarded(request.entry->name, request.entry->builder);
    engine.EndConstruction();
    active_->loaded_ = true;
    engine.MarkLevelLoaded();
    sceneLoaded.Invoke(active_);
}

}  // namespace engine
