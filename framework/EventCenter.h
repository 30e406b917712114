#pragma once

#include <map>
#include <memory>
#include <string>
#include <typeinfo>
#include <utility>

#include "engine/core/MulticastDelegate.h"
#include "framework/EventCenterCallBack.h"
#include "framework/EventDefine.h"

// A synchronous event bus beside the message bus, keyed by EventDefine. Every listener of one event
// has the same CallBack type; a broadcast runs them at once, in the order of adding. Mismatched
// types raise std::runtime_error and leave the table as it was. Main thread only.
class EventCenter {
public:
    template <class... A>
    static void AddListener(EventDefine eventType, CallBack<A...> callBack);
    template <class... A>
    static void RemoveListener(EventDefine eventType, const CallBack<A...>& callBack);
    // Nothing happens for an event without an entry.
    template <class... A>
        requires(sizeof...(A) <= 5)
    static void Broadcast(EventDefine eventType, A... args);

private:
    // The combined listeners of one event, of one CallBack type.
    class Listeners {
    public:
        virtual ~Listeners() = default;
        virtual const std::type_info& Type() const = 0;
        virtual std::string TypeName() const = 0;
    };
    template <class... A>
    class TypedListeners final : public Listeners {
    public:
        const std::type_info& Type() const override { return typeid(CallBack<A...>); }
        std::string TypeName() const override { return engine::TypeName<CallBack<A...>>(); }

        engine::MulticastDelegate<void(A...)> list;
    };
    // A null entry is an event with no listener.
    using Table = std::map<EventDefine, std::unique_ptr<Listeners>>;

    static Table& EventTable();
    static void ResetTable();
    static std::unique_ptr<Listeners>& OnListenerAdding(EventDefine eventType, const std::type_info& type,
                                                        const std::string& typeName);
    static Listeners& OnListenerRemoving(EventDefine eventType, const std::type_info& type, const std::string& typeName);
    static void OnListenerRemoved(EventDefine eventType);
    [[noreturn]] static void ThrowBroadcastMismatch(EventDefine eventType);

    inline static std::unique_ptr<Table> m_EventTable;
};

template <class... A>
void EventCenter::AddListener(EventDefine eventType, CallBack<A...> callBack) {
    std::unique_ptr<Listeners>& entry =
        OnListenerAdding(eventType, typeid(CallBack<A...>), engine::TypeName<CallBack<A...>>());
    if (callBack.IsEmpty()) return;
    if (!entry) entry = std::make_unique<TypedListeners<A...>>();
    static_cast<TypedListeners<A...>&>(*entry).list.Add(static_cast<typename CallBack<A...>::Base&&>(callBack));
}

template <class... A>
void EventCenter::RemoveListener(EventDefine eventType, const CallBack<A...>& callBack) {
    Listeners& entry = OnListenerRemoving(eventType, typeid(CallBack<A...>), engine::TypeName<CallBack<A...>>());
    auto& list = static_cast<TypedListeners<A...>&>(entry).list;
    list.Remove(callBack);
    if (list.IsEmpty()) EventTable()[eventType].reset();
    OnListenerRemoved(eventType);
}

template <class... A>
    requires(sizeof...(A) <= 5)
void EventCenter::Broadcast(EventDefine eventType, A... args) {
    Table& table = EventTable();
    auto found = table.find(eventType);
    if (found == table.end()) return;
    auto* typed = dynamic_cast<TypedListeners<A...>*>(found->second.get());
    if (!typed) ThrowBroadcastMismatch(eventType);
    // A copy: a listener may add or remove listeners of this event while it runs.
    engine::MulticastDelegate<void(A...)> listeners = typed->list;
    listeners.Invoke(args...);
}
