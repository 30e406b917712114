#pragma once

#include "data/json/FieldVisitor.h"
#include "engine/core/Behaviour.h"
#include "engine/layout/ValueFields.h"
#include "engine/core/TypeNames.h"

// Turns its object with the mouse: yaw from the horizontal motion, pitch (kept within limits) from
// the vertical motion.
class MouseLook : public engine::Behaviour {
public:
    enum class RotationAxes { MouseXAndY = 0, MouseX = 1, MouseY = 2 };

    static void Fields(ZOdirid::Data::Json::FieldVisitor& v) {
        v.Field("axes", &MouseLook::axes);
        v.Field("sensitivityX", &MouseLook::sensitivityX);
        v.Field("sensitivityY", &MouseLook::sensitivityY);
        v.Field("minimumX", &MouseLook::minimumX);
        v.Field("maximumX", &MouseLook::maximumX);
        v.Field("minimumY", &MouseLook::minimumY);
        v.Field("maximumY", &MouseLook::maximumY);
        v.Field("rotationY", &MouseLook::rotationY);
    }

    RotationAxes axes = RotationAxes::MouseXAndY;
    float sensitivityX = 5;
    float sensitivityY = 5;
    // Kept for scenes that set them; the yaw is not limited.
    float minimumX = -360;
    float maximumX = 360;
    float minimumY = -60;
    float maximumY = 60;
    // The current pitch in degrees.
    float rotationY = 0;

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    void UpdatePitch();
};

ENGINE_ENUM_FIELD(MouseLook::RotationAxes, "MouseLook.RotationAxes", {"MouseXAndY", MouseLook::RotationAxes::MouseXAndY},
                  {"MouseX", MouseLook::RotationAxes::MouseX}, {"MouseY", MouseLook::RotationAxes::MouseY})

FK_TYPE_NAME(MouseLook, "MouseLook")
