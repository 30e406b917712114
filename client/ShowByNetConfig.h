#pragma once

#include "client/ExternalLink.h"
#include "data/json/FieldVisitor.h"
#include "engine/core/Behaviour.h"
#include "engine/core/TypeNames.h"

// Shows its object when the configuration supports its feature and hides it otherwise, once, when
// it is created: a flag that changes later does not reach it.
class ShowByNetConfig : public engine::Behaviour {
public:
    ExternalLink type = ExternalLink::UserFeedback;

    static void Fields(ZOdirid::Data::Json::FieldVisitor& v) { v.Field("type", &ShowByNetConfig::type); }

protected:
    void OnCreate() override;
};

FK_TYPE_NAME(ShowByNetConfig, "ShowByNetConfig")
