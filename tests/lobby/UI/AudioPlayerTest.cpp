#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/io/TempDir.h"
#include "engine/platform/AudioAssets.h"
#include "lobby/UI/AudioManager.h"
#include "lobby/UI/AudioPlayer.h"

namespace {

class AudioPlayerTest : public testing::Test {
protected:
    AudioPlayerTest() { engine::platform::AudioAssets::Register(); }

    std::vector<std::string> Played() {
        std::vector<std::string> names;
        for (const auto& shot : player_->Source()->TakeOneShots()) names.push_back(shot.clip->Name());
        return names;
    }

    static engine::EngineOptions InTempDir(const testing_support::TempDir& dir) {
        engine::EngineOptions options;
        options.dataDir = dir.Path();
        return options;
    }

    testing_support::TempDir data_;
    engine::Engine engine_{InTempDir(data_)};
    UI::AudioPlayer* player_ = engine::SceneObject::Create("SfxPlayer")->AddComponent<UI::AudioPlayer>();
};

TEST_F(AudioPlayerTest, PlaysAClipOnceOverWhateverPlays) {
    player_->Play("Audio/get_diamond");
    player_->Play("Audio/get_diamond");
    EXPECT_EQ(Played(), (std::vector<std::string>{"get_diamond", "get_diamond"}));
    EXPECT_FALSE(player_->Source()->IsPlaying()) << "effects overlap as one-shots";
}

TEST_F(AudioPlayerTest, MissingClipOrSilentChannelPlaysNothing) {
    player_->Play("Audio/no_such_sound");
    EXPECT_TRUE(Played().empty());

    player_->Vol(0);
    EXPECT_EQ(player_->Source()->Volume(), 0);
    player_->Play("Audio/get_diamond");
    EXPECT_TRUE(Played().empty());

    player_->Vol(1);
    player_->Play("Audio/get_diamond");
    EXPECT_EQ(Played().size(), 1u);
}

TEST_F(AudioPlayerTest, KeepsTheSourceItsObjectAlreadyHas) {
    engine::SceneObject* object = engine::SceneObject::Create("MusicPlayer");
    auto* source = object->AddComponent<engine::gui::AudioSource>();
    auto* music = object->AddComponent<UI::AudioPlayer>();
    EXPECT_EQ(music->Source(), source);
    EXPECT_EQ(object->GetComponents<engine::gui::AudioSource>().size(), 1u);
}

}  // namespace
