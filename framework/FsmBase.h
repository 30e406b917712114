#pragma once

#include <string>

#include "framework/Type.h"

namespace Brakel::Fsm {

// What the manager knows of every state machine, whatever its owner type.
class FsmBase {
public:
    explicit FsmBase(std::string name) : m_Name(std::move(name)) {}
    virtual ~FsmBase() = default;
    FsmBase(const FsmBase&) = delete;
    FsmBase& operator=(const FsmBase&) = delete;

    virtual int FsmStateCount() const = 0;
    virtual const std::string& Name() const { return m_Name; }
    virtual Type OwnerType() const = 0;
    virtual bool IsDestroyed() const = 0;
    // Advances the current state: its time grows by the scaled seconds, then its OnUpdate runs.
    virtual void Update(float elapseSeconds, float realElapseSeconds) = 0;
    // Leaves the current state (isShutdown true), destroys every state and drops the data.
    virtual void Shutdown() = 0;
    virtual bool IsRunning() const = 0;
    // The current state's full class name; empty while not running.
    virtual std::string CurrentStateName() const = 0;
    // Scaled seconds spent in the current state.
    virtual float CurrentStateTime() const = 0;

private:
    std::string m_Name;
};

}  // namespace Brakel::Fsm
