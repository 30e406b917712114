#pragma once

namespace engine {
class SceneObject;
}

namespace ZOdirid::Focus {

// Clicks the object as a pointer would: every active pointer-click handler on it runs with a fresh
// pointer record; an object without one ignores the click.
void SendPointerClick(engine::SceneObject& object);

}  // namespace ZOdirid::Focus
