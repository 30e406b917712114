#pragma once

#include <cstdint>

#include "data/json/FieldVisitor.h"
#include "engine/core/Behaviour.h"
#include "engine/core/TypeNames.h"

namespace OrloUtility {

// Sets the application's frame rate, and keeps the screen awake, when its scene is built.
class CommonPlayerSetting : public engine::Behaviour {
public:
    static void Fields(ZOdirid::Data::Json::FieldVisitor& v);

    std::int32_t targetFrameRate = 60;
    bool neverSleep = true;

private:
    void OnCreate() override;
};

}  // namespace OrloUtility

FK_TYPE_NAME(OrloUtility::CommonPlayerSetting, "OrloUtility.CommonPlayerSetting")
