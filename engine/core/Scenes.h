#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/MulticastDelegate.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace engine {

class Engine;
class SceneObject;

// The engine's scenes: the registry of builders, the loaded scenes, the kept scene, load requests.
class Scenes {
public:
    explicit Scenes(Engine& engine);

    void Register(std::string name, SceneManager::Builder builder);
    bool IsRegistered(std::string_view name) const { return Find(name) != nullptr; }
    void RequestLoad(std::string_view name, LoadMode mode);
    // Runs the loads requested before this call, in order.
    void ProcessRequests();
    void Load(std::string_view name, LoadMode mode);
    // Destroys every object of every scene, the kept one included (teardown).
    void DestroyEverything();

    Scene& Active() { return *active_; }
    Scene& Kept() { return kept_; }
    std::vector<Scene*> Loaded() const;
    void Loaded(std::vector<Scene*>& into) const;
    Scene* FindLoaded(std::string_view name) const;
    // The scene a new root object goes to: the one being built, else the active one.
    Scene& CreationTarget() { return building_ ? *building_ : *active_; }

    static void AddRoot(Scene& scene, SceneObject& object);
    static void RemoveRoot(SceneObject& object);

    MulticastDelegate<void(Scene&, LoadMode)> sceneLoaded;

private:
    struct Entry {
        std::string name;
        SceneManager::Builder builder;
    };
    struct Request {
        std::string name;
        LoadMode mode;
    };
    const Entry* Find(std::string_view name) const;
    const Entry& Checked(std::string_view name) const;
    void DestroyRoots(const std::vector<Scene*>& scenes);
    void Build(Scene& scene, const Entry& entry, LoadMode mode);

    Engine& engine_;
    std::vector<Entry> registry_;
    std::vector<std::unique_ptr<Scene>> loaded_;
    Scene kept_{"KeptAcrossLoads", -1};
    Scene* active_ = nullptr;
    Scene* building_ = nullptr;
    std::vector<Request> requests_;
};

}  // namespace engine
