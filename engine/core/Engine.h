#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Input.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Settings.h"
#include "engine/core/Time.h"

namespace engine {

class Lifecycle;
class ObjectTable;
class RoutineScheduler;
class Scenes;

// Where the streaming assets are; empty means "<assets dir>/streaming".
extern const Setting<std::string> kStreamingAssetsDirSetting;

struct EngineOptions {
    std::uint64_t randomSeed = 1;
    std::unique_ptr<Clock> clock;     // null: the system clock
    Settings settings;
    std::filesystem::path dataDir;    // where saves live; empty: the current directory
    std::filesystem::path assetsDir;  // built-in resources; empty: the source tree's assets
};

// Places in the frame where a subsystem outside the core hooks in.
enum class FramePhase {
    Poll,         // first: read platform events and inject them into Input
    Events,       // after the input state is current: pointer events to the UI event system
    AfterUpdate,  // after every OnAfterUpdate: tweens
    Render,       // last, after the end of frame
};

// The engine: owns every scene object, runs the lifecycle and the frame. One runs at a time; each
// test makes its own. Tearing it down destroys every object (OnDisabled, OnDestroyed) and then runs
// every StaticReset, so the next engine starts from a clean slate.
//
// A frame (Step), in this fixed order:
//   1. time advances; Poll hooks; queued input applied; Events hooks
//   2. pending OnStarts
//   3. OnUpdate
//   4. routine steps
//   5. OnAfterUpdate, then AfterUpdate hooks
//   6. end of frame: requested destructions, then requested scene loads, then a requested quit
//   7. Render hooks
class Engine {
public:
    explicit Engine(EngineOptions options = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The running engine; throws std::logic_error when there is none.
    static Engine& Current();
    static bool IsRunning();

    // Runs one frame that lasted the given unscaled seconds.
    void Step(float unscaledSeconds);
    bool InFrame() const { return inFrame_; }

    // Loads a scene at once, outside a frame (start-up, tests); inside a frame it throws
    // std::logic_error (use SceneManager::LoadScene there).
    void LoadSceneNow(std::string_view name, LoadMode mode = LoadMode::Single);

    // Delivers OnApplicationPause(paused) to every created component, at once.
    void SetPaused(bool paused);
    bool IsPaused() const { return paused_; }
    // Delivers OnQuit to every created component: at the end of the current frame, or at once outside
    // a frame. Afterwards HasQuit is true; the main loop stops stepping.
    void Quit();
    bool HasQuit() const { return hasQuit_; }

    // Records a fault the run cannot go on with (see StartupFault); the first one is kept. Pauses and
    // the quit then reach no component.
    void ReportFault(std::string message);
    const std::optional<std::string>& Fault() const { return fault_; }

    void AddFrameHook(FramePhase phase, std::function<void()> hook);

    Settings& GetSettings() { return settings_; }
    Clock& GetClock() { return *clock_; }
    Random& GetRandom() { return random_; }
    const std::filesystem::path& DataDir() const { return dataDir_; }
    const std::filesystem::path& AssetsDir() const { return assetsDir_; }
    // The streaming-assets setting, else "<assets dir>/streaming".
    std::filesystem::path StreamingAssetsDir() const { return StreamingAssetsDir(settings_, assetsDir_); }
    static std::filesystem::path StreamingAssetsDir(const Settings& settings, const std::filesystem::path& assetsDir);

private:
    friend class Lifecycle;
    friend class ObjectTable;
    friend class RoutineScheduler;
    friend class Scenes;
    friend class Time;
    friend class Input;
    friend class SceneObject;
    friend class Component;
    friend class CreationBatch;
    friend class SceneManager;
    friend class RoutineHandle;
    friend Object* ResolveObject(ObjectId id);
    friend class Object;

    void EndOfFrame();
    void DeliverQuit();
    void RunHooks(FramePhase phase);

    Settings settings_;
    std::unique_ptr<Clock> clock_;
    Random random_;
    std::filesystem::path dataDir_;
    std::filesystem::path assetsDir_;
    Time time_;
    Input input_;
    std::unique_ptr<ObjectTable> objects_;
    std::unique_ptr<Lifecycle> lifecycle_;
    std::unique_ptr<RoutineScheduler> routines_;
    std::unique_ptr<Scenes> scenes_;
    std::vector<std::pair<FramePhase, std::function<void()>>> hooks_;
    bool inFrame_ = false;
    bool paused_ = false;
    bool quitRequested_ = false;
    bool hasQuit_ = false;
    std::optional<std::string> fault_;
};

}  // namespace engine
