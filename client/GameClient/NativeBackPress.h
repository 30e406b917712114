#pragma once

#include "data/json/FieldVisitor.h"
#include "engine/core/Behaviour.h"
#include "engine/core/TypeNames.h"

namespace GameClient {

// Hands the device's back key to the host's quit, on Android only: on the desktop Escape stays the
// lobby's back key (UI::MenuBackBtn), so it never quits the game there.
class NativeBackPress final : public engine::Behaviour {
public:
    // The fields a layout file can set: none.
    static void Fields(ZOdirid::Data::Json::FieldVisitor&) {}

protected:
    void OnUpdate() override;
};

}  // namespace GameClient

FK_TYPE_NAME(GameClient::NativeBackPress, "GameClient.NativeBackPress")
