#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "support/FakeClockOptions.h"

namespace tween_test {

// A fresh engine stepped a quarter second per frame (exact in binary, so times add up exactly), with
// one scene object to animate and a log of callbacks.
class TweenTest : public testing::Test {
protected:
    std::vector<std::string> log_;  // outlives the engine and the callbacks it holds
    engine::Engine engine_{testing_support::FakeClockOptions()};
    engine::HeadlessRunner frames_{engine_, 0.25f};
    engine::SceneObject* object_ = engine::SceneObject::Create("object");

    std::function<void()> Record(std::string event) {
        return [this, event = std::move(event)] { log_.push_back(event); };
    }
    float X() const { return object_->GetTransform().LocalPosition().x; }
    // A linear move of the object's local x from where it is to x over the given seconds.
    engine::Tween MoveX(float x, float seconds) {
        return engine::Tweens::MoveLocal(*object_, {x, 0, 0}, seconds).SetEase(engine::Ease::Linear);
    }
    // The local x after each of the given number of frames.
    std::vector<float> XOverFrames(int count) {
        std::vector<float> xs;
        for (int i = 0; i < count; ++i) {
            frames_.Frames(1);
            xs.push_back(X());
        }
        return xs;
    }
};

}  // namespace tween_test
