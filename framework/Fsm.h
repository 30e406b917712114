/*
 * Implements a state machine for an owner of type T, together with the FsmState members that need
 * the complete machine type. Create builds the machine, Start or StartState enters the first
 * state, and from then on Update, FireEvent and ChangeState hand control to the current state's
 * hooks. Those hooks may call back into the machine, so the current state, its time and the
 * shutdown flags are shared between nested calls and are checked again where a hook may have
 * changed them. Shutdown ends the cycle by leaving the current state and destroying them all.
 */
#pragma once

#include <any>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "framework/BrakelException.h"
#include "framework/FsmBase.h"
#include "framework/FsmState.h"
#include "framework/IFsm.h"
#include "engine/core/TypeNames.h"
#include "framework/Utility.h"
#include "framework/Variable.h"

namespace Brakel::Fsm {

// The state machine of an owner of type T: one instance of each state class, at most one current.
// Made through the manager; held by shared pointer, so a machine destroyed from inside one of its
// own hooks stays valid until that hook's call has returned.
template <class T>
class Fsm final : public FsmBase, public IFsm<T>, public std::enable_shared_from_this<Fsm<T>> {
    // std::make_shared needs a public constructor; this private type marks it as meant for Create.
    struct PassKey {};

public:
    using States = std::vector<std::unique_ptr<FsmState<T>>>;

    // Builds the machine: every state is registered in the order given and its OnInit runs at once.
    static std::shared_ptr<Fsm> Create(std::string name, T* owner, States states);

    // The name has already been moved into the base when m_FullName is built, hence the read
    // through FsmBase::Name().
    Fsm(PassKey, std::string name, T* owner)
        : FsmBase(std::move(name)), m_Owner(owner), m_FullName(Utility::Text::GetFullName<T>(FsmBase::Name())) {}

    using IFsm<T>::Start;
    using IFsm<T>::HasState;
    using IFsm<T>::GetState;
    using IFsm<T>::GetData;

    const std::string& Name() const override { return FsmBase::Name(); }
    // An owner derived from engine::Object is kept as a handle and resolved on each call; any
    // other is a plain pointer that the machine never deletes.
    T* Owner() const override {
        if constexpr (std::is_base_of_v<engine::Object, T>) {
            return m_Owner.Get();
        } else {
            return m_Owner;
        }
    }
    Type OwnerType() const override { return Type::Of<T>(); }
    int FsmStateCount() const override { return static_cast<int>(m_States.size()); }
    bool IsRunning() const override { return m_CurrentState != nullptr; }
    bool IsDestroyed() const override { return m_IsDestroyed; }
    FsmState<T>* CurrentState() const override { return m_CurrentState; }
    // FsmState has virtual functions, so typeid of the dereferenced pointer gives the concrete
    // state class.
    std::string CurrentStateName() const override {
        return m_CurrentState ? engine::TypeNames::Of(typeid(*m_CurrentState)) : std::string();
    }
    float CurrentStateTime() const override { return m_CurrentStateTime; }

    void Start(const Type& stateType) override;
    // A type that fails CheckStateType throws here; false means a valid state class that this
    // machine does not hold.
    bool HasState(const Type& stateType) const override { return GetState(stateType) != nullptr; }
    FsmState<T>* GetState(const Type& stateType) const override {
        CheckStateType(stateType);
        return FindState(stateType.Info());
    }
    std::vector<FsmState<T>*> GetAllStates() const override;

    void FireEvent(std::any sender, int eventId) override { FireEvent(std::move(sender), eventId, std::any()); }
    void FireEvent(std::any sender, int eventId, std::any userData) override;

    bool HasData(const std::string& name) const override {
        CheckDataName(name);
        return m_Datas.contains(name);
    }
    std::shared_ptr<Variable<>> GetData(const std::string& name) const override;
    // Replaces an earlier value of that name. A null pointer is stored too, after which HasData is
    // true although GetData returns null.
    void SetData(const std::string& name, std::shared_ptr<Variable<>> data) override {
        CheckDataName(name);
        m_Datas.insert_or_assign(name, std::move(data));
    }
    bool RemoveData(const std::string& name) override {
        CheckDataName(name);
        return m_Datas.erase(name) > 0;
    }

    // Leaves the current state and enters the given one before returning (used by the states).
    template <class TState>
        requires std::derived_from<TState, FsmState<T>>
    void ChangeState() {
        ChangeTo(typeid(TState));
    }
    void ChangeState(const Type& stateType) {
        CheckStateType(stateType);
        ChangeTo(stateType.Info());
    }

    void Update(float elapseSeconds, float realElapseSeconds) override;
    void Shutdown() override;

protected:
    FsmState<T>* FindState(const std::type_info& stateClass) const override;
    void StartState(const std::type_info& stateClass) override;

private:
    using OwnerRef = std::conditional_t<std::is_base_of_v<engine::Object, T>, engine::Handle<T>, T*>;
    // The state lives on the heap, so its address stays the same when entries move within a
    // growing vector or into m_RetiredStates, and raw pointers such as m_CurrentState remain
    // usable.
    struct Entry {
        std::type_index stateClass;
        std::unique_ptr<FsmState<T>> state;
    };

    // Held around every call that runs hooks: keeps the machine alive, and keeps the states of a
    // machine shut down inside the call until the outermost call returns.
    class CallScope {
    public:
        // shared_from_this works only once a shared pointer owns the machine, which is why states
        // are added from Create and not from the constructor.
        explicit CallScope(Fsm& fsm) : fsm_(fsm.shared_from_this()) { ++fsm_->callDepth_; }
        // If OnUpdate calls Shutdown, the depth goes from 1 to 2. The end of Shutdown brings it
        // back to 1 and frees nothing, as OnUpdate is still running in one of the states; the end
        // of Update reaches 0 and clears them. Only after this body does fsm_ let go of the
        // machine.
        ~CallScope() {
            if (--fsm_->callDepth_ == 0) fsm_->m_RetiredStates.clear();
        }
        CallScope(const CallScope&) = delete;
        CallScope& operator=(const CallScope&) = delete;

    private:
        std::shared_ptr<Fsm> fsm_;
    };

    void AddStates(States states);
    void CheckStateType(const Type& stateType) const;
    static void CheckDataName(const std::string& name) {
        if (name.empty()) throw BrakelException("Data name is invalid.");
    }
    void ChangeTo(const std::type_info& stateClass);
    void Enter(FsmState<T>* state);

    OwnerRef m_Owner;
    std::string m_FullName;
    std::vector<Entry> m_States;
    std::unordered_map<std::string, std::shared_ptr<Variable<>>> m_Datas;
    // Not owning: points to a state held by m_States, and is null before the start and after a
    // shutdown.
    FsmState<T>* m_CurrentState = nullptr;
    float m_CurrentStateTime = 0;
    bool m_IsDestroyed = false;
    // True only while Shutdown runs, whereas m_IsDestroyed is set at its end and stays set.
    bool shuttingDown_ = false;
    int callDepth_ = 0;
    std::vector<Entry> m_RetiredStates;
};

// The states of a new machine, in order: FsmStates<Owner>(std::make_unique<A>(), std::make_unique<B>()).
template <class T, class... S>
typename Fsm<T>::States FsmStates(std::unique_ptr<S>... states) {
    // An initializer list would have to copy the unique pointers, so they are moved in one at a
    // time; the comma fold keeps the argument order.
    typename Fsm<T>::States list;
    list.reserve(sizeof...(S));
    (list.push_back(std::move(states)), ...);
    return list;
}

// Both checks come before the machine exists. AddStates follows as a separate step because it
// opens a CallScope and passes the finished machine to the hooks.
template <class T>
std::shared_ptr<Fsm<T>> Fsm<T>::Create(std::string name, T* owner, States states) {
    if (!owner) throw BrakelException("FSM owner is invalid.");
    if (states.empty()) throw BrakelException("FSM states is invalid.");
    auto fsm = std::make_shared<Fsm>(PassKey{}, std::move(name), owner);
    fsm->AddStates(std::move(states));
    return fsm;
}

template <class T>
void Fsm<T>::AddStates(States states) {
    CallScope scope(*this);
    for (auto& state : states) {
        if (!state) throw BrakelException("FSM states is invalid.");
        const std::type_info& stateClass = typeid(*state);
        // The comparison uses the dynamic class, so two instances of one class are refused even
        // when both arrive as base pointers.
        if (FindState(stateClass)) {
            throw BrakelException("FSM '" + m_FullName + "' state '" + engine::TypeNames::Of(stateClass) +
                                  "' is already exist.");
        }
        // Taken before the move, which leaves state null. The entry is stored ahead of OnInit, so
        // the hook can find its own state and the earlier ones, but not those still to come.
        FsmState<T>* added = state.get();
        m_States.push_back({std::type_index(stateClass), std::move(state)});
        added->OnInit(this);
        // OnInit may have shut the machine down. The states not yet added are then freed with the
        // parameter, without an OnInit or OnDestroy.
        if (m_IsDestroyed) return;
    }
}

template <class T>
void Fsm<T>::CheckStateType(const Type& stateType) const {
    if (stateType.IsNull()) throw BrakelException("State type is invalid.");
    if (!stateType.Is<FsmState<T>>())
        throw BrakelException("State type '" + stateType.FullName() + "' is invalid.");
}

// Matches the exact class: asking for a base class of a registered state finds nothing.
template <class T>
FsmState<T>* Fsm<T>::FindState(const std::type_info& stateClass) const {
    for (const Entry& entry : m_States)
        if (entry.stateClass == stateClass) return entry.state.get();
    return nullptr;
}

template <class T>
std::vector<FsmState<T>*> Fsm<T>::GetAllStates() const {
    std::vector<FsmState<T>*> states;
    states.reserve(m_States.size());
    for (const Entry& entry : m_States) states.push_back(entry.state.get());
    return states;
}

template <class T>
void Fsm<T>::Start(const Type& stateType) {
    // Tested here as well as in StartState, so a running machine reports this before any fault in
    // the type.
    if (IsRunning()) throw BrakelException("FSM is running, can not start again.");
    CheckStateType(stateType);
    StartState(stateType.Info());
}

template <class T>
void Fsm<T>::StartState(const std::type_info& stateClass) {
    if (IsRunning()) throw BrakelException("FSM is running, can not start again.");
    FsmState<T>* state = FindState(stateClass);
    if (!state) {
        throw BrakelException("FSM '" + m_FullName + "' can not start state '" + engine::TypeNames::Of(stateClass) +
                              "' which is not exist.");
    }
    CallScope scope(*this);
    Enter(state);
}

// The target is looked up before OnLeave, so an unknown class throws while the current state is
// still untouched. Changing to the class that is already current is allowed: it is left and
// entered again, with its time back at 0.
template <class T>
void Fsm<T>::ChangeTo(const std::type_info& stateClass) {
    if (!m_CurrentState) throw BrakelException("Current state is invalid.");
    FsmState<T>* state = FindState(stateClass);
    if (!state) {
        throw BrakelException("FSM '" + m_FullName + "' can not change state to '" +
                              engine::TypeNames::Of(stateClass) + "' which is not exist.");
    }
    CallScope scope(*this);
    m_CurrentState->OnLeave(this, false);
    // OnLeave may have shut the machine down, or the change was requested during the OnLeave of a
    // shutdown. Entering the target now would make a state current in a machine that is ending.
    if (m_IsDestroyed || shuttingDown_) return;
    Enter(state);
}

// Everything is set before OnEnter because that hook may change state again. The nested change
// then leaves this state properly, and its result stands since nothing is written after the hook.
template <class T>
void Fsm<T>::Enter(FsmState<T>* state) {
    m_CurrentState = state;
    m_CurrentStateTime = 0;
    state->OnEnter(this);
}

template <class T>
void Fsm<T>::FireEvent(std::any sender, int eventId, std::any userData) {
    if (!m_CurrentState) throw BrakelException("Current state is invalid.");
    CallScope scope(*this);
    // The sender and user data belong to this call, so the references given to the handlers stay
    // valid while they run.
    m_CurrentState->OnEvent(this, sender, eventId, userData);
}

template <class T>
std::shared_ptr<Variable<>> Fsm<T>::GetData(const std::string& name) const {
    CheckDataName(name);
    auto found = m_Datas.find(name);
    return found == m_Datas.end() ? nullptr : found->second;
}

template <class T>
void Fsm<T>::Update(float elapseSeconds, float realElapseSeconds) {
    // A machine that has not started or is already shut down is passed over quietly, whereas
    // FireEvent throws in that case.
    if (!m_CurrentState) return;
    CallScope scope(*this);
    // The time grows first, so a state at 1.0 updated with 0.5 sees 1.5 in OnUpdate. If that hook
    // changes state, the new one starts at 0 and gets its first OnUpdate in the next pass.
    m_CurrentStateTime += elapseSeconds;
    m_CurrentState->OnUpdate(this, elapseSeconds, realElapseSeconds);
}

template <class T>
void Fsm<T>::Shutdown() {
    // A hook of the shutdown that destroys the machine again finds it already shutting down.
    if (shuttingDown_) return;
    CallScope scope(*this);
    shuttingDown_ = true;
    // Clears the flag even when a hook throws. Declared after scope, it is destroyed first and so
    // writes to a machine that is still held.
    struct Finish {
        bool& flag;
        ~Finish() { flag = false; }
    } finish{shuttingDown_};
    if (FsmState<T>* current = m_CurrentState) {
        // The state is still current during its own OnLeave; the OnDestroy hooks below run with no
        // current state.
        current->OnLeave(this, true);
        m_CurrentState = nullptr;
        m_CurrentStateTime = 0;
    }
    // A separate loop, so each OnDestroy still finds all the states and the data, which are
    // dropped only afterwards.
    for (Entry& entry : m_States) entry.state->OnDestroy(this);
    // Moved rather than freed, because the caller may be a hook of one of these states. A further
    // Shutdown finds no states and runs no hooks.
    for (Entry& entry : m_States) m_RetiredStates.push_back(std::move(entry));
    m_States.clear();
    m_Datas.clear();
    m_IsDestroyed = true;
}

template <class T>
void FsmState<T>::SubscribeEvent(int eventId, const FsmEventHandler<T>& eventHandler) {
    if (eventHandler.IsEmpty()) throw BrakelException("Event handler is invalid.");
    m_EventHandlers[eventId].Add(eventHandler);
}

template <class T>
void FsmState<T>::UnsubscribeEvent(int eventId, const FsmEventHandler<T>& eventHandler) {
    if (eventHandler.IsEmpty()) throw BrakelException("Event handler is invalid.");
    auto found = m_EventHandlers.find(eventId);
    // Uses find and not operator[], so an unknown id does not gain an empty list.
    if (found != m_EventHandlers.end()) found->second.Remove(eventHandler);
}

template <class T>
void FsmState<T>::OnEvent(IFsm<T>* fsm, const std::any& sender, int eventId, const std::any& userData) {
    auto found = m_EventHandlers.find(eventId);
    if (found == m_EventHandlers.end()) return;
    // A copy: a handler may change the table (unsubscribe, or the state's OnDestroy).
    const Handlers handlers = found->second;
    handlers.Invoke(fsm, sender, userData);
}

template <class T>
void FsmState<T>::ChangeState(IFsm<T>* fsm, const Type& stateType) {
    if (!fsm) throw BrakelException("FSM is invalid.");
    if (stateType.IsNull()) throw BrakelException("State type is invalid.");
    if (!stateType.Is<FsmState<T>>())
        throw BrakelException("State type '" + stateType.FullName() + "' is invalid.");
    // Changing state is a member of Fsm that is reached here from the interface; an IFsm of
    // another class makes this reference cast throw std::bad_cast.
    dynamic_cast<Fsm<T>&>(*fsm).ChangeState(stateType);
}

}  // namespace Brakel::Fsm
