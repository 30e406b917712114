#pragma once

#include <any>
#include <cstdint>
#include <memory>

#include "engine/core/Delegate.h"
#include "framework/Callback.h"

// The message bus for callers that pass only object-typed arguments (an embedded script layer).
// Arguments travel as std::any, so its listeners hear only broadcasts made with std::any
// arguments; listeners of other types are skipped by the bus. It has no removal: the bus's
// clean-up removes what it added.
class ScriptBridgeMessenger {
public:
    using MsgCallback1 = engine::Delegate<void(std::any msg)>;
    using MsgCallback2 = engine::Delegate<void(std::any arg0, std::any arg1)>;
    using MsgCallback3 = engine::Delegate<void(std::any arg0, std::any arg1, std::any arg2)>;

    // Made on the first read when none is set.
    static ScriptBridgeMessenger& Instance();
    static void SetInstance(std::unique_ptr<ScriptBridgeMessenger> instance);

    void AddListener(std::uint32_t eventType, Callback<> callback);
    void AddListener1(std::uint32_t eventType, MsgCallback1 callback);
    void AddListener2(std::uint32_t eventType, MsgCallback2 callback);
    void AddListener3(std::uint32_t eventType, MsgCallback3 callback);

    void Broadcast(std::uint32_t eventType);
    void Broadcast(std::uint32_t eventType, std::any para1);
    void Broadcast(std::uint32_t eventType, std::any para1, std::any para2);
    void Broadcast(std::uint32_t eventType, std::any para1, std::any para2, std::any para3);
    void BroadcastAsync(std::uint32_t eventType);
    void BroadcastAsync(std::uint32_t eventType, std::any para1);
    void BroadcastAsync(std::uint32_t eventType, std::any para1, std::any para2);
    void BroadcastAsync(std::uint32_t eventType, std::any para1, std::any para2, std::any para3);
    void BroadcastSync(std::uint32_t eventType);
    void BroadcastSync(std::uint32_t eventType, std::any para1);
    void BroadcastSync(std::uint32_t eventType, std::any para1, std::any para2);
    void BroadcastSync(std::uint32_t eventType, std::any para1, std::any para2, std::any para3);

private:
    static void ResetInstance();

    inline static std::unique_ptr<ScriptBridgeMessenger> m_Instance;
};
