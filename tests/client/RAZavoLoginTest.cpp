/*
 * Tests the account login against a fake account service that records the posted forms and returns
 * scripted replies. Login, QuickLogin, Register, AutoLogin and BindCard post a form and report
 * through a callback in a later frame. A successful login reply updates the static account fields
 * of RAZavoLogin and gives the callback a JSON object, while a failed one gives null and shows a
 * toast. Because these fields are shared by the whole class, tests set them by hand or call Start
 * again before a new case. The last tests cover the account pages, which open in the browser or as
 * a QR code and carry the account in their address.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/AccountFixture.h"
#include "client/GameClient/NativeModule.h"
#include "client/GameClient/RAZavoLogin.h"
#include "data/json/JObject.h"
#include "engine/core/Time.h"
#include "data/localization/LocalizedUtil.h"
#include "support/StackScreens.h"

namespace {

using GameClient::RAZavoLogin;
using testing::ElementsAre;
using testing::Pair;
using testing_support::ShownToast;
using ZOdirid::Data::Json::JObject;

class RAZavoLoginTest : public testing_support::AccountFixture {
protected:
    // Percent-decoding of an address's query piece.
    static std::string Unescape(const std::string& text) {
        std::string out;
        for (std::size_t i = 0; i < text.size(); ++i) {
            // Needs two characters after the percent sign; a percent sign too close to the end is
            // copied unchanged. For "a%26b" the digits "26" give '&', i moves on by two and the
            // loop's own step lands on 'b'. A plus sign stays a plus sign, so one that was left
            // unescaped is not hidden by the decoding.
            if (text[i] == '%' && i + 2 < text.size()) {
                out.push_back(static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16)));
                i += 2;
            } else {
                out.push_back(text[i]);
            }
        }
        return out;
    }
};

TEST_F(RAZavoLoginTest, EveryRequestPostsItsFieldsFormEncodedAndInOrder) {
    // This id and the password below contain characters that separate fields in a form. Left
    // unescaped, they would split or cut short the values compared at the end.
    RAZavoLogin::SetAppID("app&1");
    service_.SetReply(kLogin, LoginReply(R"({"token":"tok"})"));
    service_.SetReply(kVisitor, LoginReply("{}"));
    service_.SetReply(kRegister, LoginReply("{}"));
    service_.SetReply(kBindCard, R"({"code":0})");
    Results results;
    bool bound = false;
    RAZavoLogin::Login("player_one", "p+ss=&?#", results.Callback());
    ASSERT_TRUE(StepUntil([&] { return results.got.size() == 1; }));
    // One at a time: two posts in flight together may reach the service in either order.
    RAZavoLogin::QuickLogin(results.Callback());
    ASSERT_TRUE(StepUntil([&] { return results.got.size() == 2; }));
    RAZavoLogin::Register("new_player", "secret", results.Callback());
    ASSERT_TRUE(StepUntil([&] { return results.got.size() == 3; }));
    // The visitor and registration replies carried no token.
    EXPECT_EQ(RAZavoLogin::Token, "");
    // Set by hand because BindCard posts the current token, and the two replies before it cleared
    // the one from the login.
    RAZavoLogin::Token = "tok";
    RAZavoLogin::BindCard("张三", "11010519491231002X", [&](bool ok) { bound = ok; });
    ASSERT_TRUE(StepUntil([&] { return bound; }));

    // The forms must carry the same id that the native module gives out.
    const std::string device = GameClient::NativeModule::GetDeviceID();
    const auto forms = service_.Forms();
    ASSERT_EQ(forms.size(), 4u);
    EXPECT_EQ(forms[0].path, kLogin);
    EXPECT_EQ(forms[0].contentType, "application/x-www-form-urlencoded");
    // ElementsAre compares the order as well as the values, so a field that moves makes this fail.
    EXPECT_THAT(forms[0].fields, ElementsAre(Pair("username", "player_one"), Pair("pwd", "p+ss=&?#"), Pair("appid", "app&1"),
                                             Pair("device", device), Pair("version", "1000000")));
    EXPECT_EQ(forms[1].path, kVisitor);
    // A quick login sends neither user name nor password.
    EXPECT_THAT(forms[1].fields, ElementsAre(Pair("appid", "app&1"), Pair("device", device), Pair("version", "1000000")));
    EXPECT_EQ(forms[2].path, kRegister);
    EXPECT_THAT(forms[2].fields, ElementsAre(Pair("username", "new_player"), Pair("pwd", "secret"), Pair("appid", "app&1"),
                                             Pair("device", device), Pair("version", "1000000")));
    EXPECT_EQ(forms[3].path, kBindCard);
    EXPECT_THAT(forms[3].fields,
                ElementsAre(Pair("cardname", "张三"), Pair("cardid", "11010519491231002X"), Pair("token", "tok")));
}

TEST_F(RAZavoLoginTest, RepliesGiveTheLoginResultOrNullWithTheirTip) {
    // One scripted reply and the state it must leave behind. openID and token are compared only
    // after a success; the user name, password and card flag are compared in both outcomes.
    struct Case {
        const char* name;
        std::string reply;  // empty: the service is unreachable
        bool success;
        std::string tip;
        std::string openID, token, username, password;
        bool bindCard;
    };
    // The two fallback tips: the first is for a reply without a usable message, the second for a
    // service that cannot be reached.
    const std::string refused = LocalizedUtil::T("GAMECLIENT_RAZAVOLOGIN_REQUESTCALLBACK");
    const std::string network = LocalizedUtil::T("GAMECLIENT_RAZAVOLOGIN_REQUESTCALLBACK_1");
    // A reply without a "code" counts as refused, even if it carries data. Account names and
    // passwords change only when the data brings new ones, so the stored pair survives the other
    // cases.
    const std::vector<Case> cases = {
        {"full data", LoginReply(R"({"username":"u_new","password":"p_new","open_id":"o1","token":"t1","id_card":true})"),
         true, "", "o1", "t1", "u_new", "p_new", true},
        {"no data keeps the stored account", R"({"code":0})", true, "", "", "", "stored_user", "stored_pw", false},
        {"refusal with msg", R"({"code":3,"msg":"账号或密码错误"})", false, "账号或密码错误", "", "", "stored_user", "stored_pw", false},
        {"refusal without msg", R"({"code":3})", false, refused, "", "", "stored_user", "stored_pw", false},
        {"missing code", R"({"data":{"token":"t"}})", false, refused, "", "", "stored_user", "stored_pw", false},
        {"not JSON", "<html>portal</html>", false, refused, "", "", "stored_user", "stored_pw", false},
        {"unreachable", "", false, network, "", "", "stored_user", "stored_pw",
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts afresh for each case; an empty reply selects an address that nothing can reach,
        // so the scripted reply is not used there.
        Start(c.reply.empty() ? std::vector<std::pair<std::string, std::string>>{{"accountServiceUrl",
                                                                                  testing_support::FakeAccountService::UnreachableUrl()}}
                              : std::vector<std::pair<std::string, std::string>>{});
        service_.SetReply(kLogin, c.reply);
        RAZavoLogin::SetUsername("stored_user");
        RAZavoLogin::SetPassword("stored_pw");
        // A leftover value, so the case without data shows that a success clears the open id and
        // does not keep the old one.
        RAZavoLogin::OpenID = "old";
        RAZavoLogin::SetAppID("app");
        Results results;
        // Posts the stored user name and password to the same path as Login, which is why the
        // reply is scripted for kLogin.
        RAZavoLogin::AutoLogin(results.Callback());
        ASSERT_TRUE(StepUntil([&] { return !results.got.empty(); }));
        ASSERT_EQ(results.got.size(), 1u);
        EXPECT_EQ(ShownToast(), c.tip);
        EXPECT_EQ(RAZavoLogin::Username(), c.username);
        EXPECT_EQ(RAZavoLogin::Password(), c.password);
        EXPECT_EQ(RAZavoLogin::isBindCard, c.bindCard);
        if (!c.success) {
            // A failed login still calls back, with null, so a caller can stop waiting.
            EXPECT_EQ(results.got[0], nullptr);
            continue;
        }
        ASSERT_NE(results.got[0], nullptr);
        // The exact text is compared, so the member order counts too. Without data the open id and
        // token are present but empty.
        EXPECT_EQ(results.got[0]->ToString(),
                  R"({"type":"dorvi","appid":"app","openid":")" + c.openID + R"(","token":")" + c.token + R"("})");
        EXPECT_EQ(RAZavoLogin::OpenID, c.openID);
        EXPECT_EQ(RAZavoLogin::Token, c.token);
    }
}

TEST_F(RAZavoLoginTest, AReplyHeldPastTwentySecondsTimesOutAndTheLateOneIsIgnored) {
    client_->Config.Log = true;
    service_.SetReply(kLogin, LoginReply(R"({"token":"late"})"));
    // Held for 1.5 seconds of real time, while the twenty seconds are counted in engine time.
    // Stepping frames passes those much faster, so the timeout comes before the reply.
    service_.Hold(kLogin, std::chrono::milliseconds(1500));
    Results results;
    RAZavoLogin::Login("player_one", "secret", results.Callback());
    const double sent = engine::Time::UnscaledTimeSinceStart();
    // Short frames while the request reaches the service, so little of the twenty seconds passes.
    engine::HeadlessRunner shortFrames(*engine_, 0.001f);
    // Frames and real sleeps alternate: the frames push the request along and the sleeps give the
    // service's side time to receive it.
    while (service_.Forms().empty()) {
        shortFrames.Frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Guards the arithmetic below: if much engine time had passed already, the wait up to 19.5
    // seconds could start too late.
    ASSERT_LT(engine::Time::UnscaledTimeSinceStart() - sent, 5);
    // Subtracting the time already passed stops at 19.5 seconds after sending: with 0.3 seconds
    // gone it runs 19.2. The next second crosses the limit at about 20.5.
    runner_->Seconds(19.5 - (engine::Time::UnscaledTimeSinceStart() - sent));
    EXPECT_TRUE(results.got.empty());
    runner_->Seconds(1);
    ASSERT_EQ(results.got.size(), 1u);
    EXPECT_EQ(results.got[0], nullptr);
    EXPECT_TRUE(log_.Contains("[RAZavo] RequestCallback: TimeOut"));
    // Longer than the 1.5 seconds of the hold, so the late reply has been sent by now; the frames
    // after it would deliver it. Its token must not be stored and the callback must not run again.
    std::this_thread::sleep_for(std::chrono::milliseconds(1800));
    runner_->Frames(20);
    EXPECT_EQ(results.got.size(), 1u);
    EXPECT_EQ(RAZavoLogin::Token, "");
}

TEST_F(RAZavoLoginTest, WithoutAServiceARequestFailsAtTheNextFrame) {
    Start({{"accountServiceUrl", ""}});
    Results results;
    bool bindReplied = false;
    // Even a failure known at once waits for the next frame, so a caller's code after the request
    // runs before its callback.
    RAZavoLogin::QuickLogin(results.Callback());
    RAZavoLogin::BindCard("张三", "110105194912310021", [&](bool ok) { bindReplied = !ok; });
    EXPECT_TRUE(results.got.empty()) << "never during the call";
    runner_->Frames(1);
    ASSERT_EQ(results.got.size(), 1u);
    EXPECT_EQ(results.got[0], nullptr);
    EXPECT_TRUE(bindReplied);
    EXPECT_EQ(ShownToast(), "No account service is set") << "a failed binding shows the error itself";
    // Two requests failed, yet the line about the unset service is written once.
    EXPECT_EQ(log_.Count("[RAZavo] No account service is set (\"accountServiceUrl\"): there is no account login"), 1);
}

TEST_F(RAZavoLoginTest, BindingReportsWhetherTheCardIsBound) {
    struct Case {
        const char* reply;
        bool bound;
        const char* tip;
    };
    // The service's own message is shown when a refusal has one, otherwise a fixed text saying
    // that the real-name check failed. The "ok" of a success is not shown.
    for (const Case& c : {Case{R"({"code":0,"msg":"ok"})", true, ""}, Case{R"({"code":2,"msg":"身份证号不匹配"})", false, "身份证号不匹配"},
                          Case{R"({"code":2})", false, "实名认证失败"}, Case{"not json", false, "实名认证失败"}}) {
        SCOPED_TRACE(c.reply);
        Start({});
        service_.SetReply(kBindCard, c.reply);
        // Starts as true, so a failed binding is seen to set it back to false.
        RAZavoLogin::isBindCard = true;
        std::vector<bool> answers;
        RAZavoLogin::BindCard("张三", "110105194912310021", [&](bool ok) { answers.push_back(ok); });
        ASSERT_TRUE(StepUntil([&] { return !answers.empty(); }));
        EXPECT_THAT(answers, ElementsAre(c.bound));
        EXPECT_EQ(RAZavoLogin::isBindCard, c.bound);
        EXPECT_EQ(ShownToast(), c.tip);
        // The wait display must be closed after success and failure alike, or it would stay over
        // the screen.
        EXPECT_FALSE(UI::WaitTip::Ins()->Owner().ActiveSelf());
    }
}

TEST_F(RAZavoLoginTest, TheLogHoldsNoPasswordCardNumberTokenOrData) {
    client_->Config.Log = true;
    // The browser refuses to open the page, so the error line is written too and its address can
    // be checked.
    browserWorks_ = false;
    RAZavoLogin::SetAppID("app");
    // The replies repeat the private values, so the lines written on receiving are covered as well
    // as those written on sending.
    service_.SetReply(kLogin, LoginReply(R"({"username":"player_one","password":"pw-Secret1","open_id":"o","token":"tok-Secret2"})"));
    service_.SetReply(kRegister, LoginReply(R"({"password":"pw-Secret1","token":"tok-Secret2"})"));
    service_.SetReply(kBindCard, R"({"code":0,"msg":"ok","data":{"cardid":"11010519491231002X","token":"tok-Secret2"}})");
    Results results;
    bool bound = false;
    RAZavoLogin::Login("player_one", "pw-Secret1", results.Callback());
    RAZavoLogin::Register("player_one", "pw-Secret1", results.Callback());
    ASSERT_TRUE(StepUntil([&] { return results.got.size() == 2; }));
    RAZavoLogin::BindCard("张三", "11010519491231002X", [&](bool ok) { bound = ok; });
    ASSERT_TRUE(StepUntil([&] { return bound; }));
    RAZavoLogin::OpenUserCenter();
    ASSERT_EQ(opened_.size(), 1u) << "the browser was asked and refused";

    EXPECT_TRUE(log_.Contains("[RAZavo] Login: AppID=app Device="));
    EXPECT_TRUE(log_.Contains("Username=player_one"));
    EXPECT_TRUE(log_.Contains("[RAZavo] OnLogin: code=0 msg=ok"));
    EXPECT_TRUE(log_.Contains("[RAZavo] BindCard: CardName=张三"));
    EXPECT_TRUE(log_.Contains("[RAZavo] BindCard: code=0 msg=ok"));
    // The logged address ends at "data=", before the account data that the opened one carries.
    EXPECT_EQ(log_.Count("[RAZavo] OpenUserCenter: Url=https://pages.example/user/my.html?data="), 1);
    EXPECT_TRUE(log_.Contains("Cannot open \"https://pages.example/user/my.html\" in the browser"));
    // Besides the values themselves, the raw "data" key and the percent-encoded "token" key must
    // not appear, as either would mean that a whole reply or a whole address was written.
    for (const char* secret : {"pw-Secret1", "11010519491231002X", "tok-Secret2", "\"data\"", "%22token%22"})
        EXPECT_FALSE(log_.Contains(secret)) << secret;
}

TEST_F(RAZavoLoginTest, TheUserCentreAddressDecodesBackToItsData) {
    for (bool tv : {false, true}) {
        SCOPED_TRACE(tv ? "TV mode" : "browser");
        // Empties the list of opened addresses too; otherwise the TV pass would still see the one
        // from the browser pass.
        Start({});
        client_->Config.TVMode = tv;
        RAZavoLogin::SetAppID("app");
        // The id, the token and the quoted user name hold characters that would break the address
        // or the JSON if they were not escaped.
        RAZavoLogin::OpenID = "o&1";
        RAZavoLogin::Token = "t+#2";
        RAZavoLogin::SetUsername("player \"one\"");
        RAZavoLogin::OpenUserCenter();
        const std::vector<std::string>& shown = tv ? testing_support::ShownQRCodes() : opened_;
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_TRUE((tv ? opened_ : testing_support::ShownQRCodes()).empty()) << "shown one way only";
        const std::string prefix = "https://pages.example/user/my.html?data=";
        ASSERT_TRUE(shown[0].starts_with(prefix)) << shown[0];
        const std::string query = shown[0].substr(prefix.size());
        // Looks at the piece still encoded: a raw &, # or + would change how the address is read,
        // and a raw quote or brace would mean that the JSON was not encoded.
        EXPECT_EQ(query.find_first_of("&#+\"{"), std::string::npos) << query;
        const auto data = JObject::Parse(Unescape(query));
        // Comparing the decoded text as a whole shows that nothing was lost or encoded twice.
        EXPECT_EQ(data->ToString(), R"({"appid":"app","device":")" + GameClient::NativeModule::GetDeviceID() +
                                        R"(","openid":"o&1","token":"t+#2","username":"player \"one\"","redirect":false})");
    }
}

TEST_F(RAZavoLoginTest, PagesOutsideTheAddressRuleOpenNothing) {
    // Two different settings are involved: the user centre page is built from accountPagesUrl and
    // the user agreement from accountServiceUrl. Neither is https, so both pages are refused.
    Start({{"accountPagesUrl", "http://pages.example"}, {"accountServiceUrl", "ftp://account.example"}});
    RAZavoLogin::OpenUserCenter();
    RAZavoLogin::OpenUserCenter();
    RAZavoLogin::OpenPage(RAZavoLogin::UserAgreement());
    EXPECT_TRUE(opened_.empty());
    // The page was asked for twice, but its refusal is logged once.
    EXPECT_EQ(log_.Count("[RAZavo] Not opening the account page \"http://pages.example/user/my.html\": it is no https address"), 1);
    EXPECT_EQ(log_.Count("[RAZavo] Not opening the account page \"ftp://account.example/ucenter/user/license.html\": it is no "
                         "https address"),
              1);
}

}  // namespace
