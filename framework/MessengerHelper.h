#pragma once

#include "data/json/FieldVisitor.h"
#include "engine/core/Behaviour.h"
#include "engine/core/TypeNames.h"

// The message bus's pump: every frame it delivers the queued messages. Disabling or destroying it
// cleans the bus up, so the listeners of a scene that goes with it never reach the next one.
class MessengerHelper : public engine::Behaviour {
public:
    // The fields a layout file can set: none.
    static void Fields(ZOdirid::Data::Json::FieldVisitor&) {}

    // Drops every listener and queued message (ids marked permanent excepted).
    void CleanMessenger();

protected:
    void OnUpdate() override;
    void OnDisabled() override;
    void OnDestroyed() override;
};

FK_TYPE_NAME(MessengerHelper, "MessengerHelper")
