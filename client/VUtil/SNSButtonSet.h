#pragma once

#include "data/json/FieldVisitor.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeNames.h"
#include "engine/layout/ObjectReferenceType.h"

namespace VUtil {

// Shows the social button while the configuration supports it, checking again every second of
// scaled time, so a flag that arrives later shows the button within a second.
class SNSButtonSet : public engine::Behaviour {
public:
    engine::Handle<engine::SceneObject> faceBookBtn;
    bool isShow = false;

    static void Fields(ZOdirid::Data::Json::FieldVisitor& v) { v.Field("faceBookBtn", &SNSButtonSet::faceBookBtn); }

protected:
    void OnStart() override;

private:
    engine::Routine Check();
};

}  // namespace VUtil

FK_TYPE_NAME(VUtil::SNSButtonSet, "VUtil.SNSButtonSet")
