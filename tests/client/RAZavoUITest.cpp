/*
 * Runs the account dialog through its panels and checks what the player sees, what reaches the
 * service and what the opener hears. A test sets configuration, stored account or scripted replies
 * first, then opens the dialog, types into its fields and calls the Do methods in place of button
 * presses. Local faults show up at once as a toast. Answers from the service take frames to
 * arrive, so those tests step until a panel, toast or result appears. The opener's answers collect
 * in results_, where a null entry means that no login was reported.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/AccountFixture.h"
#include "client/GameClient/RAZavoLogin.h"
#include "data/localization/LocalizedUtil.h"
#include "support/StackScreens.h"

namespace {

using GameClient::RAZavoLogin;
using testing_support::ShownToast;
using UI::RAZavoUI;

class RAZavoUITest : public testing_support::AccountFixture {
protected:
    // Show is followed by one frame before the dialog is looked up. Throwing on a missing dialog
    // lets the tests hold a reference and skip null checks.
    RAZavoUI& Open(bool bindCard = false) {
        RAZavoUI::Show("dorvi-app", results_.Callback(), bindCard);
        runner_->Frames(1);
        RAZavoUI* dialog = Dialog();
        if (!dialog) throw std::runtime_error("the account dialog did not open");
        return *dialog;
    }
    // The one visible panel's name.
    static std::string Panel(const RAZavoUI& dialog) {
        // Names are joined with "+", so two visible panels give a text like "Login+Register" and
        // no visible panel gives an empty one. Either fails a comparison with a single name, which
        // is how the tests notice a panel left open.
        std::string shown;
        for (const auto* panel : {&dialog.goUserAgreement, &dialog.goLogin, &dialog.goRegister, &dialog.goFindPassword,
                                  &dialog.goBindCard})
            if ((*panel)->ActiveSelf()) shown += (shown.empty() ? "" : "+") + (*panel)->Name();
        return shown;
    }
    static void Type(const engine::Handle<engine::gui::TextInput>& field, const std::string& text) {
        field->SetContent(text);
    }

    Results results_;
};

TEST(RAZavoUIPatterns, MatchOverCodePoints) {
    using P = RAZavoUI::Pattern;
    struct Case {
        P pattern;
        const char* text;
        bool matches;
    };
    // Lengths count code points, not bytes: "张" takes three bytes in UTF-8 and is still too short
    // for a name, while "张三" passes. For user names, eight characters pass, five and seventeen
    // fail. Card numbers come with 18 or 15 characters, and both forms check the month: 19491231
    // becomes 19491331 in one refused row, 491231 becomes 491331 in another. The last row hides a
    // full-width digit, which must not count as a digit.
    const Case cases[] = {
        {P::UserName, "player_1", true},      {P::UserName, "short", false},          {P::UserName, "player-1", false},
        {P::UserName, "abcdefghijklmnopq", false},
        {P::Password, "abc-123", false},      {P::Password, "abc@123", true},         {P::Password, "abc?123", true},
        {P::Password, "abc>123", true},       {P::Password, "a[b]^_\\1", true},        {P::Password, "ab12", false},
        {P::Password, "abc 123", false},      {P::Password, "密码密码密码", false},
        {P::CardName, "张三", true},          {P::CardName, "张", false},             {P::CardName, "阿卜杜·热合曼", true},
        {P::CardName, "\xEF\xA4\x80\xE5\xBC\xA0", true} /* U+F900 */,                {P::CardName, "Zhang", false},
        {P::CardName, "张s", true},
        {P::CardID, "11010519491231002X", true}, {P::CardID, "11010519491231002x", true},
        {P::CardID, "110105194912310021", true}, {P::CardID, "11010519491331002X", false},
        {P::CardID, "110105491231002", true},  {P::CardID, "11010549123100", false},
        {P::CardID, "110105491331002", false}, {P::CardID, "010105491231002", false},
        {P::CardID, "1101051949123100２X", false},
    };
    for (const Case& c : cases) EXPECT_EQ(RAZavoUI::Matches(c.pattern, c.text), c.matches) << c.text;
}

TEST_F(RAZavoUITest, TheFirstPanelFollowsTVModeAndTheAgreement) {
    struct Case {
        bool tv, agreed, bindCard;
        const char* panel;
    };
    // The last row shows the precedence: a request for the card panel wins even in TV mode with
    // the agreement still open. Without TV mode a missing agreement does not hold the player back
    // from the login panel.
    for (const Case& c : {Case{true, false, false, "UserAgreement"}, Case{true, true, false, "Login"},
                          Case{false, false, false, "Login"}, Case{false, false, true, "BindCard"},
                          Case{true, false, true, "BindCard"}}) {
        SCOPED_TRACE(std::string(c.panel) + (c.tv ? " tv" : "") + (c.agreed ? " agreed" : ""));
        Start({});
        // Mode, agreement and stored account are set before Open, because the checks below read
        // what the dialog took over when it was shown.
        client_->Config.TVMode = c.tv;
        RAZavoLogin::SetUserAgree(c.agreed);
        RAZavoLogin::SetUsername("stored_user");
        RAZavoLogin::SetPassword("stored_pw");
        RAZavoUI& dialog = Open(c.bindCard);
        EXPECT_EQ(Panel(dialog), c.panel);
        EXPECT_EQ(dialog.txtTip->Owner().ActiveSelf(), c.tv) << "the age notice shows in TV mode only";
        EXPECT_EQ(dialog.txtTip->Content(), RAZavoLogin::LoginTip);
        EXPECT_EQ(dialog.inpLoginUserName->Content(), "stored_user");
        EXPECT_EQ(dialog.inpLoginPassword->Content(), "stored_pw");
        EXPECT_EQ(RAZavoLogin::AppID, "dorvi-app");
    }
}

TEST_F(RAZavoUITest, AgreeingStoresItAndDecliningQuits) {
    client_->Config.TVMode = true;
    RAZavoUI& dialog = Open();
    dialog.DoUserAgreement();
    // In TV mode the licence page is offered as a QR code, and the empty opened_ shows that no
    // browser was started for the same address.
    EXPECT_THAT(testing_support::ShownQRCodes(), testing::ElementsAre(service_.BaseUrl() + "/ucenter/user/license.html"));
    EXPECT_TRUE(opened_.empty());
    dialog.DoAgreeUserAgreement();
    EXPECT_TRUE(RAZavoLogin::UserAgree());
    EXPECT_EQ(Panel(dialog), "Login");
    // Agreeing has already moved on to the login panel, so the agreement is brought back to try
    // the other answer in the same dialog.
    dialog.ShowUserAgreement();
    dialog.DoDisagreeUserAgreement();
    EXPECT_TRUE(engine_->HasQuit());
}

TEST_F(RAZavoUITest, StoreBuildsShowNoPasswordResetAndNoAgreementNote) {
    struct Case {
        const char* typeName;
        bool supportQRCode, resetButton, agreementNote;
    };
    // The first two rows support QR codes, so their hidden reset button must come from the type
    // name. The two "Google" rows differ in QR support alone: it decides about the reset button
    // and leaves the agreement note visible.
    for (const Case& c : {Case{"google_play", true, false, false}, Case{"base", true, false, false},
                          Case{"Google", true, true, true}, Case{"Google", false, false, true}}) {
        SCOPED_TRACE(c.typeName);
        Start({});
        client_->Config.TypeName = c.typeName;
        client_->Config.SupportQRCode = c.supportQRCode;
        RAZavoUI& dialog = Open();
        dialog.ShowRegister();
        EXPECT_EQ(dialog.goFindPasswordButton->ActiveSelf(), c.resetButton);
        EXPECT_EQ(dialog.goArgeementTip->ActiveSelf(), c.agreementNote);
    }
}

TEST_F(RAZavoUITest, RegistrationChecksInOrderAndAsksNothingOnAFault) {
    struct Case {
        const char *name, *password, *check, *tip;
    };
    // Each row repairs the fault reported by the row before and keeps later ones, which pins the
    // order: three empty fields, then the name's form, the password's form, and last the
    // repetition. The fourth row has a bad name, a bad password and a mismatch together, yet just
    // the name is reported.
    const Case cases[] = {
        {"", "", "", "UI_RAZAVOUI_DOLOGIN"},
        {"bad", "", "", "UI_RAZAVOUI_DOLOGIN_1"},
        {"bad", "abc-123", "", "UI_RAZAVOUI_DOREGISTER"},
        {"bad", "abc-123", "abc-124", "UI_RAZAVOUI_DOREGISTER_1"},
        {"player_1", "abc-123", "abc-124", "UI_RAZAVOUI_DOREGISTER_2"},
        {"player_1", "abc@123", "abc@124", "UI_RAZAVOUI_DOREGISTER_3"},
    };
    RAZavoUI& dialog = Open();
    dialog.ShowRegister();
    for (const Case& c : cases) {
        Type(dialog.inpRegisterUserName, c.name);
        Type(dialog.inpRegisterPassword, c.password);
        Type(dialog.inpRegisterCheck, c.check);
        dialog.DoRegister();
        EXPECT_EQ(ShownToast(), LocalizedUtil::T(c.tip)) << c.tip;
        EXPECT_EQ(Panel(dialog), "Register");
    }
    // Extra frames run before the check, so a form sent with a delay would be caught too.
    runner_->Frames(3);
    EXPECT_TRUE(service_.Forms().empty());
}

TEST_F(RAZavoUITest, ALoginWithACardClosesTheDialogAndReportsOnce) {
    // The id_card flag in this reply lets the login finish without the card panel; the visitor
    // test below leaves it out and lands there.
    service_.SetReply(kLogin, LoginReply(R"({"open_id":"o","token":"t","id_card":true})"));
    RAZavoUI& dialog = Open();
    Type(dialog.inpLoginUserName, "");
    dialog.DoLogin();
    EXPECT_EQ(ShownToast(), LocalizedUtil::T("UI_RAZAVOUI_DOLOGIN"));
    Type(dialog.inpLoginUserName, "player_1");
    Type(dialog.inpLoginPassword, "");
    dialog.DoLogin();
    EXPECT_EQ(ShownToast(), LocalizedUtil::T("UI_RAZAVOUI_DOLOGIN_1"));
    Type(dialog.inpLoginPassword, "abc@123");
    dialog.DoLogin();
    ASSERT_TRUE(StepUntil([&] { return !results_.got.empty(); }));
    // Two more frames give a second report the chance to arrive, which the size check then rules
    // out. The refused attempts above must not have reported anything either.
    runner_->Frames(2);
    ASSERT_EQ(results_.got.size(), 1u);
    ASSERT_NE(results_.got[0], nullptr);
    // The service's "open_id" reaches the opener under the key "openid".
    EXPECT_EQ((*results_.got[0])["openid"]->OptString(), "o");
    EXPECT_EQ(Dialog(), nullptr) << "closed itself";
    EXPECT_FALSE(UI::WaitTip::Ins()->Owner().ActiveSelf());
}

TEST_F(RAZavoUITest, ClosedByAnythingElseAfterALoginWithoutCardTheOpenerHearsNull) {
    service_.SetReply(kVisitor, LoginReply(R"({"username":"guest_1","password":"pw","token":"t"})"));
    RAZavoUI& dialog = Open();
    dialog.DoQuickLogin();
    ASSERT_TRUE(StepUntil([&] { return Panel(dialog) == "BindCard"; }));
    // The login has succeeded and its data is held by the dialog, but the opener is told nothing
    // while the card is outstanding.
    EXPECT_NE(dialog.LoginData(), nullptr);
    EXPECT_TRUE(results_.got.empty());
    // Closing from the menu abandons the card step, so the opener gets null although the service
    // accepted the visitor.
    menu_->Back(true);
    runner_->Frames(2);
    ASSERT_EQ(results_.got.size(), 1u);
    EXPECT_EQ(results_.got[0], nullptr);
    EXPECT_EQ(RAZavoLogin::Username(), "guest_1") << "the visitor account is stored";
}

TEST_F(RAZavoUITest, TheCardPanelChecksInOrderThenBindsAndCloses) {
    struct Case {
        const char *name, *number, *tip;
    };
    // The name is checked completely before the number: a one-character name is reported while the
    // number is still empty. The last number fails on its month, 13.
    const Case cases[] = {
        {"", "", "请输入姓名"},
        {"张", "", "您输入的姓名不正确"},
        {"张三", "", "请输入身份证号"},
        {"张三", "110105491331002", "您输入的身份证号不正确"},
    };
    RAZavoUI& dialog = Open(true);
    for (const Case& c : cases) {
        Type(dialog.inpCardName, c.name);
        Type(dialog.inpCardID, c.number);
        dialog.DoBindCard();
        EXPECT_EQ(ShownToast(), c.tip);
    }
    runner_->Frames(3);
    EXPECT_TRUE(service_.Forms().empty());

    // A code other than 0 is a refusal, and the service's own message becomes the toast.
    service_.SetReply(kBindCard, R"({"code":1,"msg":"号码不符"})");
    Type(dialog.inpCardID, "11010519491231002x");
    dialog.DoBindCard();
    ASSERT_TRUE(StepUntil([&] { return ShownToast() == "号码不符"; }));
    EXPECT_EQ(Panel(dialog), "BindCard");
    EXPECT_EQ(dialog.inpCardID->Content(), "11010519491231002x") << "a failed binding keeps the typed values";

    // Nothing is typed again here: the second try sends the values that the refused one left in
    // the fields.
    service_.SetReply(kBindCard, R"({"code":0})");
    dialog.DoBindCard();
    ASSERT_TRUE(StepUntil([&] { return ShownToast() == "实名注册成功"; }));
    runner_->Frames(2);
    EXPECT_EQ(Dialog(), nullptr);
    ASSERT_EQ(results_.got.size(), 1u);
    EXPECT_EQ(results_.got[0], nullptr) << "opened for the card alone, it reports no login";
}

TEST_F(RAZavoUITest, PasswordResetIsAQRCodeOnTVAndTheBrowserElsewhere) {
    RAZavoUI& dialog = Open();
    dialog.DoFindPassword();
    EXPECT_THAT(opened_, testing::ElementsAre(service_.BaseUrl() + "/ucenter/user/reset_password.html"));
    EXPECT_EQ(Panel(dialog), "Login");
    // The mode changes while the dialog is open, so DoFindPassword has to read it at the call and
    // not when the dialog was shown.
    client_->Config.TVMode = true;
    dialog.DoFindPassword();
    EXPECT_EQ(Panel(dialog), "FindPassword");
    ASSERT_NE(dialog.imgQRCode->GetTexture(), nullptr);
    // Still the one address from the first call: the TV path did not open the browser as well.
    EXPECT_EQ(opened_.size(), 1u);
    EXPECT_TRUE(testing_support::ShownQRCodes().empty()) << "the code shows in the panel itself";
}

}  // namespace
