/*
 * Forwards script calls to the static Messenger bus, choosing its type list by the number of
 * arguments. Listeners and broadcasts of the same arity name the same list, such as <any, any>,
 * which is how the two sides meet. The object itself keeps no listeners: they are handed to
 * Messenger, so replacing or resetting the shared instance does not take them off the bus. That
 * instance is held in one static owner, filled on demand or by SetInstance.
 */
#include "framework/ScriptBridgeMessenger.h"

#include <utility>

#include "engine/core/StaticReset.h"
#include "framework/Messenger.h"

using std::any;

ScriptBridgeMessenger& ScriptBridgeMessenger::Instance() {
    // The lazily made instance goes through SetInstance too, so it gets the same reset hook as one
    // supplied from outside.
    if (!m_Instance) SetInstance(std::make_unique<ScriptBridgeMessenger>());
    // The reference points at the object m_Instance owns, so it must not be kept across a
    // SetInstance or a static reset.
    return *m_Instance;
}

void ScriptBridgeMessenger::SetInstance(std::unique_ptr<ScriptBridgeMessenger> instance) {
    engine::StaticReset::Register(&ResetInstance);
    // The move destroys the previous instance. A null argument leaves the slot empty, and the next
    // Instance() call fills it again.
    m_Instance = std::move(instance);
}

void ScriptBridgeMessenger::ResetInstance() { m_Instance.reset(); }

void ScriptBridgeMessenger::AddListener(std::uint32_t eventType, Callback<> callback) {
    Messenger::AddListener<>(eventType, std::move(callback));
}

void ScriptBridgeMessenger::AddListener1(std::uint32_t eventType, MsgCallback1 callback) {
    // The lambda keeps its own copy of the delegate. An empty delegate is still registered, but
    // does nothing when the event arrives.
    Messenger::AddListener<any>(eventType, Callback<any>::FromCallable([callback](any msg) {
                                    if (callback) callback(std::move(msg));
                                }));
}

void ScriptBridgeMessenger::AddListener2(std::uint32_t eventType, MsgCallback2 callback) {
    Messenger::AddListener<any, any>(eventType, Callback<any, any>::FromCallable([callback](any arg0, any arg1) {
                                         // The parameters are the lambda's own values, so moving
                                         // them on saves a copy and leaves the caller's untouched.
                                         if (callback) callback(std::move(arg0), std::move(arg1));
                                     }));
}

void ScriptBridgeMessenger::AddListener3(std::uint32_t eventType, MsgCallback3 callback) {
    Messenger::AddListener<any, any, any>(
        eventType, Callback<any, any, any>::FromCallable([callback](any arg0, any arg1, any arg2) {
            if (callback) callback(std::move(arg0), std::move(arg1), std::move(arg2));
        }));
}

void ScriptBridgeMessenger::Broadcast(std::uint32_t eventType) { Messenger::Broadcast<>(eventType); }
void ScriptBridgeMessenger::Broadcast(std::uint32_t eventType, any para1) {
    // A listener must cast to the exact type stored: a string literal passed as para1 is held as
    // const char*, so any_cast to std::string fails on it.
    Messenger::Broadcast<any>(eventType, std::move(para1));
}
void ScriptBridgeMessenger::Broadcast(std::uint32_t eventType, any para1, any para2) {
    Messenger::Broadcast<any, any>(eventType, std::move(para1), std::move(para2));
}
void ScriptBridgeMessenger::Broadcast(std::uint32_t eventType, any para1, any para2, any para3) {
    Messenger::Broadcast<any, any, any>(eventType, std::move(para1), std::move(para2), std::move(para3));
}

void ScriptBridgeMessenger::BroadcastAsync(std::uint32_t eventType) { Messenger::BroadcastAsync<>(eventType); }
void ScriptBridgeMessenger::BroadcastAsync(std::uint32_t eventType, any para1) {
    // An any that holds a pointer carries only the pointer, so the object behind it must live
    // until the listeners have run.
    Messenger::BroadcastAsync<any>(eventType, std::move(para1));
}
void ScriptBridgeMessenger::BroadcastAsync(std::uint32_t eventType, any para1, any para2) {
    Messenger::BroadcastAsync<any, any>(eventType, std::move(para1), std::move(para2));
}
void ScriptBridgeMessenger::BroadcastAsync(std::uint32_t eventType, any para1, any para2, any para3) {
    Messenger::BroadcastAsync<any, any, any>(eventType, std::move(para1), std::move(para2), std::move(para3));
}

void ScriptBridgeMessenger::BroadcastSync(std::uint32_t eventType) { Messenger::BroadcastSync<>(eventType); }
void ScriptBridgeMessenger::BroadcastSync(std::uint32_t eventType, any para1) {
    Messenger::BroadcastSync<any>(eventType, std::move(para1));
}
void ScriptBridgeMessenger::BroadcastSync(std::uint32_t eventType, any para1, any para2) {
    Messenger::BroadcastSync<any, any>(eventType, std::move(para1), std::move(para2));
}
void ScriptBridgeMessenger::BroadcastSync(std::uint32_t eventType, any para1, any para2, any para3) {
    Messenger::BroadcastSync<any, any, any>(eventType, std::move(para1), std::move(para2), std::move(para3));
}
