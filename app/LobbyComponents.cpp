/*
 * Makes the lobby's component types available to layout files and connects the framework's play
 * state to the lobby's tip display. That connection is a plain function stored in a static, so the
 * framework code can show a tip without including a lobby header. RegisterGameComponents calls
 * this after the kitchen types and before the client's. It has to run before a layout naming a
 * lobby type is built, and before the play state needs to show a tip.
 */
#include "app/GameComponents.h"
#include "engine/layout/ComponentTypes.h"
#include "lobby/BreathPoint.h"
#include "lobby/CloseBtn.h"
#include "lobby/LevelBlock.h"
#include "lobby/LevelCellManager.h"
#include "lobby/LobbySceneManager.h"
#include "lobby/LobbyScenePos.h"
#include "lobby/LobbyUIMod.h"
#include "lobby/RandomPoints.h"
#include "lobby/RedPointController.h"
#include "lobby/RoleAnimControl.h"
#include "lobby/StaminaBtn.h"
#include "lobby/Tutorial.h"
#include "lobby/UI/AchievementCell.h"
#include "lobby/UI/AchievementDialog.h"
#include "lobby/UI/AudioManager.h"
#include "lobby/UI/AudioPlayer.h"
#include "lobby/UI/AutoAudioBtn.h"
#include "lobby/UI/Black.h"
#include "lobby/UI/CommonDialog.h"
#include "framework/KUtil/PlayState.h"
#include "lobby/UI/CommonTip.h"
#include "lobby/UI/DailyBonusDialog.h"
#include "lobby/UI/DailyItem.h"
#include "lobby/UI/DailyTaskCell.h"
#include "lobby/UI/DialogTween.h"
#include "lobby/UI/DiamondNum.h"
#include "lobby/UI/FullScreen.h"
#include "lobby/UI/LevelItemCell.h"
#include "lobby/UI/LocalizationBoard.h"
#include "lobby/UI/MainBGManager.h"
#include "lobby/UI/MainBgRestaurant.h"
#include "lobby/UI/MainBoard.h"
#include "lobby/UI/MenuBackBtn.h"
#include "lobby/UI/PlaySfxOnEnable.h"
#include "lobby/UI/ScreenFit.h"
#include "lobby/UI/LevelChoiceDialog.h"
#include "lobby/UI/PiggyBankDialog.h"
#include "lobby/UI/SettingDialog.h"
#include "lobby/UI/SettingToggle.h"
#include "lobby/UI/ShopDialog.h"
#include "lobby/UI/ShopPropItemCell.h"
#include "lobby/UI/ShowByFunc.h"
#include "lobby/UI/Star.h"
#include "lobby/UI/StaminaDialog.h"
#include "lobby/UI/StarGroup.h"
#include "lobby/UI/TabBtn.h"
#include "lobby/UI/TweenOnUIShow.h"
#include "lobby/UI/UIFadeIn.h"
#include "lobby/UI/WaitTip.h"
#include "lobby/UnlockPro.h"
#include "lobby/ItemUnlockTipDialog.h"
#include "lobby/UI/HallOneShopBoard.h"
#include "lobby/UI/RestaurantLvmaxDialog.h"
#include "lobby/UI/RestaurantUnlockDialog.h"
#include "lobby/UI/RestaurantUpgradeDialog.h"
#include "lobby/UI/ShopGoodsItem.h"

namespace fourkitchens {

void RegisterLobbyComponents() {
    // The lambda fits UI::CommonTip::Show to a callback that takes only the text and returns
    // nothing. It captures nothing, so it holds no pointer to an object that a scene change could
    // destroy. Show is reached only when the callback is called, so no CommonTip has to exist
    // while registration runs. Running this function again simply assigns the same behaviour once
    // more.
    KUtil::FsmSystem::PlayState::showTip = [](const std::string& text) { UI::CommonTip::Show(text); };
    using engine::layout::ComponentTypes;
    // From here on the function only registers types. A new lobby component needs its header
    // included above as well as a line in this list, because Register is instantiated with the
    // type itself.
    ComponentTypes::Register<LobbyUIMod>();
    ComponentTypes::Register<UI::AudioManager>();
    ComponentTypes::Register<UI::AudioPlayer>();
    ComponentTypes::Register<UI::LocalizationBoard>();
    ComponentTypes::Register<UI::MenuBackBtn>();
    ComponentTypes::Register<UI::SettingDialog>();
    ComponentTypes::Register<UI::DailyBonusDialog>();
    ComponentTypes::Register<UI::DailyItem>();
    ComponentTypes::Register<UI::AchievementDialog>();
    ComponentTypes::Register<UI::AchievementCell>();
    // The folder of a header does not settle the namespace of its type: DailyTaskCell comes from
    // lobby/UI but is named without UI, unlike AchievementCell beside it. Check the declaration
    // before adding a qualifier.
    ComponentTypes::Register<DailyTaskCell>();
    ComponentTypes::Register<UI::SettingToggle>();
    ComponentTypes::Register<UI::ShowByFunc>();
    ComponentTypes::Register<UI::TabBtn>();
    ComponentTypes::Register<CloseBtn>();
    ComponentTypes::Register<StaminaBtn>();
    ComponentTypes::Register<UI::StaminaDialog>();
    ComponentTypes::Register<UI::PiggyBankDialog>();
    ComponentTypes::Register<UI::LevelChoiceDialog>();
    ComponentTypes::Register<UI::ShopDialog>();
    ComponentTypes::Register<UI::ShopPropItemCell>();
    ComponentTypes::Register<UI::ScreenFit>();
    ComponentTypes::Register<UI::FullScreen>();
    ComponentTypes::Register<BreathPoint>();
    ComponentTypes::Register<LevelBlock>();
    ComponentTypes::Register<LevelCellManager>();
    ComponentTypes::Register<LobbySceneManager>();
    ComponentTypes::Register<LobbyScenePos>();
    ComponentTypes::Register<RandomPoints>();
    ComponentTypes::Register<RedPointController>();
    ComponentTypes::Register<RoleAnimControl>();
    ComponentTypes::Register<Tutorial>();
    ComponentTypes::Register<UnlockPro>();
    // The shop board of hall one and the goods item are registered separately, as are ShopDialog
    // and ShopPropItemCell further up; registering a dialog or board does not bring in the types
    // of the items placed inside it.
    ComponentTypes::Register<UI::HallOneShopBoard>();
    ComponentTypes::Register<UI::ShopGoodsItem>();
    ComponentTypes::Register<ItemUnlockTipDialog>();
    ComponentTypes::Register<UI::RestaurantLvmaxDialog>();
    ComponentTypes::Register<UI::RestaurantUnlockDialog>();
    ComponentTypes::Register<UI::RestaurantUpgradeDialog>();
    ComponentTypes::Register<UI::DiamondNum>();
    ComponentTypes::Register<UI::LevelItemCell>();
    ComponentTypes::Register<UI::MainBGManager>();
    ComponentTypes::Register<UI::MainBgRestaurant>();
    ComponentTypes::Register<UI::MainBoard>();
    ComponentTypes::Register<UI::Star>();
    // StarGroup and Star each need their own line for the same reason: a layout may name either of
    // them.
    ComponentTypes::Register<UI::StarGroup>();
    ComponentTypes::Register<UI::AutoAudioBtn>();
    ComponentTypes::Register<UI::Black>();
    ComponentTypes::Register<UI::CommonDialog>();
    ComponentTypes::Register<UI::CommonTip>();
    ComponentTypes::Register<UI::DialogTween>();
    ComponentTypes::Register<UI::PlaySfxOnEnable>();
    ComponentTypes::Register<UI::TweenOnUIShow>();
    ComponentTypes::Register<UI::UIFadeIn>();
    ComponentTypes::Register<UI::WaitTip>();
}

}  // namespace fourkitchens
