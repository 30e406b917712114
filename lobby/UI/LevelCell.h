#pragma once

namespace UI {

// A level as the older level list showed it.
struct LevelCell {
    int LevelIndex = 0;
    int StarCount = -1;  // -1 locked, 0 open, 1 … 3 stars
    bool IsLastPlayLevel = false;
};

}  // namespace UI
