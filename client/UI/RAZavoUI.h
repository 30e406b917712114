#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "data/json/FieldVisitor.h"
#include "data/json/JObject.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeNames.h"
#include "engine/gui/RawImage.h"
#include "engine/gui/Text.h"
#include "engine/gui/TextInput.h"
#include "ui/UIBehaviour.h"
#include "ui/UIShowArgs.h"

namespace UI {

// The account dialog on the client's screen stack: the user agreement, login, registration,
// password reset and identity card panels, one visible at a time. It checks what the player typed,
// calls the account service and reports the login to its opener exactly once.
class RAZavoUI : public VUI::UIBehaviour {
public:
    using LoginCallback = std::function<void(const ZOdirid::Data::Json::JObjectPtr& result)>;

    static constexpr std::string_view ITEM_NAME = "UI/RAZavo";

    // What the typed texts must match, read over code points.
    enum class Pattern { UserName, Password, CardName, CardID };
    static bool Matches(Pattern pattern, std::string_view text);

    engine::Handle<engine::SceneObject> goUserAgreement;
    engine::Handle<engine::SceneObject> goLogin;
    engine::Handle<engine::SceneObject> goRegister;
    engine::Handle<engine::SceneObject> goFindPassword;
    engine::Handle<engine::SceneObject> goBindCard;
    engine::Handle<engine::SceneObject> goFindPasswordButton;
    engine::Handle<engine::SceneObject> goArgeementTip;
    engine::Handle<engine::gui::TextInput> inpLoginUserName;
    engine::Handle<engine::gui::TextInput> inpLoginPassword;
    engine::Handle<engine::gui::TextInput> inpRegisterUserName;
    engine::Handle<engine::gui::TextInput> inpRegisterPassword;
    engine::Handle<engine::gui::TextInput> inpRegisterCheck;
    engine::Handle<engine::gui::TextInput> inpCardName;
    engine::Handle<engine::gui::TextInput> inpCardID;
    engine::Handle<engine::gui::RawImage> imgQRCode;
    engine::Handle<engine::gui::Text> txtTip;

    static void Fields(ZOdirid::Data::Json::FieldVisitor& v);

    // Sets the service's application id and overlays the dialog on the client's screen stack.
    static void Show(const std::string& appID, LoginCallback onLogin, bool showBindCard);
    void OnUIShowArgs(const std::string& appID, const LoginCallback& onLogin, bool showBindCard);
    // Removed by anything but its own close: the opener hears null.
    void OnUIClose() override;

    void DoUserAgreement();
    void DoAgreeUserAgreement();
    void DoDisagreeUserAgreement();
    void DoLogin();
    void DoQuickLogin();
    void DoRegister();
    void DoFindPassword();
    void DoBindCard();
    void DoClose();

    void ShowUserAgreement();
    void ShowLogin();
    void ShowRegister();
    void ShowFindPassword();
    void ShowBindCard();

    const ZOdirid::Data::Json::JObjectPtr& LoginData() const { return loginData; }

protected:
    void OnCreate() override;

private:
    void SetData();
    void ShowOnly(const engine::Handle<engine::SceneObject>& panel);
    void Bind(std::string_view path, void (RAZavoUI::*handler)());
    // The reply step of the three logins.
    LoginCallback ReqCallback();
    // The opener's callback, taken so that it runs once.
    void CallOnLogin(const ZOdirid::Data::Json::JObjectPtr& data);

    LoginCallback OnLogin;
    ZOdirid::Data::Json::JObjectPtr loginData;
    bool isShowBindCard = false;
    std::string username;
    std::string password;
};

inline const bool kRAZavoUIShowArgs = VUI::UIShowArgs::Register(&RAZavoUI::OnUIShowArgs);

}  // namespace UI

FK_TYPE_NAME(UI::RAZavoUI, "UI.RAZavoUI")
