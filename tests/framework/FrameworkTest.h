#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/HeadlessRunner.h"

namespace framework_test {

using EventLog = std::vector<std::string>;

inline engine::EngineOptions TestOptions() {
    engine::EngineOptions options;
    options.clock = std::make_unique<engine::FakeClock>();
    return options;
}

// A fresh engine with a fake clock, stepped a quarter second per frame.
class FrameworkTest : public testing::Test {
protected:
    EventLog log_;  // outlives the engine, whose teardown may still record
    engine::Engine engine_{TestOptions()};
    engine::HeadlessRunner runner_{engine_, 0.25f};
};

}  // namespace framework_test
