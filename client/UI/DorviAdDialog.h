#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "client/GameClient/DorviAdInfo.h"
#include "data/json/FieldVisitor.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeNames.h"
#include "engine/gui/Button.h"
#include "engine/gui/RawImage.h"
#include "engine/layout/ReferenceFields.h"
#include "ui/UIBehaviour.h"
#include "ui/UIShowArgs.h"

namespace UI {

// The house ad on the client's screen stack: its picture, the QR code of its address, the variant
// for installing or viewing, and a reward button that claims once. The back button waits a few
// seconds of game time before it shows.
class DorviAdDialog : public VUI::UIBehaviour {
public:
    using RewardCallback = std::function<void(bool rewarded)>;

    static constexpr std::string_view ITEM_NAME = "UI/DorviAdDialog";
    static constexpr std::string_view CLAIMED_TIP = "奖励已经领取过啦";
    static constexpr double BACK_DELAY_SECONDS = 3;

    engine::Handle<engine::gui::RawImage> img;
    engine::Handle<engine::gui::RawImage> QRCode;
    engine::Handle<engine::gui::Button> btnBack;
    engine::Handle<engine::SceneObject> goInstall;
    engine::Handle<engine::SceneObject> goView;

    static void Fields(ZOdirid::Data::Json::FieldVisitor& v) {
        v.Field("img", &DorviAdDialog::img);
        v.Field("QRCode", &DorviAdDialog::QRCode);
        v.Field("btnBack", &DorviAdDialog::btnBack);
        v.Field("goInstall", &DorviAdDialog::goInstall);
        v.Field("goView", &DorviAdDialog::goView);
    }

    // With a current ad, overlays the dimmer and the dialog on the client's screen stack.
    static void Show(RewardCallback onReward);
    void OnUIShowArgs(const RewardCallback& reward);
    // However it closes, the next ad is fetched.
    void OnUIClose() override;

    void OnRewardClick();
    void OnBackClick();

    const std::shared_ptr<GameClient::DorviAdInfo>& Info() const { return info; }

protected:
    void OnCreate() override;

private:
    engine::Routine ShowBackLater();
    void ShowPictures();
    void Close();

    std::shared_ptr<GameClient::DorviAdInfo> info;
    RewardCallback onReward;
    engine::RoutineHandle backLater_;
};

inline const bool kDorviAdDialogShowArgs = VUI::UIShowArgs::Register(&DorviAdDialog::OnUIShowArgs);

}  // namespace UI

FK_TYPE_NAME(UI::DorviAdDialog, "UI.DorviAdDialog")
