#pragma once

#include <optional>

#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "framework/Singleton.h"
#include "engine/core/TypeNames.h"

namespace UI {

// The lobby's diamond counter, reached through Ins while one exists. Until the lobby's top bar draws
// it, the counter keeps the count it was last asked to show.
class DiamondNum : public Singleton<DiamondNum> {
public:
    // A shown count running from `from` to `to`.
    struct Count {
        int from = 0;
        int to = 0;
        friend bool operator==(const Count&, const Count&) = default;
    };

    // Where flying diamond icons end: this object's position.
    engine::Handle<engine::SceneObject> AnimTargetPos;

    // Counts the shown number from oldValue to endValue while the counter's object is active;
    // otherwise nothing.
    void SetDiamondNumShow(int oldValue, int endValue);
    // The count last started, if any.
    const std::optional<Count>& ShownCount() const { return shownCount_; }

private:
    std::optional<Count> shownCount_;
};

}  // namespace UI

FK_TYPE_NAME(UI::DiamondNum, "UI.DiamondNum")
