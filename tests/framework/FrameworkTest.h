#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/HeadlessRunner.h"
#include "support/FakeClockOptions.h"

namespace framework_test {

using EventLog = std::vector<std::string>;

// A fresh engine with a fake clock, stepped a quarter second per frame.
class FrameworkTest : public testing::Test {
protected:
    EventLog log_;  // outlives the engine, whose teardown may still record
    engine::Engine engine_{testing_support::FakeClockOptions()};
    engine::HeadlessRunner runner_{engine_, 0.25f};
};

}  // namespace framework_test
