/*
 * Looks for the release of Escape on each update and passes it to the running client's quit; off
 * Android the constant ends the check before the key is read.
 */
#include "client/GameClient/NativeBackPress.h"

#include "client/GameClient/Client.h"
#include "engine/core/Input.h"

namespace GameClient {

namespace {

#ifdef __ANDROID__
constexpr bool kBackKeyQuits = true;
#else
constexpr bool kBackKeyQuits = false;
#endif

}  // namespace

void NativeBackPress::OnUpdate() {
    if (!kBackKeyQuits || !engine::Input::KeyReleased(engine::KeyCode::Escape)) return;
    if (Client* client = Client::Ins().Get()) client->Native.Quit();
}

}  // namespace GameClient
