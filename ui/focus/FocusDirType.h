#pragma once

namespace ZOdirid::Focus {

// The four directions of the navigation keys.
enum class FocusDirType { Left = 0, Right = 1, Up = 2, Down = 3 };

// The one of four per-direction values that belongs to dir; null for a value outside the four.
template <class T>
const T* ForDirection(FocusDirType dir, const T& left, const T& right, const T& up, const T& down) {
    switch (dir) {
        case FocusDirType::Left: return &left;
        case FocusDirType::Right: return &right;
        case FocusDirType::Up: return &up;
        case FocusDirType::Down: return &down;
    }
    return nullptr;
}

}  // namespace ZOdirid::Focus
