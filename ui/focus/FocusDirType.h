#pragma once

namespace ZOdirid::Focus {

// The four directions of the navigation keys.
enum class FocusDirType { Left = 0, Right = 1, Up = 2, Down = 3 };

}  // namespace ZOdirid::Focus
