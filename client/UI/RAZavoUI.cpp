#include "client/UI/RAZavoUI.h"

#include <regex>
#include <utility>

#include "client/GameClient/Client.h"
#include "client/GameClient/RAZavoLogin.h"
#include "client/ModMenu.h"
#include "data/json/Wtf8.h"
#include "data/localization/LocalizedUtil.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/layout/ObjectReferenceType.h"
#include "lobby/UI/CommonTip.h"
#include "lobby/UI/WaitTip.h"
#include "ui/ButtonBinding.h"
#include "ui/QRGenerator.h"

namespace UI {

namespace {

using GameClient::RAZavoLogin;
using ZOdirid::Data::Json::JObjectPtr;

// The text as code points: the patterns' ranges are code points, not UTF-8 bytes.
std::wstring CodePoints(std::string_view text) {
    std::wstring points;
    for (std::size_t pos = 0; pos < text.size();)
        points.push_back(static_cast<wchar_t>(ZOdirid::Data::Json::Wtf8::Decode(text, pos, false)));
    return points;
}

const std::wregex& Regex(RAZavoUI::Pattern pattern) {
    static const std::wregex userName(L"^[a-zA-Z0-9_]{6,16}$");
    // "=-_" is the range from "=" to "_": the hyphen is not in it.
    static const std::wregex password(L"^[A-Za-z0-9+=-_.,<>?]{6,16}$");
    static const std::wregex cardName(L"^[\\u4E00-\\u9FA5\\uf900-\\ufa2d·s]{2,20}$");
    static const std::wregex cardID(
        L"^[1-9]\\d{5}(18|19|([23]\\d))\\d{2}((0[1-9])|(10|11|12))(([0-2][1-9])|10|20|30|31)\\d{3}[0-9Xx]$"
        // A 15-digit number ends in three sequence digits; two would let no real one pass.
        L"|^[1-9]\\d{5}\\d{2}((0[1-9])|(10|11|12))(([0-2][1-9])|10|20|30|31)\\d{3}$");
    switch (pattern) {
        case RAZavoUI::Pattern::UserName: return userName;
        case RAZavoUI::Pattern::Password: return password;
        case RAZavoUI::Pattern::CardName: return cardName;
        case RAZavoUI::Pattern::CardID: return cardID;
    }
    return userName;
}

const GameClient::ClientConfig* Config() {
    const GameClient::Client* client = GameClient::Client::Ins().Get();
    return client ? &client->Config : nullptr;
}
bool TVMode() { return Config() && Config()->TVMode; }
// Builds for the stores named so show no agreement note and no password reset.
bool IsStoreBuild() {
    const std::string type = Config() ? Config()->TypeName : std::string();
    return type.find("base") != std::string::npos || type.find("google") != std::string::npos;
}

std::string Content(const engine::Handle<engine::gui::TextInput>& input) {
    const engine::gui::TextInput* field = input.Get();
    return field ? field->Content() : std::string();
}
void SetActive(const engine::Handle<engine::SceneObject>& object, bool active) {
    if (engine::SceneObject* target = object.Get()) target->SetActive(active);
}
void Tip(std::string_view key) { CommonTip::Show(LocalizedUtil::T(key)); }
void ShowWait() {
    if (WaitTip* wait = WaitTip::Ins().Get()) wait->Show();
}
void HideWait() {
    if (WaitTip* wait = WaitTip::Ins().Get()) wait->Hide();
}

}  // namespace

bool RAZavoUI::Matches(Pattern pattern, std::string_view text) {
    return std::regex_search(CodePoints(text), Regex(pattern));
}

void RAZavoUI::Fields(ZOdirid::Data::Json::FieldVisitor& v) {
    v.Field("goUserAgreement", &RAZavoUI::goUserAgreement);
    v.Field("goLogin", &RAZavoUI::goLogin);
    v.Field("goRegister", &RAZavoUI::goRegister);
    v.Field("goFindPassword", &RAZavoUI::goFindPassword);
    v.Field("goBindCard", &RAZavoUI::goBindCard);
    v.Field("goFindPasswordButton", &RAZavoUI::goFindPasswordButton);
    v.Field("goArgeementTip", &RAZavoUI::goArgeementTip);
    v.Field("inpLoginUserName", &RAZavoUI::inpLoginUserName);
    v.Field("inpLoginPassword", &RAZavoUI::inpLoginPassword);
    v.Field("inpRegisterUserName", &RAZavoUI::inpRegisterUserName);
    v.Field("inpRegisterPassword", &RAZavoUI::inpRegisterPassword);
    v.Field("inpRegisterCheck", &RAZavoUI::inpRegisterCheck);
    v.Field("inpCardName", &RAZavoUI::inpCardName);
    v.Field("inpCardID", &RAZavoUI::inpCardID);
    v.Field("imgQRCode", &RAZavoUI::imgQRCode);
    v.Field("txtTip", &RAZavoUI::txtTip);
}

void RAZavoUI::Show(const std::string& appID, LoginCallback onLogin, bool showBindCard) {
    RAZavoLogin::SetAppID(appID);
    ModMenu* stack = ModMenu::Ins().Get();
    if (!stack) return engine::Log::Error("RAZavoUI: no client screen stack to show the account dialog on");
    stack->Overlay({std::string(ITEM_NAME)}, {appID, std::move(onLogin), showBindCard});
}

void RAZavoUI::Bind(std::string_view path, void (RAZavoUI::*handler)()) {
    VUI::BindButton(this, engine::Handle<engine::SceneObject>(Owner().Find(path)), path, handler);
}

void RAZavoUI::OnCreate() {
    Bind("UserAgreement/Read", &RAZavoUI::DoUserAgreement);
    Bind("UserAgreement/Agree", &RAZavoUI::DoAgreeUserAgreement);
    Bind("UserAgreement/Disagree", &RAZavoUI::DoDisagreeUserAgreement);
    Bind("Login/Login", &RAZavoUI::DoLogin);
    Bind("Login/QuickLogin", &RAZavoUI::DoQuickLogin);
    Bind("Login/Register", &RAZavoUI::ShowRegister);
    Bind("Login/FindPassword", &RAZavoUI::DoFindPassword);
    Bind("Login/Close", &RAZavoUI::DoClose);
    Bind("Register/Register", &RAZavoUI::DoRegister);
    Bind("Register/Back", &RAZavoUI::ShowLogin);
    Bind("Register/ArgeementTip/Read", &RAZavoUI::DoUserAgreement);
    Bind("FindPassword/Back", &RAZavoUI::ShowLogin);
    Bind("BindCard/Bind", &RAZavoUI::DoBindCard);
    Bind("BindCard/Close", &RAZavoUI::DoClose);
}

void RAZavoUI::OnUIShowArgs(const std::string& appID, const LoginCallback& onLogin, bool showBindCard) {
    (void)appID;
    loginData = nullptr;
    OnLogin = onLogin;
    isShowBindCard = showBindCard;
    SetData();
}

void RAZavoUI::SetData() {
    for (const auto* panel : {&goUserAgreement, &goLogin, &goRegister, &goFindPassword}) SetActive(*panel, false);
    const GameClient::ClientConfig* config = Config();
    SetActive(goFindPasswordButton, config && config->SupportQRCode && !IsStoreBuild());
    if (engine::gui::Text* tip = txtTip.Get()) {
        tip->SetContent(std::string(RAZavoLogin::LoginTip));
        tip->Owner().SetActive(TVMode());
    }
    username = RAZavoLogin::Username();
    password = RAZavoLogin::Password();
    if (engine::gui::TextInput* field = inpLoginUserName.Get()) field->SetContentWithoutNotify(username);
    if (engine::gui::TextInput* field = inpLoginPassword.Get()) field->SetContentWithoutNotify(password);
    if (isShowBindCard) {
        ShowBindCard();
    } else if (RAZavoLogin::UserAgree() || !TVMode()) {
        ShowLogin();
    } else {
        ShowUserAgreement();
    }
}

void RAZavoUI::ShowOnly(const engine::Handle<engine::SceneObject>& panel) {
    for (const auto* each : {&goUserAgreement, &goLogin, &goRegister, &goFindPassword, &goBindCard})
        SetActive(*each, each == &panel);
}

void RAZavoUI::ShowUserAgreement() { ShowOnly(goUserAgreement); }
void RAZavoUI::ShowLogin() { ShowOnly(goLogin); }
void RAZavoUI::ShowFindPassword() { ShowOnly(goFindPassword); }
void RAZavoUI::ShowBindCard() { ShowOnly(goBindCard); }

void RAZavoUI::ShowRegister() {
    ShowOnly(goRegister);
    SetActive(goArgeementTip, !IsStoreBuild());
}

void RAZavoUI::DoUserAgreement() { RAZavoLogin::OpenPage(RAZavoLogin::UserAgreement()); }

void RAZavoUI::DoAgreeUserAgreement() {
    RAZavoLogin::SetUserAgree(true);
    ShowLogin();
}

void RAZavoUI::DoDisagreeUserAgreement() { engine::Engine::Current().Quit(); }

void RAZavoUI::DoLogin() {
    username = Content(inpLoginUserName);
    password = Content(inpLoginPassword);
    if (username.empty() || password.empty()) {
        Tip(username.empty() ? "UI_RAZAVOUI_DOLOGIN" : "UI_RAZAVOUI_DOLOGIN_1");
        ShowLogin();
        return;
    }
    ShowWait();
    RAZavoLogin::Login(username, password, ReqCallback());
}

void RAZavoUI::DoQuickLogin() {
    ShowWait();
    RAZavoLogin::QuickLogin(ReqCallback());
}

void RAZavoUI::DoRegister() {
    const std::string name = Content(inpRegisterUserName);
    const std::string pwd = Content(inpRegisterPassword);
    const std::string check = Content(inpRegisterCheck);
    std::string_view fault;
    if (name.empty()) {
        fault = "UI_RAZAVOUI_DOLOGIN";
    } else if (pwd.empty()) {
        fault = "UI_RAZAVOUI_DOLOGIN_1";
    } else if (check.empty()) {
        fault = "UI_RAZAVOUI_DOREGISTER";
    } else if (!Matches(Pattern::UserName, name)) {
        fault = "UI_RAZAVOUI_DOREGISTER_1";
    } else if (!Matches(Pattern::Password, pwd)) {
        fault = "UI_RAZAVOUI_DOREGISTER_2";
    } else if (check != pwd) {
        fault = "UI_RAZAVOUI_DOREGISTER_3";
    }
    if (!fault.empty()) return Tip(fault);
    ShowWait();
    RAZavoLogin::Register(name, pwd, ReqCallback());
}

RAZavoUI::LoginCallback RAZavoUI::ReqCallback() {
    return [self = engine::Handle<RAZavoUI>(this)](const JObjectPtr& data) {
        HideWait();
        RAZavoUI* dialog = self.Get();
        if (!dialog || !data) return;
        dialog->loginData = data;
        if (RAZavoLogin::isBindCard) {
            dialog->DoClose();
        } else {
            dialog->ShowBindCard();
        }
    };
}

void RAZavoUI::DoFindPassword() {
    const std::string page = RAZavoLogin::FindPassword();
    if (!TVMode()) return RAZavoLogin::OpenPage(page);
    if (!RAZavoLogin::CheckPage(page)) return;
    ShowFindPassword();
    if (engine::gui::RawImage* image = imgQRCode.Get())
        image->SetTexture(ZOdirid::QR::QRGenerator::EncodeString(page, engine::gui::Color{0, 0, 0, 1},
                                                                 engine::gui::Color{1, 1, 1, 1}));
}

void RAZavoUI::DoBindCard() {
    const std::string name = Content(inpCardName);
    const std::string number = Content(inpCardID);
    if (name.empty()) return CommonTip::Show("请输入姓名");
    if (!Matches(Pattern::CardName, name)) return CommonTip::Show("您输入的姓名不正确");
    if (number.empty()) return CommonTip::Show("请输入身份证号");
    if (!Matches(Pattern::CardID, number)) return CommonTip::Show("您输入的身份证号不正确");
    RAZavoLogin::BindCard(name, number, [self = engine::Handle<RAZavoUI>(this)](bool bound) {
        RAZavoUI* dialog = self.Get();
        if (!dialog || !bound) return;
        CommonTip::Show("实名注册成功");
        dialog->DoClose();
    });
}

void RAZavoUI::CallOnLogin(const JObjectPtr& data) {
    LoginCallback callback = std::exchange(OnLogin, nullptr);
    if (callback) callback(data);
}

void RAZavoUI::DoClose() {
    CallOnLogin(loginData);
    if (ModMenu* stack = ModMenu::Ins().Get()) stack->Back(true);
}

void RAZavoUI::OnUIClose() { CallOnLogin(nullptr); }

}  // namespace UI
