#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "data/http/HttpRequest.h"
#include "data/json/JObject.h"
#include "engine/io/WebForm.h"

namespace GameClient {

// The client of the maker's account service: visitor login, login and registration by user name,
// binding an identity card, the stored account and the service's web pages. Every request completes
// at a later frame, also when no service is set (settings "accountServiceUrl", "accountPagesUrl").
// Logs (with the configuration's Log on) never hold a password, card number, token or reply data.
class RAZavoLogin {
public:
    using LoginCallback = std::function<void(const ZOdirid::Data::Json::JObjectPtr& result)>;
    using BindCallback = std::function<void(bool bound)>;

    static constexpr std::string_view LoginTip = "本游戏适合年满6周岁以上的用户使用，请合理控制游戏时间";
    static constexpr std::string_view VERSION = "1000000";
    // The error of a request made while no account service is set.
    static constexpr std::string_view NO_SERVICE = "No account service is set";

    static void SetAppID(std::string appID) { AppID = std::move(appID); }
    static void QuickLogin(LoginCallback cb);
    static void Login(const std::string& username, const std::string& password, LoginCallback cb);
    // Registers the account and logs it in.
    static void Register(const std::string& username, const std::string& password, LoginCallback cb);
    static void BindCard(const std::string& cardName, const std::string& cardID, BindCallback cb);
    // Logs in with the stored account; null at once, without a request, when either value is empty.
    static void AutoLogin(LoginCallback cb);
    static void OpenUserCenter();
    static std::string UserAgreement();
    static std::string FindPassword();
    // The user centre's page with its data percent-encoded into the query.
    static std::string UserCenterUrl();
    // Shows a page of the service: as a QR code in TV mode, else in the browser. An address the
    // service rule refuses opens nothing (logged once per run).
    static void OpenPage(const std::string& url);
    // Whether the address rule lets a page of the service be shown; a refusal is logged once per run.
    static bool CheckPage(const std::string& url);

    static std::string Username();
    static void SetUsername(std::string_view value);
    static std::string Password();
    static void SetPassword(std::string_view value);
    static bool UserAgree();
    static void SetUserAgree(bool value);

    inline static std::string AppID;
    inline static std::string OpenID;
    inline static std::string Token;
    inline static bool isBindCard = false;

private:
    static void Post(std::string_view path, const engine::io::WebForm& form, ZOdirid::Http::OnHttpResponse onResponse);
    static void PostLogin(std::string_view path, std::string_view logName, const std::string& username,
                          const std::string& password, LoginCallback cb);
    // The completion of a login request: the reply handling, then cb with its result.
    static ZOdirid::Http::OnHttpResponse LoginReply(LoginCallback cb);
    static ZOdirid::Data::Json::JObjectPtr RequestCallback(const std::optional<std::string>& error,
                                                          const std::string& text);
    static void OnBindCard(const std::optional<std::string>& error, const std::string& text, const BindCallback& cb);
    static ZOdirid::Data::Json::JObjectPtr LoginResult();
};

}  // namespace GameClient
