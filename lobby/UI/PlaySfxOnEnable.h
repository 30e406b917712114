#pragma once

#include <string>

#include "data/json/FieldVisitor.h"
#include "engine/core/Behaviour.h"
#include "engine/core/TypeNames.h"

namespace UI {

// Plays its clip on the effect channel each time its object is shown.
class PlaySfxOnEnable : public engine::Behaviour {
public:
    std::string clip;

    static void Fields(ZOdirid::Data::Json::FieldVisitor& v) { v.Field("clip", &PlaySfxOnEnable::clip); }

protected:
    void OnEnabled() override;
};

}  // namespace UI

FK_TYPE_NAME(UI::PlaySfxOnEnable, "UI.PlaySfxOnEnable")
