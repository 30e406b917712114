/*
 * Defines the application id setting, whose default is copied into a string of its own.
 */
#include "client/GameClient/Defines.h"

#include "client/VantorCenter/VantorCenter.h"

namespace GameClient {

const engine::Setting<std::string> kAppIdSetting{"appId", std::string(ZOdirid::VantorCenter::VantorCenter::PLACEHOLDER_APP_ID)};

}  // namespace GameClient
