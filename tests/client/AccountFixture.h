#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "client/GameClient/Client.h"
#include "client/ModMenu.h"
#include "client/UI/QRCodeDialog.h"
#include "client/UI/RAZavoUI.h"
#include "engine/core/Engine.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/CanvasGroup.h"
#include "engine/io/Browser.h"
#include "engine/io/HttpTransport.h"
#include "engine/render/ImageAssets.h"
#include "lobby/UI/WaitTip.h"
#include "support/FakeAccountService.h"
#include "support/FakeClockOptions.h"
#include "support/LogCapture.h"
#include "support/ScriptedHost.h"
#include "support/StackScreens.h"
#include "support/Toasts.h"

namespace testing_support {

// A fresh engine on a fake clock with the client's screen stack, the tip stack, the busy overlay and a
// client (not yet started) whose account service is a fake one; the browser only records.
class AccountFixture : public ::testing::Test {
protected:
    using JObjectPtr = ZOdirid::Data::Json::JObjectPtr;

    static constexpr const char* kLogin = "/ucenter/user/login_with_username";
    static constexpr const char* kVisitor = "/ucenter/user/login_with_visitor";
    static constexpr const char* kRegister = "/ucenter/user/register_with_username";
    static constexpr const char* kBindCard = "/ucenter/user/bind_card";

    AccountFixture() { Start({}); }
    ~AccountFixture() override { engine::io::Browser::SetOpener(nullptr); }

    // Settings beyond the fake service's address, which they may replace.
    void Start(const std::vector<std::pair<std::string, std::string>>& settings) {
        runner_.reset();
        engine_.reset();
        engine::EngineOptions options = FakeClockOptions();
        options.settings.Set("allowLoopbackHttp", "true");
        options.settings.Set("accountServiceUrl", service_.BaseUrl());
        options.settings.Set("accountPagesUrl", "https://pages.example");
        for (const auto& [key, value] : settings) options.settings.Set(key, value);
        engine_ = std::make_unique<engine::Engine>(std::move(options));
        engine::io::HttpTransport::Install(*engine_);
        runner_ = std::make_unique<engine::HeadlessRunner>(*engine_, 0.25f);
        auto host = std::make_unique<ScriptedHost>();
        host_ = host.get();
        engine::platform::Host::Set(std::move(host));
        MakeTipStack();
        engine::render::ImageAssets::Register();
        engine::SceneObject* menu = engine::SceneObject::Create("ModMenu");
        menu_ = menu->AddComponent<UI::ModMenu>();
        engine::SceneObject* wait = engine::SceneObject::Create("WaitTip");
        auto* group = wait->AddComponent<engine::gui::CanvasGroup>();
        wait->AddComponent<UI::WaitTip>()->CanvasGroup = group;
        client_ = &GameClient::Client::Create();
        opened_.clear();
        engine::io::Browser::SetOpener([this](const std::string& url) {
            opened_.push_back(url);
            return browserWorks_;
        });
    }

    // Steps frames of no time, giving the network a moment between them, until the condition holds;
    // false when a few real seconds pass first. No game time passes, so a loaded machine's slow reply
    // never meets the requests' time-out.
    bool StepUntil(const std::function<bool()>& condition) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        engine::HeadlessRunner frames(*engine_, 0.0f);
        while (!condition()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            frames.Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }

    // A login callback that keeps what it was given.
    struct Results {
        std::vector<JObjectPtr> got;
        std::function<void(const JObjectPtr&)> Callback() {
            return [this](const JObjectPtr& result) { got.push_back(result); };
        }
    };

    // The screen of that class on top of the client's stack, or null.
    template <class Screen>
    Screen* TopScreen() const {
        engine::SceneObject* top = testing_support::TopScreen(*menu_);
        return top ? top->GetComponent<Screen>() : nullptr;
    }
    // The account dialog on top of the client's stack, or null.
    UI::RAZavoUI* Dialog() const { return TopScreen<UI::RAZavoUI>(); }

    static std::string LoginReply(const std::string& data) {
        return R"({"code":0,"msg":"ok","data":)" + data + "}";
    }

    FakeAccountService service_;
    LogCapture log_;
    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<engine::HeadlessRunner> runner_;
    ScriptedHost* host_ = nullptr;
    engine::Handle<UI::ModMenu> menu_;
    GameClient::Client* client_ = nullptr;
    std::vector<std::string> opened_;
    bool browserWorks_ = true;
};

}  // namespace testing_support
