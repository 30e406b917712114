#pragma once

#include <any>

#include "framework/FsmState.h"
#include "kitchen/ComalStateControl.h"

// Base of the states of a plate or tray (T): an event that only moves the station to another state
// is subscribed with ChangeOn.
template <class T>
class StationState : public Brakel::Fsm::FsmState<T> {
protected:
    using IFsm = Brakel::Fsm::IFsm<T>;

    template <class TState>
    void ChangeOn(ComalStateControl::FsmEventID eventId) {
        this->SubscribeEvent(static_cast<int>(eventId), Brakel::Fsm::FsmEventHandler<T>::FromCallable(
                                                             [this](IFsm* fsm, const std::any&, const std::any&) {
                                                                 this->template ChangeState<TState>(fsm);
                                                             }));
    }
    // A station with food goes back to empty when served or thrown away.
    template <class TEmptyState>
    void EmptyOn() {
        ChangeOn<TEmptyState>(ComalStateControl::FsmEventID::PlateToEmptyState);
    }
};
