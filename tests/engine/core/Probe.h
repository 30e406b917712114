#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Engine.h"
#include "engine/core/HeadlessRunner.h"
#include "support/FakeClockOptions.h"

namespace engine_test {

using HookLog = std::vector<std::string>;

// Records every hook it receives as "<object>:<hook>"; an action per hook lets a test change the
// world from inside that hook.
class Probe : public engine::Behaviour {
public:
    using Actions = std::map<std::string, std::function<void(Probe&)>>;
    explicit Probe(HookLog& log, Actions actions = {}) : log_(log), actions_(std::move(actions)) {}

    void OnCreate() override { Record("create"); }
    void OnEnabled() override { Record("enabled"); }
    void OnStart() override { Record("start"); }
    void OnUpdate() override { Record("update"); }
    void OnAfterUpdate() override { Record("afterUpdate"); }
    void OnDisabled() override { Record("disabled"); }
    void OnDestroyed() override { Record("destroyed"); }
    void OnApplicationPause(bool paused) override { Record(paused ? "pause" : "resume"); }
    void OnQuit() override { Record("quit"); }

private:
    void Record(const std::string& hook) {
        log_.push_back(Name() + ":" + hook);
        auto action = actions_.find(hook);
        if (action != actions_.end()) action->second(*this);
    }

    HookLog& log_;
    Actions actions_;
};

// A fresh engine with a fake clock, stepped a quarter second per frame.
class EngineTest : public testing::Test {
protected:
    HookLog log_;  // outlives the engine, whose teardown still records
    engine::Engine engine_{testing_support::FakeClockOptions()};
    engine::HeadlessRunner runner_{engine_, 0.25f};

    // Entries of the log that belong to one object.
    HookLog Of(const std::string& name) const {
        HookLog entries;
        for (const std::string& entry : log_)
            if (entry.rfind(name + ":", 0) == 0) entries.push_back(entry);
        return entries;
    }
};

}  // namespace engine_test
