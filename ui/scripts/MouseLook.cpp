/*
 * Turns mouse motion into the object's rotation, in one of three modes chosen by axes. Pitch is
 * accumulated in rotationY and written out whole, so in the modes that use it a pitch set from
 * elsewhere is overwritten. Yaw has no such store: it builds on the transform's current rotation.
 */
#include "ui/scripts/MouseLook.h"

#include <algorithm>

#include "engine/core/Input.h"
#include "engine/core/Transform.h"
#include "engine/gui/PhysicsBody.h"

void MouseLook::OnStart() {
    // Physics must not fight the mouse over the rotation.
    if (auto* body = GetComponent<engine::gui::PhysicsBody>()) body->SetFreezeRotation(true);
}

void MouseLook::OnUpdate() {
    engine::Transform& transform = GetTransform();
    switch (axes) {
        case RotationAxes::MouseXAndY: {
            const float yaw = transform.LocalEulerAngles().y + engine::Input::Axis("Mouse X") * sensitivityX;
            UpdatePitch();
            transform.SetLocalEulerAngles({-rotationY, yaw, 0});
            break;
        }
        case RotationAxes::MouseX:
            transform.Rotate({0, engine::Input::Axis("Mouse X") * sensitivityX, 0});
            break;
        case RotationAxes::MouseY:
            UpdatePitch();
            transform.SetLocalEulerAngles({-rotationY, transform.LocalEulerAngles().y, 0});
            break;
    }
}

void MouseLook::UpdatePitch() {
    // The stored sum itself is clamped, so motion past a limit is not saved up: at 60 with
    // sensitivity 5, an axis value of -1 gives 55 at once. std::clamp requires minimumY not to
    // exceed maximumY.
    rotationY = std::clamp(rotationY + engine::Input::Axis("Mouse Y") * sensitivityY, minimumY, maximumY);
}
