/*
 * Forwards component events to the static bus; cleaning up again finds only permanent ids unless
 * listeners were added since.
 */
#include "framework/MessengerHelper.h"

#include "framework/Messenger.h"

void MessengerHelper::CleanMessenger() { Messenger::Cleanup(); }

void MessengerHelper::OnUpdate() { Messenger::Update(); }

void MessengerHelper::OnDisabled() { Messenger::Cleanup(); }

void MessengerHelper::OnDestroyed() { Messenger::Cleanup(); }
