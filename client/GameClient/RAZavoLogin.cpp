/*
 * Logs players in to the account service, binds identity cards and opens the service's web pages.
 * Each request builds a form, goes through Post to ServiceRequest and returns to a completion that
 * reads the reply's code, message and data. A successful login stores the session in the static
 * OpenID, Token and isBindCard, which BindCard and the user centre's address read later, so those
 * calls need a login first. AppID goes into the login forms and must be set before them. User name
 * and password live in the encrypted preferences, from which AutoLogin takes them.
 */
#include "client/GameClient/RAZavoLogin.h"

#include <memory>
#include <utility>

#include "client/GameClient/Client.h"
#include "client/GameClient/NativeModule.h"
#include "client/GameClient/ServiceRequest.h"
#include "client/UI/QRCodeDialog.h"
#include "data/localization/LocalizedUtil.h"
#include "data/security/EncryptedPrefs.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/core/StaticReset.h"
#include "engine/io/Browser.h"
#include "engine/io/ServiceAddress.h"
#include "engine/io/UrlEscape.h"
#include "lobby/UI/CommonTip.h"
#include "lobby/UI/WaitTip.h"

namespace GameClient {

namespace {

using ZOdirid::Data::Json::JObject;
using ZOdirid::Data::Json::JObjectPtr;
using ZOdirid::Data::Json::JToken;
using Security = ZOdirid::Security::EncryptedPrefs;

// Empty: this build talks to no account service.
const engine::Setting<std::string> kServiceUrlSetting{"accountServiceUrl", ""};
const engine::Setting<std::string> kPagesUrlSetting{"accountPagesUrl", ""};

constexpr std::string_view kUsernameKey = "RAZavo_Username";
constexpr std::string_view kPasswordKey = "RAZavo_Password";
constexpr std::string_view kUserAgreeKey = "RAZavo_UserAgree";
constexpr std::string_view kUserCenterPath = "/user/my.html?data=";

// Clears the session held in statics. The stored user name, password and agreement are preferences
// and stay.
void ResetState() {
    RAZavoLogin::AppID.clear();
    RAZavoLogin::OpenID.clear();
    RAZavoLogin::Token.clear();
    RAZavoLogin::isBindCard = false;
}
const engine::StaticReset resetState{&ResetState};

bool LogOn() {
    const Client* client = Client::Ins().Get();
    return client && client->Config.Log;
}
void LogLine(const std::string& line) {
    // The callers build the line before this check, so its text is put together even with the log
    // off.
    if (LogOn()) engine::Log::Info(line);
}

void ShowWait() {
    if (UI::WaitTip* wait = UI::WaitTip::Ins().Get()) wait->Show();
}
void HideWait() {
    if (UI::WaitTip* wait = UI::WaitTip::Ins().Get()) wait->Hide();
}

// The account service's base, or nothing when none is set or the address rule refuses it.
std::optional<std::string> ServiceBase() {
    return ServiceRequest::Base(kServiceUrlSetting, "[RAZavo]", "account service", "there is no account login");
}
std::string Base(const engine::Setting<std::string>& setting) { return ServiceRequest::Trimmed(setting); }

// The reply's code; a missing one counts as a refusal.
int Code(const JObject& reply) { return reply["code"]->OptInt(-1); }
std::string CodeAndMsg(const JObject& reply) {
    return "code=" + std::to_string(Code(reply)) + " msg=" + reply["msg"]->OptString();
}

// The reply's own message, else the fallback.
std::string Msg(const JObject& reply, const std::string& fallback) {
    // An absent and an empty message are treated alike, so the tip always has the fallback to
    // show.
    std::string msg = reply["msg"]->OptString();
    return msg.empty() ? fallback : msg;
}

// Login and registration send the same fields; only the path tells them apart.
engine::io::WebForm AccountForm(const std::string& username, const std::string& password, const std::string& device) {
    engine::io::WebForm form;
    form.AddField("username", username);
    form.AddField("pwd", password);
    form.AddField("appid", RAZavoLogin::AppID);
    form.AddField("device", device);
    form.AddField("version", std::string(RAZavoLogin::VERSION));
    return form;
}

}  // namespace

void RAZavoLogin::Post(std::string_view path, const engine::io::WebForm& form, ZOdirid::Http::OnHttpResponse onResponse) {
    // The base is worked out again for each request. When it is nothing, ServiceRequest::Post
    // fails the request with NO_SERVICE, so callers get the usual error path and need no check of
    // their own.
    ServiceRequest::Post(ServiceBase(), path, form, NO_SERVICE, std::move(onResponse));
}

// Needs no user name: the device id stands for the visitor. Any account the reply carries is
// stored by RequestCallback, as for the other logins.
void RAZavoLogin::QuickLogin(LoginCallback cb) {
    engine::io::WebForm form;
    const std::string device = NativeModule::GetDeviceID();
    form.AddField("appid", AppID);
    form.AddField("device", device);
    form.AddField("version", std::string(VERSION));
    LogLine("[RAZavo] QuickLogin: AppID=" + AppID + " Device=" + device + " Version=" + std::string(VERSION));
    ShowWait();
    Post("/ucenter/user/login_with_visitor", form, LoginReply(std::move(cb)));
}

ZOdirid::Http::OnHttpResponse RAZavoLogin::LoginReply(LoginCallback cb) {
    // The lambda owns cb, because the request completes after the caller has returned.
    // RequestCallback runs first, so OpenID and Token are already up to date when cb is called.
    return [cb = std::move(cb)](const std::optional<std::string>& error, const ZOdirid::Http::RequestPtr& www) {
        const JObjectPtr result = RequestCallback(error, www->Text());
        if (cb) cb(result);
    };
}

void RAZavoLogin::PostLogin(std::string_view path, std::string_view logName, const std::string& username,
                            const std::string& password, LoginCallback cb) {
    const std::string device = NativeModule::GetDeviceID();
    const engine::io::WebForm form = AccountForm(username, password, device);
    // The user name is logged, but the password goes into the form only.
    LogLine("[RAZavo] " + std::string(logName) + ": AppID=" + AppID + " Device=" + device +
        " Version=" + std::string(VERSION) + " Username=" + username);
    Post(path, form, LoginReply(std::move(cb)));
}

void RAZavoLogin::Login(const std::string& username, const std::string& password, LoginCallback cb) {
    PostLogin("/ucenter/user/login_with_username", "Login", username, password, std::move(cb));
}

void RAZavoLogin::Register(const std::string& username, const std::string& password, LoginCallback cb) {
    ShowWait();
    PostLogin("/ucenter/user/register_with_username", "Register", username, password, std::move(cb));
}

void RAZavoLogin::AutoLogin(LoginCallback cb) {
    const std::string username = Username();
    const std::string password = Password();
    if (username.empty() || password.empty()) {
        // This answer comes before AutoLogin returns, unlike that of a real request, so a caller
        // must be ready for cb to run inside the call.
        if (cb) cb(nullptr);
        return;
    }
    Login(username, password, std::move(cb));
}

// Returns the login data, or null after showing a tip. Both failures, a transport error and a code
// other than 0, return before any state is written, so an earlier session and the stored account
// stay as they were.
JObjectPtr RAZavoLogin::RequestCallback(const std::optional<std::string>& error, const std::string& text) {
    if (error) {
        LogLine("[RAZavo] RequestCallback: " + *error);
        UI::CommonTip::Show(LocalizedUtil::T("GAMECLIENT_RAZAVOLOGIN_REQUESTCALLBACK_1"));
        return nullptr;
    }
    const JObjectPtr reply = JObject::OptParse(text);
    LogLine("[RAZavo] OnLogin: " + CodeAndMsg(*reply));
    if (Code(*reply) != 0) {
        UI::CommonTip::Show(Msg(*reply, LocalizedUtil::T("GAMECLIENT_RAZAVOLOGIN_REQUESTCALLBACK")));
        return nullptr;
    }
    // A reply without data is read as an empty object, so the lookups below need no null check.
    const JObjectPtr data = (*reply)["data"]->OptObject(std::make_shared<JObject>());
    // The stored account changes only where the reply carries a value. The name and password typed
    // by the player are not saved here, so the next AutoLogin uses what the service sent back.
    if (const auto username = (*data)["username"]; username->IsValid()) SetUsername(username->OptString());
    if (const auto password = (*data)["password"]; password->IsValid()) SetPassword(password->OptString());
    OpenID = (*data)["open_id"]->OptString();
    Token = (*data)["token"]->OptString();
    isBindCard = (*data)["id_card"]->OptBool(false);
    return LoginResult();
}

// Builds the result from the statics, so it must run after RequestCallback has filled them.
JObjectPtr RAZavoLogin::LoginResult() {
    auto result = std::make_shared<JObject>();
    result->Set("type", JToken::Create("dorvi"));
    result->Set("appid", JToken::Create(AppID));
    result->Set("openid", JToken::Create(OpenID));
    result->Set("token", JToken::Create(Token));
    return result;
}

void RAZavoLogin::BindCard(const std::string& cardName, const std::string& cardID, BindCallback cb) {
    engine::io::WebForm form;
    form.AddField("cardname", cardName);
    form.AddField("cardid", cardID);
    // The token ties the card to the account logged in last.
    form.AddField("token", Token);
    LogLine("[RAZavo] BindCard: CardName=" + cardName);
    ShowWait();
    Post("/ucenter/user/bind_card", form,
         [cb = std::move(cb)](const std::optional<std::string>& error, const ZOdirid::Http::RequestPtr& www) {
             OnBindCard(error, www->Text(), cb);
         });
}

void RAZavoLogin::OnBindCard(const std::optional<std::string>& error, const std::string& text, const BindCallback& cb) {
    HideWait();
    // Cleared before the reply is looked at, so a transport error also leaves the account unbound,
    // even if it was bound before.
    isBindCard = false;
    if (error) {
        LogLine("[RAZavo] BindCard Error: " + *error);
        UI::CommonTip::Show(*error);
    } else {
        const JObjectPtr reply = JObject::OptParse(text);
        // The reply's data is the account's: only its code and message reach the log.
        LogLine("[RAZavo] BindCard: " + CodeAndMsg(*reply));
        isBindCard = Code(*reply) == 0;
        if (!isBindCard) UI::CommonTip::Show(Msg(*reply, "实名认证失败"));
    }
    // Runs on both paths, with false for an error or a refusal, so the caller always learns the
    // outcome.
    if (cb) cb(isBindCard);
}

// These addresses are joined without the address rule; OpenPage applies it before showing one.
// With no service set, only the path is left.
std::string RAZavoLogin::UserAgreement() { return Base(kServiceUrlSetting) + "/ucenter/user/license.html"; }
std::string RAZavoLogin::FindPassword() { return Base(kServiceUrlSetting) + "/ucenter/user/reset_password.html"; }

std::string RAZavoLogin::UserCenterUrl() {
    JObject data;
    data.Set("appid", JToken::Create(AppID));
    data.Set("device", JToken::Create(NativeModule::GetDeviceID()));
    data.Set("openid", JToken::Create(OpenID));
    data.Set("token", JToken::Create(Token));
    data.Set("username", JToken::Create(Username()));
    data.Set("redirect", JToken::Create(false));
    // The whole JSON text is escaped as one query value; otherwise a character such as & in a name
    // would end it early. The pages have their own base setting, separate from the one for
    // requests.
    return Base(kPagesUrlSetting) + std::string(kUserCenterPath) + engine::io::UrlEscape::Escape(data.ToString());
}

void RAZavoLogin::OpenUserCenter() {
    // Logs the address up to "data=" only, since what follows holds the token.
    LogLine("[RAZavo] OpenUserCenter: Url=" + Base(kPagesUrlSetting) + std::string(kUserCenterPath));
    OpenPage(UserCenterUrl());
}

bool RAZavoLogin::CheckPage(const std::string& url) {
    if (engine::io::ServiceAddress::IsAllowed(url)) return true;
    // The query may hold the account's token: the log names the page only.
    ServiceRequest::ReportOnce("[RAZavo] Not opening the account page \"" + url.substr(0, url.find('?')) + "\": it is no https address");
    return false;
}

void RAZavoLogin::OpenPage(const std::string& url) {
    if (!CheckPage(url)) return;
    const Client* client = Client::Ins().Get();
    // Without a client there is no configuration to ask, and the page goes to the browser.
    if (client && client->Config.TVMode) {
        UI::QRCodeDialog::Show(url);
        return;
    }
    engine::io::Browser::Open(url);
}

// The account is read from the preferences at each call; an empty string means none is stored,
// which AutoLogin relies on.
std::string RAZavoLogin::Username() { return Security::GetString(kUsernameKey, ""); }
void RAZavoLogin::SetUsername(std::string_view value) { Security::SetString(kUsernameKey, value); }
std::string RAZavoLogin::Password() { return Security::GetString(kPasswordKey, ""); }
void RAZavoLogin::SetPassword(std::string_view value) { Security::SetString(kPasswordKey, value); }
bool RAZavoLogin::UserAgree() { return Security::GetBool(kUserAgreeKey, false); }
void RAZavoLogin::SetUserAgree(bool value) { Security::SetBool(kUserAgreeKey, value); }

}  // namespace GameClient
