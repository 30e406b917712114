/*
 * Turns a scene path into an object, the object into a screen point and the point into pointer
 * events for the engine's input. The path overloads look the object up and pass it to the object
 * overloads, which inject the events and step the runner.
 */
#include "support/TapDriver.h"

#include <array>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "engine/core/Input.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/gui/Camera.h"
#include "engine/gui/LayoutRect.h"
#include "ui/TransformExtensionMethods.h"

namespace testing_support {

namespace {

// For "OrderCanvas/PauseBtn" the root is the first 11 characters and the search below it gets
// "PauseBtn". Roots may share a name, so one without the rest of the path does not end the loop.
engine::SceneObject* FindIn(const engine::Scene& scene, std::string_view path) {
    const std::string_view root = path.substr(0, path.find('/'));
    for (engine::SceneObject* object : scene.RootObjects()) {
        if (object->Name() != root) continue;
        if (root.size() == path.size()) return object;
        if (engine::SceneObject* found = object->Find(path.substr(root.size() + 1))) return found;
    }
    return nullptr;
}

}  // namespace

engine::Vec2 TapDriver::ScreenPoint(const engine::SceneObject& object) {
    const auto* rect = object.GetComponent<engine::gui::LayoutRect>();
    if (!rect) return TransformExtensionMethods::ScreenPos(object);
    const std::array<engine::Vec3, 4> corners = rect->WorldCorners();
    // Corners 0 and 2 are diagonally opposite, so half their sum is the centre.
    return engine::gui::WorldToScreenPoint(engine::gui::Camera::Main(), (corners[0] + corners[2]) * 0.5f);
}

engine::SceneObject& TapDriver::Find(std::string_view path) {
    std::vector<engine::Scene*> scenes = engine::SceneManager::LoadedScenes();
    // Kept objects come last, so a match in a loaded scene wins.
    scenes.push_back(&engine::SceneManager::KeptScene());
    for (const engine::Scene* scene : scenes)
        if (engine::SceneObject* found = FindIn(*scene, path)) return *found;
    throw std::invalid_argument("No object at " + std::string(path));
}

void TapDriver::Tap(std::string_view path) { Tap(Find(path)); }

void TapDriver::Tap(const engine::SceneObject& object) {
    const engine::Vec2 at = ScreenPoint(object);
    engine::Input::InjectPointerDown(at);
    engine::Input::InjectPointerUp(at);
    runner_.Frames(1);
}

void TapDriver::Hold(std::string_view path, double seconds) { Hold(Find(path), seconds); }

void TapDriver::Hold(const engine::SceneObject& object, double seconds) {
    // The point is taken once: the release lands where the press did even if the object moves
    // meanwhile.
    const engine::Vec2 at = ScreenPoint(object);
    engine::Input::InjectPointerDown(at);
    runner_.Seconds(seconds);
    engine::Input::InjectPointerUp(at);
    runner_.Frames(1);
}

bool TapDriver::RunUntil(const std::function<bool()>& done, double timeoutSeconds) {
    // Rounded up, so 0.25 s at 0.1 s a frame gives 3 frames, not 2.
    const auto frames = static_cast<int>(std::ceil(timeoutSeconds / runner_.FrameSeconds()));
    for (int frame = 0; frame < frames; ++frame) {
        if (done()) return true;
        runner_.Frames(1);
    }
    // Looks once more after the last frame; with a timeout of 0 this is the sole check.
    return done();
}

}  // namespace testing_support
