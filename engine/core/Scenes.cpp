/*
 * Keeps the registry of scene builders and the scenes made from them. RequestLoad checks a name
 * and queues it, ProcessRequests drains the queue through Load, and Load hands the new scene to
 * Build, which runs the registered builder and then tells the sceneLoaded listeners. A Single load
 * first destroys what is loaded, while an Additive one leaves it alone. Root objects find their
 * scene through building_ while a builder runs and through active_ otherwise, so both must be
 * switched at the right moment.
 */
#include "engine/core/Scenes.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/CreationBatch.h"
#include "engine/core/Engine.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace engine {

namespace {
// A component that keeps making objects while it is destroyed would otherwise never let a load end.
constexpr int kMaxDestroyRounds = 64;
}  // namespace

// Starts with an empty scene because Active and CreationTarget dereference active_ without a
// check. Its index of -1 lies outside the registry.
Scenes::Scenes(Engine& engine) : engine_(engine) {
    loaded_.push_back(std::make_unique<Scene>("Untitled", -1));
    active_ = loaded_.back().get();
}

void Scenes::Register(std::string name, SceneManager::Builder builder) {
    // Find stops at the first match, so a second entry of the same name could never be reached.
    if (Find(name)) throw std::invalid_argument("Scene \"" + name + "\" is already registered");
    registry_.push_back({std::move(name), std::move(builder)});
}

const Scenes::Entry* Scenes::Find(std::string_view name) const {
    for (const Entry& entry : registry_)
        if (entry.name == name) return &entry;
    return nullptr;
}

const Scenes::Entry& Scenes::Checked(std::string_view name) const {
    const Entry* entry = Find(name);
    if (!entry) throw std::invalid_argument("Scene \"" + std::string(name) + "\" is not registered");
    return *entry;
}

void Scenes::RequestLoad(std::string_view name, LoadMode mode) {
    // An unknown name throws here, at the caller, rather than later when the queue is drained.
    Checked(name);
    requests_.push_back({std::string(name), mode});
}

void Scenes::ProcessRequests() {
    // The queue is moved out first, so a load requested by a builder or listener lands in the
    // emptied requests_ and waits for the next call instead of growing the vector being walked.
    std::vector<Request> requests = std::move(requests_);
    requests_.clear();
    for (const Request& request : requests) Load(request.name, request.mode);
}

void Scenes::Load(std::string_view name, LoadMode mode) {
    const Entry& entry = Checked(name);
    // The build index is the position in order of registration: the third scene registered gets 2.
    const int buildIndex = static_cast<int>(&entry - registry_.data());
    if (mode == LoadMode::Single) {
        // The old scenes stay in loaded_, and active_ stays valid, while their objects are
        // destroyed, so an object created meanwhile still has a scene to go to. kept_ is not in
        // loaded_ and survives.
        DestroyRoots(Loaded());
        loaded_.clear();
    }
    loaded_.push_back(std::make_unique<Scene>(entry.name, buildIndex));
    Scene& scene = *loaded_.back();
    if (mode == LoadMode::Single) active_ = &scene;
    Build(scene, entry, mode);
}

void Scenes::Build(Scene& scene, const Entry& entry, LoadMode mode) {
    // The previous value is put back afterwards, so a builder that itself calls Load goes on
    // filling its own scene.
    Scene* outer = std::exchange(building_, &scene);
    {
        // The inner scope ends the batch while building_ still names this scene, and before the
        // listeners run.
        CreationBatch batch;
        try {
            entry.builder(scene);
        } catch (const std::exception& error) {
            // Scenes are built-in files: one that cannot be built is a damaged installation.
            const std::string message = "Error while building scene \"" + entry.name + "\": " + error.what();
            Log::Error(message);
            // The scene stays in loaded_ after a failed build, and the listeners are still called.
            engine_.ReportFault(message);
        }
    }
    building_ = outer;
    Log::Info("Scene \"" + entry.name + "\" loaded" + (mode == LoadMode::Additive ? " beside the others" : ""));
    try {
        sceneLoaded.Invoke(scene, mode);
    } catch (const std::exception& error) {
        Log::Error("Error in a scene-loaded listener of \"" + entry.name + "\": " + error.what());
    }
}

void Scenes::DestroyRoots(const std::vector<Scene*>& scenes) {
    Lifecycle& lifecycle = *engine_.lifecycle_;
    // Destroying an object may create new roots, so the scenes are searched again after each pass.
    // If one object's end spawns one more, two rounds destroy them and the third finds nothing and
    // returns.
    for (int round = 0; round < kMaxDestroyRounds; ++round) {
        bool any = false;
        for (Scene* scene : scenes) {
            for (SceneObject* root : scene->RootObjects()) {
                lifecycle.RequestDestroy(*root);
                any = true;
            }
        }
        if (!any) return;
        lifecycle.ProcessDestroys();
    }
    Log::Error("Objects kept being created while their scene was destroyed; freeing them without callbacks");
    for (Scene* scene : scenes)
        for (SceneObject* root : scene->RootObjects()) lifecycle.FreeSubtree(*root);
}

void Scenes::DestroyEverything() {
    std::vector<Scene*> scenes = Loaded();
    // A normal load spares the kept scene, so teardown has to add it by hand.
    scenes.push_back(&kept_);
    DestroyRoots(scenes);
}

std::vector<Scene*> Scenes::Loaded() const {
    std::vector<Scene*> scenes;
    Loaded(scenes);
    return scenes;
}

void Scenes::Loaded(std::vector<Scene*>& into) const {
    into.clear();
    for (const auto& scene : loaded_) into.push_back(scene.get());
}

// With the same scene loaded twice, the one loaded first is returned.
Scene* Scenes::FindLoaded(std::string_view name) const {
    for (const auto& scene : loaded_)
        if (scene->Name() == name) return scene.get();
    return nullptr;
}

void Scenes::AddRoot(Scene& scene, SceneObject& object) {
    scene.roots_.push_back(&object);
    object.scene_ = &scene;
}

void Scenes::RemoveRoot(SceneObject& object) {
    // An object without a scene is in no root list, so removing it twice does nothing.
    if (!object.scene_) return;
    std::erase(object.scene_->roots_, &object);
    object.scene_ = nullptr;
}

}  // namespace engine
