/*
 * Starts the screen's slide at height kFromY and ends it at the place the screen holds when shown.
 */
#include "lobby/UI/DialogTween.h"

#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"

namespace UI {

void DialogTween::OnUIShow(const VUI::UIArgs&) {
    engine::SceneObject& screen = Owner();
    const engine::Vec3 home = screen.GetTransform().LocalPosition();
    engine::Tweens::MoveLocal(screen, home, kSeconds).From(engine::Vec3{home.x, kFromY, home.z});
}

}  // namespace UI
