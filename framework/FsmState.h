#pragma once

#include <any>
#include <concepts>
#include <unordered_map>

#include "engine/core/Delegate.h"
#include "engine/core/MulticastDelegate.h"
#include "framework/BrakelException.h"
#include "framework/IFsm.h"
#include "framework/Type.h"

namespace Brakel::Fsm {

template <class T>
class Fsm;

// An event handler of a state: the machine, the sender and the user data of the event. Handlers
// made from the same method of the same state are equal, so unsubscribing makes the handler again.
template <class T>
using FsmEventHandler = engine::Delegate<void(IFsm<T>* fsm, const std::any& sender, const std::any& userData)>;

// Base of every state of a machine owned by a T. A machine holds one instance of each state class.
// The hooks run on the main thread, inside the call that causes them (creation, Start, ChangeState,
// FireEvent, the update pass, Shutdown); a hook may change state, fire events, or destroy its own
// machine, after which the machine's remaining steps of that call are skipped.
template <class T>
class FsmState {
public:
    virtual ~FsmState() = default;
    FsmState(const FsmState&) = delete;
    FsmState& operator=(const FsmState&) = delete;

protected:
    FsmState() = default;

    // Every frame while current, after the state time grew by elapseSeconds.
    virtual void OnUpdate(IFsm<T>* /*fsm*/, float /*elapseSeconds*/, float /*realElapseSeconds*/) {}
    // Once, when the machine is created.
    virtual void OnInit(IFsm<T>* /*fsm*/) {}
    // Once, when the machine shuts down. The base drops every handler of the state.
    virtual void OnDestroy(IFsm<T>* /*fsm*/) { m_EventHandlers.clear(); }
    // When the state becomes current.
    virtual void OnEnter(IFsm<T>* /*fsm*/) {}
    // When the state stops being current; isShutdown is true when the machine shuts down.
    virtual void OnLeave(IFsm<T>* /*fsm*/, bool /*isShutdown*/) {}

    // Adds a handler for the event id (an empty handler throws "Event handler is invalid.").
    void SubscribeEvent(int eventId, const FsmEventHandler<T>& eventHandler);
    // Removes the handler's last occurrence; an id without handlers is ignored.
    void UnsubscribeEvent(int eventId, const FsmEventHandler<T>& eventHandler);

    // Leaves this state and enters TState before returning.
    template <class TState>
        requires std::derived_from<TState, FsmState<T>>
    void ChangeState(IFsm<T>* fsm) {
        if (!fsm) throw BrakelException("FSM is invalid.");
        dynamic_cast<Fsm<T>&>(*fsm).template ChangeState<TState>();
    }
    void ChangeState(IFsm<T>* fsm, const Type& stateType);

private:
    friend class Fsm<T>;
    using Handlers = engine::MulticastDelegate<void(IFsm<T>*, const std::any&, const std::any&)>;

    void OnEvent(IFsm<T>* fsm, const std::any& sender, int eventId, const std::any& userData);

    std::unordered_map<int, Handlers> m_EventHandlers;
};

}  // namespace Brakel::Fsm

#include "framework/Fsm.h"
