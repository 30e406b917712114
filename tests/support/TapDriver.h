#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/HeadlessRunner.h"
#include "engine/core/SceneObject.h"

namespace testing_support {

// Plays a running engine as a player would: presses objects found by path where they show on the
// screen and steps whole frames.
class TapDriver {
public:
    explicit TapDriver(engine::HeadlessRunner& runner) : runner_(runner) {}

    // The object at a path that starts with a root's name ("OrderCanvas/PauseBtn"), searched in
    // every loaded scene and among the objects kept across loads; throws std::invalid_argument
    // naming the path when there is none.
    static engine::SceneObject& Find(std::string_view path);
    // Where the object shows: the centre of its rectangle, else the screen point of its position.
    static engine::Vec2 ScreenPoint(const engine::SceneObject& object);

    // Presses and releases over the object (the centre of its rectangle), then runs one frame.
    void Tap(std::string_view path);
    // The same over an object found otherwise (screens of one stack share their group's name).
    void Tap(const engine::SceneObject& object);
    // Presses over the object, runs the given seconds, releases and runs one frame.
    void Hold(std::string_view path, double seconds);
    void Hold(const engine::SceneObject& object, double seconds);
    // Runs frames until done() holds, checked before each frame; false when it still does not after
    // timeoutSeconds.
    bool RunUntil(const std::function<bool()>& done, double timeoutSeconds);

private:
    engine::HeadlessRunner& runner_;
};

}  // namespace testing_support
