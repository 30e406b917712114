#pragma once

#include <string_view>

#include "engine/core/SceneObject.h"
#include "engine/render/ImageAssets.h"
#include "lobby/LobbyUIMod.h"
#include "lobby/RedPointController.h"
#include "progress/PlayerFixture.h"
#include "progress/UI/TimeUtil.h"
#include "support/Toasts.h"

namespace progress_test {

constexpr std::int64_t kDay = 86400;

// The player state on a fresh store with the clock at kNow and the lobby's screen stack; modules are
// made fresh with Make, so a second Make after moving the clock is the next start of the game.
class ModulesFixture : public PlayerFixture {
protected:
    ModulesFixture() {
        testing_support::MakeTipStack();
        engine::render::ImageAssets::Register();
        lobby_ = engine::SceneObject::Create("LobbyUIMod")->AddComponent<LobbyUIMod>();
    }

    // How many screens of that name the lobby's stack holds.
    int Shown(std::string_view screen) const {
        int count = 0;
        for (const auto& page : lobby_->Pages)
            for (const auto& group : page.Groups)
                for (const auto& item : group->Items) count += item.Instance && item.Instance->Name() == screen;
        return count;
    }

    template <class T>
    T& Make() {
        if (T* old = T::Ins().Get()) old->Owner().Destroy();
        engine_->Step(0.0f);
        T* mod = engine::SceneObject::Create("Mod")->template AddComponent<T>();
        mod->Load();
        return *mod;
    }
    // The lobby is loaded: its red-dot controller exists, with its achievement dot.
    RedPointController& Lobby() {
        engine::SceneObject* lobby = engine::SceneObject::Create("Lobby");
        lobby->SetActive(false);
        auto* dots = lobby->AddComponent<RedPointController>();
        dots->AchievementPoint = engine::SceneObject::Create("AchievementPoint", lobby);
        lobby->SetActive(true);
        return *dots;
    }
    static bool AchievementDot(const RedPointController& dots) { return dots.AchievementPoint->ActiveSelf(); }

    void NextDays(int days) { clock_->Advance(static_cast<double>(days * kDay)); }
    std::int64_t Today() const { return UI::TimeUtil::TodayStamp(); }

    LobbyUIMod* lobby_ = nullptr;
};

}  // namespace progress_test
