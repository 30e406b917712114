#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <tuple>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/MulticastDelegate.h"
#include "framework/Callback.h"
#include "framework/MessageId.h"

// The game's typed message bus. A message is an id with up to three arguments; the listeners of one
// id all have one callback type. Broadcast queues a message for the pump (run once per frame by each
// MessengerHelper); BroadcastSync delivers at once. A queued message goes to the listeners the id had
// when it was broadcast, skipping those whose component is gone by then. Main thread only.
class Messenger {
public:
    class ListenerException : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };
    class BroadcastException : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    // A queued message: its id and, in the derived kinds, the listeners and the arguments.
    class AsyncMsgInfoBase {
    public:
        explicit AsyncMsgInfoBase(std::uint32_t eventType) : eventType(eventType) {}
        virtual ~AsyncMsgInfoBase() = default;
        virtual void Execute() = 0;

        std::uint32_t eventType;
    };
    template <class... A>
    class AsyncMsgInfo final : public AsyncMsgInfoBase {
    public:
        using AsyncMsgInfoBase::AsyncMsgInfoBase;
        void SetParam(const engine::MulticastDelegate<void(A...)>& listeners, const A&... args) {
            cb = listeners;
            params = std::tuple<A...>(args...);
        }
        void Execute() override {
            std::apply([this](const A&... args) { cb.Invoke(args...); }, params);
        }

        engine::MulticastDelegate<void(A...)> cb;
        std::tuple<A...> params;
    };

    template <class... A>
        requires(sizeof...(A) <= 3)
    static void AddListener(std::uint32_t eventType, Callback<A...> handler);
    template <class... A>
        requires(sizeof...(A) <= 3)
    static void AddListener(MessageId messageID, Callback<A...> handler) {
        AddListener<A...>(static_cast<std::uint32_t>(messageID), std::move(handler));
    }

    template <class... A>
        requires(sizeof...(A) <= 3)
    static void RemoveListener(std::uint32_t eventType, const Callback<A...>& handler);
    template <class... A>
        requires(sizeof...(A) <= 3)
    static void RemoveListener(MessageId messageID, const Callback<A...>& handler) {
        RemoveListener<A...>(static_cast<std::uint32_t>(messageID), handler);
    }

    // Queues the message for the next pump. A message whose id has no listeners, or listeners of
    // another callback type, is dropped silently.
    template <class... A>
        requires(sizeof...(A) <= 3)
    static void Broadcast(std::uint32_t eventType, A... args) {
        DoBroadcast<A...>(eventType, true, args...);
    }
    template <class... A>
        requires(sizeof...(A) <= 3)
    static void Broadcast(MessageId eventType, A... args) {
        DoBroadcast<A...>(static_cast<std::uint32_t>(eventType), true, args...);
    }
    // The same as Broadcast.
    template <class... A>
        requires(sizeof...(A) <= 3)
    static void BroadcastAsync(std::uint32_t eventType, A... args) {
        DoBroadcast<A...>(eventType, true, args...);
    }
    template <class... A>
        requires(sizeof...(A) <= 3)
    static void BroadcastAsync(MessageId eventType, A... args) {
        DoBroadcast<A...>(static_cast<std::uint32_t>(eventType), true, args...);
    }
    // Delivers the message before returning.
    template <class... A>
        requires(sizeof...(A) <= 3)
    static void BroadcastSync(std::uint32_t eventType, A... args) {
        DoBroadcast<A...>(eventType, false, args...);
    }
    template <class... A>
        requires(sizeof...(A) <= 3)
    static void BroadcastSync(MessageId eventType, A... args) {
        DoBroadcast<A...>(static_cast<std::uint32_t>(eventType), false, args...);
    }

    // Spares the id from Cleanup (an id may be listed more than once).
    static void MarkAsPermanent(std::uint32_t eventType);
    static void MarkAsPermanent(MessageId eventType) { MarkAsPermanent(static_cast<std::uint32_t>(eventType)); }
    // Drops every id that is not permanent, with its listeners and its queued messages.
    static void Cleanup();
    // The pump: delivers, in broadcast order, every message queued before this call. Messages
    // broadcast meanwhile wait for the next pump; a pump called from inside a delivery does nothing.
    // When a listener throws, the error leaves the pump and the messages not yet delivered stay
    // queued, ahead of newer ones, for the next pump.
    static void Update();

    static BroadcastException CreateBroadcastSignatureException(std::uint32_t eventType);

private:
    // The listeners of one id, of one callback type.
    class ListenerEntry {
    public:
        virtual ~ListenerEntry() = default;
        virtual const std::type_info& DelegateType() const = 0;
        virtual std::string DelegateTypeName() const = 0;
    };
    template <class... A>
    class TypedListenerEntry final : public ListenerEntry {
    public:
        const std::type_info& DelegateType() const override { return typeid(Callback<A...>); }
        std::string DelegateTypeName() const override { return engine::TypeName<Callback<A...>>(); }

        engine::MulticastDelegate<void(A...)> listeners;
    };
    using Record = std::unique_ptr<AsyncMsgInfoBase>;

    struct State {
        bool helperMade = false;
        bool delivering = false;
        // A null entry holds nothing (an id to which only empty callbacks were added).
        std::unordered_map<std::uint32_t, std::unique_ptr<ListenerEntry>> m_eventListenTable;
        std::vector<std::uint32_t> permanentMessages;
        std::vector<Record> m_eventTypeAsyncList;
        std::vector<Record> m_eventForUpdate;
        // At most one spare record per id; a taken spare leaves an empty slot, so reuse allocates nothing.
        std::unordered_map<std::uint32_t, Record> m_eventTypeList_Pool;
    };

    static State& Bus();
    static void ResetState();
    // On first use the bus makes its own pump object in the active scene.
    static void MakeHelperOnFirstUse(State& bus);

    static std::unique_ptr<ListenerEntry>& OnListenerAdding(std::uint32_t eventType, const std::type_info& type,
                                                            std::string (*typeName)());
    static ListenerEntry* OnListenerRemoving(std::uint32_t eventType, const std::type_info& type,
                                             std::string (*typeName)());
    static void Remove(std::uint32_t message);
    template <class... A>
    static void DoBroadcast(std::uint32_t eventType, bool queued, const A&... args);
    static Record GetFromPool(std::uint32_t eventType);
    static void AddToPool(Record record);
    static void ReadyBroadcast(Record record, bool queued);
    static void DoProcessCallbacks(State& bus);
    static void RequeueUndelivered(State& bus, std::size_t from, std::size_t count);
};

template <class... A>
    requires(sizeof...(A) <= 3)
void Messenger::AddListener(std::uint32_t eventType, Callback<A...> handler) {
    std::unique_ptr<ListenerEntry>& entry =
        OnListenerAdding(eventType, typeid(Callback<A...>), &engine::TypeName<Callback<A...>>);
    if (handler.IsEmpty()) return;
    if (!entry) entry = std::make_unique<TypedListenerEntry<A...>>();
    // As the plain delegate: handed over as a Callback, it would be taken for a new callable.
    static_cast<TypedListenerEntry<A...>&>(*entry).listeners.Add(static_cast<typename Callback<A...>::Base&&>(handler));
}

template <class... A>
    requires(sizeof...(A) <= 3)
void Messenger::RemoveListener(std::uint32_t eventType, const Callback<A...>& handler) {
    ListenerEntry* entry = OnListenerRemoving(eventType, typeid(Callback<A...>), &engine::TypeName<Callback<A...>>);
    if (!entry) return;
    auto& listeners = static_cast<TypedListenerEntry<A...>*>(entry)->listeners;
    listeners.Remove(handler);
    if (listeners.IsEmpty()) Remove(eventType);
}

template <class... A>
void Messenger::DoBroadcast(std::uint32_t eventType, bool queued, const A&... args) {
    State& bus = Bus();
    MakeHelperOnFirstUse(bus);
    auto found = bus.m_eventListenTable.find(eventType);
    if (found == bus.m_eventListenTable.end() || !found->second ||
        found->second->DelegateType() != typeid(Callback<A...>))
        return;
    const auto& listeners = static_cast<const TypedListenerEntry<A...>&>(*found->second).listeners;

    Record record = GetFromPool(eventType);
    auto* message = dynamic_cast<AsyncMsgInfo<A...>*>(record.get());
    if (!message) {
        record = std::make_unique<AsyncMsgInfo<A...>>(eventType);
        message = static_cast<AsyncMsgInfo<A...>*>(record.get());
    }
    message->SetParam(listeners, args...);
    ReadyBroadcast(std::move(record), queued);
}
