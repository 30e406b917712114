#pragma once

#include "data/json/FieldVisitor.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeNames.h"
#include "engine/layout/ObjectReferenceType.h"

namespace UI {

// One star of a rating row: its lit or its dark picture.
class Star : public engine::Behaviour {
public:
    engine::Handle<engine::SceneObject> Active;
    engine::Handle<engine::SceneObject> Unactive;

    static void Fields(ZOdirid::Data::Json::FieldVisitor& v) {
        v.Field("Active", &Star::Active);
        v.Field("Unactive", &Star::Unactive);
    }

    void SetActive(bool isActive);

protected:
    void OnCreate() override { SetActive(true); }
};

}  // namespace UI

FK_TYPE_NAME(UI::Star, "UI.Star")
