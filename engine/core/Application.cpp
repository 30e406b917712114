/*
 * Stores the frame rate and sleep timeout as given, without range checks, in one file-local state
 * object.
 */
#include "engine/core/Application.h"

#include "engine/core/StaticReset.h"

namespace engine {
namespace {

struct ApplicationState {
    int targetFrameRate = Application::kDefaultTargetFrameRate;
    int sleepTimeout = Application::kSystemSleepSetting;
};
ApplicationState state;

// Assigning a fresh object restores the member initializers, so a new field needs one to be reset
// properly.
void ResetApplication() { state = ApplicationState{}; }
StaticReset resetApplication{&ResetApplication};

}  // namespace

int Application::TargetFrameRate() { return state.targetFrameRate; }
void Application::SetTargetFrameRate(int framesPerSecond) { state.targetFrameRate = framesPerSecond; }
int Application::SleepTimeout() { return state.sleepTimeout; }
void Application::SetSleepTimeout(int timeout) { state.sleepTimeout = timeout; }

}  // namespace engine
