#pragma once

namespace engine::io {

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

// Whether the device can reach the network. A desktop has no cheap honest answer, so it counts as
// reachable on its local network; the host or a test sets another state. Each engine starts reachable.
class Reachability {
public:
    static NetworkReachability Current();
    static void Set(NetworkReachability state);
};

}  // namespace engine::io
