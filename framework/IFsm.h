#pragma once

#include <any>
#include <concepts>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "framework/Type.h"
#include "framework/Variable.h"

namespace Brakel::Fsm {

template <class T>
class FsmState;

// A state machine as its owner and its states see it. T is the owner's class.
template <class T>
class IFsm {
public:
    virtual ~IFsm() = default;

    virtual const std::string& Name() const = 0;
    // The owner; null once an owner that is an engine object is gone.
    virtual T* Owner() const = 0;
    virtual int FsmStateCount() const = 0;
    // A current state exists.
    virtual bool IsRunning() const = 0;
    virtual bool IsDestroyed() const = 0;
    virtual FsmState<T>* CurrentState() const = 0;
    virtual float CurrentStateTime() const = 0;

    // Makes the state current (time 0) and enters it. A running machine, or a state class the
    // machine lacks, throws BrakelException; the run-time form also checks the type.
    template <class TState>
        requires std::derived_from<TState, FsmState<T>>
    void Start() {
        StartState(typeid(TState));
    }
    virtual void Start(const Type& stateType) = 0;

    template <class TState>
        requires std::derived_from<TState, FsmState<T>>
    bool HasState() const {
        return FindState(typeid(TState)) != nullptr;
    }
    virtual bool HasState(const Type& stateType) const = 0;
    template <class TState>
        requires std::derived_from<TState, FsmState<T>>
    TState* GetState() const {
        return static_cast<TState*>(FindState(typeid(TState)));
    }
    virtual FsmState<T>* GetState(const Type& stateType) const = 0;
    // Every state, in registration order.
    virtual std::vector<FsmState<T>*> GetAllStates() const = 0;

    // Runs, at once, the handlers that the current state subscribed for the id. Without a current
    // state it throws BrakelException "Current state is invalid.".
    virtual void FireEvent(std::any sender, int eventId) = 0;
    virtual void FireEvent(std::any sender, int eventId, std::any userData) = 0;

    // Named data; an empty name throws BrakelException "Data name is invalid.".
    virtual bool HasData(const std::string& name) const = 0;
    // The datum as a TData, or null when there is none; a datum of another type throws std::bad_cast.
    template <class TData>
        requires std::derived_from<TData, Variable<>>
    std::shared_ptr<TData> GetData(const std::string& name) const {
        std::shared_ptr<Variable<>> data = GetData(name);
        if (!data) return nullptr;
        auto typed = std::dynamic_pointer_cast<TData>(data);
        if (!typed) throw std::bad_cast();
        return typed;
    }
    virtual std::shared_ptr<Variable<>> GetData(const std::string& name) const = 0;
    virtual void SetData(const std::string& name, std::shared_ptr<Variable<>> data) = 0;
    // Returns whether the datum was there.
    virtual bool RemoveData(const std::string& name) = 0;

protected:
    // The state of exactly this class, or null.
    virtual FsmState<T>* FindState(const std::type_info& stateClass) const = 0;
    virtual void StartState(const std::type_info& stateClass) = 0;
};

}  // namespace Brakel::Fsm
