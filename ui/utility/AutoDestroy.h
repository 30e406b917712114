#pragma once

#include "data/json/FieldVisitor.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeNames.h"

namespace OrloUtility {

// Destroys its object a while after its first frame begins.
class AutoDestroy : public engine::Behaviour {
public:
    static void Fields(ZOdirid::Data::Json::FieldVisitor& v);

    // Seconds to wait.
    float delay = 5;
    // Count real seconds, so the wait goes on while the game is paused by its time scale.
    bool ignoreTimeScale = false;

private:
    void OnStart() override;
    engine::Routine DestroyLater();
};

}  // namespace OrloUtility

FK_TYPE_NAME(OrloUtility::AutoDestroy, "OrloUtility.AutoDestroy")
