#pragma once

#include <gtest/gtest.h>

#include "app/GameComponents.h"
#include "data/localization/ModLocalization.h"
#include "engine/core/Engine.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/core/SceneObject.h"
#include "engine/io/TempDir.h"
#include "engine/render/ImageAssets.h"
#include "lobby/LobbyUIMod.h"
#include "support/FakeClockOptions.h"
#include "support/Toasts.h"

namespace lobby_test {

// A fresh engine on a fresh data folder with a fake clock stepped a tenth of a second per frame, the game's component
// types and pictures, the texts (loaded in the first frame), the tip stack and a lobby screen stack.
class LobbyTest : public testing::Test {
protected:
    LobbyTest() {
        fourkitchens::RegisterGameComponents();
        engine::render::ImageAssets::Register();
        testing_support::MakeTipStack();
        engine::SceneObject::Create("ModLocalization")->AddComponent<ModLocalization>();
        lobby_ = engine::SceneObject::Create("LobbyUIMod")->AddComponent<LobbyUIMod>();
        runner_.Frames(1);
    }

    static engine::EngineOptions Options(const engine::io::TempDir& data) {
        engine::EngineOptions options = testing_support::FakeClockOptions();
        options.dataDir = data.Path();
        return options;
    }

    engine::io::TempDir data_;
    engine::Engine engine_{Options(data_)};
    engine::HeadlessRunner runner_{engine_, 0.1f};
    LobbyUIMod* lobby_ = nullptr;
};

}  // namespace lobby_test
