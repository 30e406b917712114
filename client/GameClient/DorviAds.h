#pragma once

namespace GameClient {

// The house-ad client of TV mode. It fetches nothing yet.
class DorviAds {
public:
    void Start() {}
};

}  // namespace GameClient
