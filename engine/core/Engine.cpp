/*
 * Builds the core parts, drives them once per Step and takes them down again. A single global
 * pointer makes the engine reachable through Current, which is how CreationBatch and Input find
 * it. The inFrame_ flag ties the entry points together: while it is set, Step and LoadSceneNow
 * throw and Quit only leaves a request for EndOfFrame.
 */
#include "engine/core/Engine.h"

#include <stdexcept>
#include <string>

#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectTable.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Scenes.h"
#include "engine/core/StaticReset.h"

namespace engine {

const Setting<std::string> kStreamingAssetsDirSetting{"streamingAssetsDir", ""};

namespace {
Engine* g_current = nullptr;
}  // namespace

Engine::Engine(EngineOptions options)
    : settings_(std::move(options.settings)),
      clock_(options.clock ? std::move(options.clock) : std::make_unique<SystemClock>()),
      random_(options.randomSeed),
      dataDir_(std::move(options.dataDir)),
      assetsDir_(options.assetsDir.empty() ? std::filesystem::path(FK_SOURCE_ASSETS_DIR) : std::move(options.assetsDir)) {
    if (g_current) throw std::logic_error("An engine is already running");
    // Set before the parts are built, so their constructors can already reach Current.
    g_current = this;
    objects_ = std::make_unique<ObjectTable>();
    lifecycle_ = std::make_unique<Lifecycle>(*this);
    routines_ = std::make_unique<RoutineScheduler>();
    scenes_ = std::make_unique<Scenes>(*this);
}

Engine::~Engine() {
    // Objects go first, while the routines, hooks and object table still exist. g_current is
    // cleared last, so code run by the teardown can still call Current.
    scenes_->DestroyEverything();
    routines_->StopAll();
    StaticReset::RunAll();
    hooks_.clear();
    scenes_.reset();
    routines_.reset();
    objects_.reset();
    lifecycle_.reset();
    g_current = nullptr;
}

Engine& Engine::Current() {
    if (!g_current) throw std::logic_error("No engine is running");
    return *g_current;
}

bool Engine::IsRunning() { return g_current != nullptr; }

void Engine::Step(float unscaledSeconds) {
    if (inFrame_) throw std::logic_error("A frame cannot start inside another frame");
    inFrame_ = true;
    time_.BeginFrame(unscaledSeconds);
    RunHooks(FramePhase::Poll);
    // Follows the Poll hooks so that what they inject counts in this same frame, and precedes the
    // Events hooks, which read the result.
    input_.BeginFrame();
    RunHooks(FramePhase::Events);
    lifecycle_->RunStarts();
    lifecycle_->RunUpdates();
    routines_->Step();
    lifecycle_->RunAfterUpdates();
    RunHooks(FramePhase::AfterUpdate);
    EndOfFrame();
    RunHooks(FramePhase::Render);
    inFrame_ = false;
}

void Engine::EndOfFrame() {
    lifecycle_->ProcessDestroys();
    scenes_->ProcessRequests();
    if (quitRequested_) DeliverQuit();
}

void Engine::RunHooks(FramePhase phase) {
    // Goes by index and calls a copy because a hook may add hooks, which can reallocate the
    // vector. One added for the running phase is reached in the same pass.
    for (std::size_t i = 0; i < hooks_.size(); ++i) {
        if (hooks_[i].first != phase) continue;
        std::function<void()> hook = hooks_[i].second;
        try {
            hook();
        } catch (const std::exception& error) {
            Log::Error(std::string("Error in a frame hook: ") + error.what());
        }
    }
}

void Engine::AddFrameHook(FramePhase phase, std::function<void()> hook) { hooks_.emplace_back(phase, std::move(hook)); }

void Engine::LoadSceneNow(std::string_view name, LoadMode mode) {
    // Destructions can also be under way outside a frame, so the frame flag alone is not enough.
    if (inFrame_ || lifecycle_->IsProcessingDestroys())
        throw std::logic_error("LoadSceneNow runs outside a frame; inside one use SceneManager::LoadScene");
    scenes_->Load(name, mode);
}

void Engine::SetPaused(bool paused) {
    paused_ = paused;
    // The paused flag changes even after a fault; only the delivery is skipped.
    if (!fault_) lifecycle_->DeliverPause(paused);
}

void Engine::Quit() {
    if (inFrame_) {
        quitRequested_ = true;
    } else {
        DeliverQuit();
    }
}

void Engine::DeliverQuit() {
    // quitRequested_ stays set, so EndOfFrame comes here again in any later frame. Setting
    // hasQuit_ before delivering also stops a Quit made from within the delivery.
    if (hasQuit_) return;
    hasQuit_ = true;
    if (!fault_) lifecycle_->DeliverQuit();
}

void Engine::ReportFault(std::string message) {
    if (!fault_) fault_ = std::move(message);
}

std::filesystem::path Engine::StreamingAssetsDir(const Settings& settings, const std::filesystem::path& assetsDir) {
    const std::string configured = settings.Get(kStreamingAssetsDirSetting);
    return configured.empty() ? assetsDir / "streaming" : std::filesystem::path(configured);
}

}  // namespace engine
