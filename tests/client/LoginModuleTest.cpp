/*
 * Checks which side handles login: the host, or the account service when a stored account or the
 * UseDorvi flag selects it. The tests start the client with a scripted init reply, step the engine
 * until the start has ended, and then compare the login data, the requests each side received and
 * the panel on screen. The host's init reply carries login data of its own, which makes it visible
 * whether the start kept that data or replaced it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/AccountFixture.h"
#include "client/GameClient/RAZavoLogin.h"
#include "data/localization/LocalizedUtil.h"

namespace {

using GameClient::Client;
using GameClient::RAZavoLogin;
using testing_support::ShownToast;

class LoginModuleTest : public testing_support::AccountFixture {
protected:
    // Starts the client; true once its start has ended.
    bool StartClient() {
        // Must be in place before Init, which asks for it. The app id given here comes back in the
        // account service's form and in the resulting login data.
        host_->initReply = R"({"Config":{"DorviAppID":"dorvi-app"},"LoginData":{"uid":"host"}})";
        client_->Init([this] { ++checks_; });
        return StepUntil([] { return Client::IsInited(); });
    }
    // Whether the account dialog is up, in identity-card mode.
    bool CardPanelShown() const {
        // There may be no dialog at all, which counts as no card panel.
        const UI::RAZavoUI* dialog = Dialog();
        return dialog && dialog->goBindCard->ActiveSelf();
    }

    // Counts the calls of Init's callback; one start must make exactly one.
    int checks_ = 0;
};

TEST_F(LoginModuleTest, TheStartLogsInWithTheStoredAccountWhenThereIsOne) {
    struct Case {
        const char* name;
        std::string username, password;
        std::string reply;  // the login service's; empty: nothing should be asked
        std::string loginData;
        bool useDorvi;
        bool cardPanel;
    };
    // A stored name alone is enough to discard the host's login data, even with no password to log
    // in with. Code 0 without data still counts as a login, with empty openid and token and no
    // card, so the card panel opens. Code 5 leaves no login data and opens nothing.
    const std::vector<Case> cases = {
        {"no stored name", "", "", "", R"({"uid":"host"})", false, false},
        {"a name without password", "player_one", "", "", "null", true, false},
        {"no card", "player_one", "pw", LoginReply(R"({"open_id":"o","token":"t","id_card":false})"),
         R"({"type":"dorvi","appid":"dorvi-app","openid":"o","token":"t"})", true, true},
        {"no data", "player_one", "pw", R"({"code":0})", R"({"type":"dorvi","appid":"dorvi-app","openid":"","token":""})", true,
         true},
        {"with card", "player_one", "pw", LoginReply(R"({"open_id":"o","token":"t","id_card":true})"),
         R"({"type":"dorvi","appid":"dorvi-app","openid":"o","token":"t"})", true, false},
        {"refused", "player_one", "pw", R"({"code":5,"msg":"账号已冻结"})", "null", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Start({});
        checks_ = 0;
        // Forms of earlier cases may still be in the list, so only the growth from here on is
        // compared.
        const std::size_t formsBefore = service_.Forms().size();
        if (!c.username.empty()) RAZavoLogin::SetUsername(c.username);
        if (!c.password.empty()) RAZavoLogin::SetPassword(c.password);
        service_.SetReply(kLogin, c.reply);
        ASSERT_TRUE(StartClient());
        EXPECT_EQ(checks_, 1);
        const auto forms = service_.Forms();
        ASSERT_EQ(forms.size() - formsBefore, c.reply.empty() ? 0u : 1u);
        if (!c.reply.empty()) {
            EXPECT_EQ(forms.back().path, kLogin);
            EXPECT_EQ(forms.back().Field("username"), c.username);
            EXPECT_EQ(forms.back().Field("pwd"), c.password);
            EXPECT_EQ(forms.back().Field("appid"), "dorvi-app");
        }
        const auto& data = client_->Login.LoginData;
        // A missing object is written as null, so one string comparison covers both outcomes.
        EXPECT_EQ(data ? data->ToString() : "null", c.loginData);
        EXPECT_EQ(client_->Config.UseDorvi, c.useDorvi);
        // The panel is looked for one frame after the start has ended.
        runner_->Frames(1);
        EXPECT_EQ(CardPanelShown(), c.cardPanel);
        EXPECT_EQ(Dialog() != nullptr, c.cardPanel) << "no other panel opens at start";
    }
}

TEST_F(LoginModuleTest, AStoredAccountWhoseServiceIsUnreachableShowsOneTipAndTheStartGoesOn) {
    Start({{"accountServiceUrl", testing_support::FakeAccountService::UnreachableUrl()}});
    RAZavoLogin::SetUsername("player_one");
    RAZavoLogin::SetPassword("pw");
    ASSERT_TRUE(StartClient());
    // The host's own login data is not used as a fallback when the service cannot be reached.
    EXPECT_EQ(client_->Login.LoginData, nullptr);
    EXPECT_EQ(ShownToast(), LocalizedUtil::T("GAMECLIENT_RAZAVOLOGIN_REQUESTCALLBACK_1"));
    EXPECT_EQ(Dialog(), nullptr);
}

TEST_F(LoginModuleTest, WithoutTheAccountServiceLoginAndTheUserCentreAreTheHosts) {
    // With no stored account UseDorvi stays false, as in the first case of the table above.
    ASSERT_TRUE(StartClient());
    std::vector<std::string> logins;
    client_->Login.Login(true, [&](const JObjectPtr& data) { logins.push_back(data ? data->ToString() : "null"); });
    client_->Login.OpenUserCenter();
    client_->Login.Logout();
    const auto calls = host_->CallsOf("login");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(std::get<std::string>(calls[0].args[0]), R"({"autoVisitor":true})");
    EXPECT_EQ(host_->CallsOf("openUserCenter").size(), 1u);
    EXPECT_EQ(host_->CallsOf("logout").size(), 1u);
    // The first argument holds the options, the second the id of the callback. The reply needs two
    // frames to arrive, and the callback must then have run once.
    host_->Reply(std::get<std::int32_t>(calls[0].args[1]), R"({"uid":"7"})");
    runner_->Frames(2);
    EXPECT_THAT(logins, testing::ElementsAre(R"({"uid":"7"})"));
    EXPECT_TRUE(opened_.empty());
}

TEST_F(LoginModuleTest, WithTheAccountServiceLoginOpensThePanelsAndTheUserCentreThePage) {
    ASSERT_TRUE(StartClient());
    // Set by hand after a start without a stored account, so the flag alone decides the route.
    client_->Config.UseDorvi = true;
    client_->Login.Login(false, nullptr);
    runner_->Frames(1);
    ASSERT_NE(Dialog(), nullptr);
    EXPECT_TRUE(Dialog()->goLogin->ActiveSelf());
    client_->Login.OpenUserCenter();
    ASSERT_EQ(opened_.size(), 1u);
    EXPECT_TRUE(opened_[0].starts_with("https://pages.example/user/my.html?data=")) << opened_[0];
    // The host must see neither call, so the account service replaces it rather than adding to it.
    EXPECT_TRUE(host_->CallsOf("login").empty());
    EXPECT_TRUE(host_->CallsOf("openUserCenter").empty());
}

}  // namespace
