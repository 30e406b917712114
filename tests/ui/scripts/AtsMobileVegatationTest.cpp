/*
 * Checks the two wind colours that the vegetation component publishes as global shader values.
 * Each is the Wind vector with x, y and z multiplied by the sine of real time times a frequency,
 * while w passes through as alpha.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "ui/scripts/ScriptTest.h"
#include "engine/core/Time.h"
#include "engine/gui/Shader.h"
#include "ui/scripts/AtsMobileVegatation.h"

namespace {

using engine::gui::Color;
using engine::gui::Shader;

void ExpectColor(Color actual, Color expected) {
    EXPECT_NEAR(actual.r, expected.r, 1e-5f);
    EXPECT_NEAR(actual.g, expected.g, 1e-5f);
    EXPECT_NEAR(actual.b, expected.b, 1e-5f);
    EXPECT_NEAR(actual.a, expected.a, 1e-5f);
}

class AtsMobileVegatationTest : public ui_test::ScriptTest {};

TEST_F(AtsMobileVegatationTest, AtStartUpTheWindIsStillWithHalfAlpha) {
    object_->AddComponent<Game::AtsMobileVegatation>();
    // A step of zero length leaves the time at 0, so the sine is 0 and only the default alpha
    // remains.
    engine_.Step(0);
    ExpectColor(Shader::GlobalColor("_Wind"), {0, 0, 0, 0.5f});
    ExpectColor(Shader::GlobalColor("_GrassWind"), {0, 0, 0, 0.5f});
}

TEST_F(AtsMobileVegatationTest, WindSwingsWithRealTimeAtEachFrequency) {
    auto* vegetation = object_->AddComponent<Game::AtsMobileVegatation>();
    vegetation->Wind = {1, 0.5f, -2, 0.25f};
    vegetation->WindFrequency = 2;
    engine::Time::SetTimeScale(0);  // real time, not game time
    runner_.Seconds(1);
    const float wind = std::sin(2.0f);
    // GrassWindFrequency is left at its default, which this expects to be 1.5.
    const float grass = std::sin(1.5f);
    ExpectColor(Shader::GlobalColor("_Wind"), {wind, 0.5f * wind, -2 * wind, 0.25f});
    ExpectColor(Shader::GlobalColor("_GrassWind"), {grass, 0.5f * grass, -2 * grass, 0.25f});
}

}  // namespace
