#pragma once

namespace GameClient {

// What a house ad asks of the player: to install a game or to view a page.
enum class DorviAdType { Install = 1, View = 2 };

}  // namespace GameClient
