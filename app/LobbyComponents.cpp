#include "app/GameComponents.h"
#include "engine/layout/ComponentTypes.h"
#include "lobby/CloseBtn.h"
#include "lobby/LobbyUIMod.h"
#include "lobby/Tutorial.h"
#include "lobby/UI/AudioManager.h"
#include "lobby/UI/AudioPlayer.h"
#include "lobby/UI/AutoAudioBtn.h"
#include "lobby/UI/Black.h"
#include "lobby/UI/CommonDialog.h"
#include "lobby/UI/CommonTip.h"
#include "lobby/UI/DialogTween.h"
#include "lobby/UI/LocalizationBoard.h"
#include "lobby/UI/MenuBackBtn.h"
#include "lobby/UI/PlaySfxOnEnable.h"
#include "lobby/UI/SettingDialog.h"
#include "lobby/UI/SettingToggle.h"
#include "lobby/UI/ShowByFunc.h"
#include "lobby/UI/TabBtn.h"
#include "lobby/UI/TweenOnUIShow.h"
#include "lobby/UI/UIFadeIn.h"
#include "lobby/UI/WaitTip.h"

namespace fourkitchens {

void RegisterLobbyComponents() {
    using engine::layout::ComponentTypes;
    ComponentTypes::Register<LobbyUIMod>();
    ComponentTypes::Register<UI::AudioManager>();
    ComponentTypes::Register<UI::AudioPlayer>();
    ComponentTypes::Register<UI::LocalizationBoard>();
    ComponentTypes::Register<UI::MenuBackBtn>();
    ComponentTypes::Register<UI::SettingDialog>();
    ComponentTypes::Register<UI::SettingToggle>();
    ComponentTypes::Register<UI::ShowByFunc>();
    ComponentTypes::Register<UI::TabBtn>();
    ComponentTypes::Register<CloseBtn>();
    ComponentTypes::Register<UI::AutoAudioBtn>();
    ComponentTypes::Register<UI::Black>();
    ComponentTypes::Register<UI::CommonDialog>();
    ComponentTypes::Register<UI::CommonTip>();
    ComponentTypes::Register<UI::DialogTween>();
    ComponentTypes::Register<UI::PlaySfxOnEnable>();
    ComponentTypes::Register<UI::TweenOnUIShow>();
    ComponentTypes::Register<UI::UIFadeIn>();
    ComponentTypes::Register<UI::WaitTip>();
    ComponentTypes::Register<Tutorial>();
}

}  // namespace fourkitchens
