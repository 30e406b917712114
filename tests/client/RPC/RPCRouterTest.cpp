/*
 * Checks how actions named "Module.Method" find their handlers and how a request turns an answer
 * into a response. Handlers come in singly, as functions, or together, through an object
 * registered under a module name. The request test needs no router or connection: it hangs a
 * callback on the request and reads the responses that arrive there, including their JSON form.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "client/RPC/RPCReq.h"
#include "client/RPC/RPCResp.h"
#include "client/RPC/RPCRouter.h"
#include "data/json/JObject.h"

namespace {

using ZOdirid::RPC::RPCReq;
using ZOdirid::RPC::RPCReqPtr;
using ZOdirid::RPC::RPCResp;
using ZOdirid::RPC::RPCRouter;

// A module whose marked methods note their calls.
class Shop {
public:
    void Buy(const RPCReqPtr&) { calls.push_back("Buy"); }
    void Sell(const RPCReqPtr&) { calls.push_back("Sell"); }
    // Registering a Shop under a module name makes these entries reachable, here as "Shop.Buy" and
    // "Shop.Sell".
    static auto RPCMethods() { return std::array{FK_RPC_INVOKE(Shop, Buy), FK_RPC_INVOKE(Shop, Sell)}; }
    std::vector<std::string> calls;
};

TEST(RPCRouter, FindsHandlersByModuleAndMethod) {
    RPCRouter router;
    std::vector<std::string> calls;
    router.Register("Chat.Say", [&](const RPCReqPtr&) { calls.push_back("Say"); });
    // The joined and the split form address the same entry, so this handler takes the place of the
    // first and "Say" is never noted.
    router.Register("Chat", "Say", [&](const RPCReqPtr&) { calls.push_back("Say again"); });  // replaces
    auto shop = std::make_shared<Shop>();
    router.Register("Shop", shop);

    router.Get("Chat.Say")(nullptr);
    router.Get("Shop.Buy")(nullptr);
    router.Get("Shop.Sell")(nullptr);
    EXPECT_EQ(calls, std::vector<std::string>{"Say again"});
    EXPECT_EQ(shop->calls, (std::vector<std::string>{"Buy", "Sell"}));

    // Looking up a malformed or unknown action gives an empty function and does not throw, unlike
    // Register, so callers must test the result before calling it.
    for (const char* action : {"Chat", "Chat.Say.Loud", "Shop.Steal", "Bank.Buy", ""}) EXPECT_FALSE(router.Get(action)) << action;
    // Removal goes from narrow to wide: one method leaves its neighbour in place, then the module
    // goes, then everything.
    router.Remove("Shop", "Buy");
    EXPECT_FALSE(router.Get("Shop.Buy"));
    EXPECT_TRUE(router.Get("Shop.Sell"));
    router.Remove("Shop");
    EXPECT_FALSE(router.Get("Shop.Sell"));
    router.RemoveAll();
    EXPECT_FALSE(router.Get("Chat.Say"));
}

TEST(RPCRouter, RefusesAnActionThatIsNotModuleDotMethod) {
    RPCRouter router;
    for (const char* action : {"Chat", "Chat.Say.Loud", ""}) {
        try {
            router.Register(action, [](const RPCReqPtr&) {});
            ADD_FAILURE() << action;
        } catch (const std::invalid_argument& e) {
            EXPECT_STREQ(e.what(), "RPC action should be Module.Method");
        }
    }
}

TEST(RPCReq, AnswersGoToItsCallbackAndAPushTakesNone) {
    auto req = std::make_shared<RPCReq>();
    req->ID = 3;
    std::vector<RPCResp> answers;
    // OnResp is still unset, so the answer is dropped quietly. The count of two below proves that
    // it is not kept for later either.
    req->RetSuccess(nullptr);  // a push: nothing happens
    req->OnResp = [&](const RPCResp& resp) { answers.push_back(resp); };
    req->RetSuccess(ZOdirid::Data::Json::JToken::Create(5));
    // A second answer to the same request is passed on too; the request itself does not limit how
    // often it answers.
    req->RetError("no", nullptr);
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[0].Req, req);
    EXPECT_TRUE(answers[0].Success());
    EXPECT_EQ(answers[0].ToJson()->ToString(), R"({"T":"Resp","ID":3,"P":5})");
    EXPECT_FALSE(answers[1].Success());
    // The error text travels as "E", and with null data the "P" field is left out.
    EXPECT_EQ(answers[1].ToJson()->ToString(), R"({"T":"Resp","ID":3,"E":"no"})");
}

}  // namespace
