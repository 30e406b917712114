#pragma once

#include <string>
#include <vector>

namespace engine {

class SceneObject;

// A loaded scene: its name, its place in the list of registered scenes, and its root objects. Objects
// kept across loads sit in a scene of their own (SceneManager::KeptScene). A Scene stays valid until
// it is unloaded by a single-mode load.
class Scene {
public:
    Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return name_; }
    // Order of registration (0 for the first registered scene); -1 for scenes not registered.
    int BuildIndex() const { return buildIndex_; }
    // The root objects in order (a snapshot).
    std::vector<SceneObject*> RootObjects() const { return roots_; }
    std::size_t RootCount() const { return roots_.size(); }
    // The root objects themselves, for walks that change nothing and must not allocate.
    const std::vector<SceneObject*>& Roots() const { return roots_; }

private:
    friend class Scenes;
    friend class SceneObject;
    std::string name_;
    int buildIndex_;
    std::vector<SceneObject*> roots_;
};

}  // namespace engine
