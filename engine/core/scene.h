// A loaded scene: a name, a build index and its ordered root objects. The engine also keeps one
// scene for persistent objects (`DontDestroyOnLoad`), which single-mode loads never unload.
#pragma once

#include <string>
#include <vector>

namespace engine {

class GameObject;
class Transform;

class Scene {
public:
    Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}

    const std::string& name() const { return name_; }
    int buildIndex() const { return buildIndex_; }
    bool isLoaded() const { return loaded_; }
    int rootCount() const { return static_cast<int>(roots_.size()); }
    void GetRootGameObjects(std::vector<GameObject*>& out) const;

private:
    friend class Transform;
    friend class GameObject;
    friend class Engine;
    friend class SceneManager;

    std::string name_;
    int buildIndex_;
    bool loaded_ = false;
    std::vector<Transform*> roots_;
};

}  // namespace engine
