/*
 * Holds one process-wide network state that callers set and read; nothing here probes the network.
 */
#include "engine/io/Reachability.h"

#include "engine/core/StaticReset.h"

namespace engine::io {

namespace {

// A local static is made on first use, so it is ready even during static initialization.
NetworkReachability& State() {
    static NetworkReachability state = NetworkReachability::ReachableViaLocalAreaNetwork;
    return state;
}

const StaticReset resetState{[] { State() = NetworkReachability::ReachableViaLocalAreaNetwork; }};

}  // namespace

NetworkReachability Reachability::Current() { return State(); }

void Reachability::Set(NetworkReachability state) { State() = state; }

}  // namespace engine::io
