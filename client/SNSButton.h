#pragma once

#include <string>

#include "data/json/FieldVisitor.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeNames.h"
#include "engine/gui/Button.h"

// The social-network connect button: greyed for good once a connection has succeeded.
class SNSButton : public engine::Behaviour {
public:
    // The encrypted preference that records a successful connection.
    static constexpr const char* SnsState = "SNS_STATE";

    std::string snsName = "Facebook";
    engine::Handle<engine::gui::Button> snsButton;

    static void Fields(ZOdirid::Data::Json::FieldVisitor& v) { v.Field("snsName", &SNSButton::snsName); }

    void OnBtnClick();

protected:
    void OnCreate() override;
    void OnDestroyed() override;
};

FK_TYPE_NAME(SNSButton, "SNSButton")
