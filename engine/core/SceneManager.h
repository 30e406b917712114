#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/MulticastDelegate.h"
#include "engine/core/Scene.h"

namespace engine {

enum class LoadMode {
    Single,    // destroy every object not kept across loads, then build the scene
    Additive,  // build the scene beside the loaded ones
};

// Scenes of the running engine, registered by name with a builder that makes their objects.
class SceneManager {
public:
    // Makes the scene's objects. It runs inside a creation batch: every OnCreate of the new objects
    // runs after it returns, in hierarchy order, and before any OnStart.
    using Builder = std::function<void(Scene&)>;

    // Registers a scene; its build index is the number of scenes registered before it. A second
    // registration of one name throws std::invalid_argument.
    static void Register(std::string name, Builder builder);
    static bool IsRegistered(std::string_view name);

    // Requests a load at the end of the current frame (after the frame's destructions). Loads run in
    // the order requested. A single-mode load destroys every object not kept across loads, then builds
    // the scene and makes it the active scene; then SceneLoaded is raised. An unregistered name throws
    // std::invalid_argument at once.
    static void LoadScene(std::string_view name, LoadMode mode = LoadMode::Single);

    // The scene new root objects go to.
    static Scene& ActiveScene();
    // Loaded scenes in load order (not the kept scene).
    static std::vector<Scene*> LoadedScenes();
    // The same into a list kept by the caller (emptied first), so a per-frame walk allocates nothing.
    static void LoadedScenes(std::vector<Scene*>& into);
    static Scene* FindLoadedScene(std::string_view name);
    // The scene holding the objects kept across loads.
    static Scene& KeptScene();

    // Raised after a scene has been built and its objects created.
    static MulticastDelegate<void(Scene&, LoadMode)>& SceneLoaded();
};

}  // namespace engine
