#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/core/StartupFault.h"

namespace engine {

class Engine;

// Runs the hooks of the engine's components: creation and enabling as objects become active,
// the per-frame passes, deferred destruction, pause and quit.
class Lifecycle {
public:
    explicit Lifecycle(Engine& engine) : engine_(engine) {}

    void Attach(SceneObject& owner, std::unique_ptr<Component> component);
    void Forget(Component& component);

    // Brings every component of the subtree in line with its object's active flag and its own
    // enabled flag: OnCreate, OnEnabled or OnDisabled where due. Waits while a batch is open.
    void Sync(SceneObject& root);
    void Sync(Component& component);
    void OpenBatch() { ++batchDepth_; }
    void CloseBatch();

    void RunStarts();
    void RunUpdates();
    void RunAfterUpdates();

    void RequestDestroy(SceneObject& object);
    void RequestDestroy(Component& component);
    // Runs every requested destruction (and those requested meanwhile), then frees the memory.
    void ProcessDestroys();
    bool IsProcessingDestroys() const { return processingDestroys_; }
    // Frees a subtree at once, without callbacks (last resort at teardown).
    void FreeSubtree(SceneObject& root);

    void DeliverPause(bool paused);
    void DeliverQuit();

    // Runs a hook, logging an exception that escapes it with the object's name; a StartupFault also
    // becomes the engine's fault.
    template <class F>
    static void Guard(const Component& component, std::string_view hook, F&& call) {
        try {
            call();
        } catch (const StartupFault& fault) {
            ReportHookFault(component, hook, fault.what());
        } catch (const std::exception& error) {
            LogHookError(component, hook, error.what());
        } catch (...) {
            LogHookError(component, hook, "unknown error");
        }
    }
    static void LogHookError(const Component& component, std::string_view hook, std::string_view what);
    static void ReportHookFault(const Component& component, std::string_view hook, std::string_view what);

private:
    void SyncTree(SceneObject& object);
    void SyncOne(Component& component);
    void MarkDestroying(SceneObject& object);
    void DestroyObject(SceneObject& object);
    void FinishComponents(const std::vector<Component*>& components);
    static void CollectSubtree(SceneObject& root, std::vector<SceneObject*>& out);
    void Compact();
    std::vector<Component*> CreatedComponents() const;

    Engine& engine_;
    std::vector<Component*> components_;  // in order of attachment; null where freed
    std::vector<ObjectId> pendingStarts_;
    std::vector<ObjectId> destroyQueue_;
    std::vector<ObjectId> batched_;
    int batchDepth_ = 0;
    bool processingDestroys_ = false;
    bool needsCompaction_ = false;
};

}  // namespace engine
