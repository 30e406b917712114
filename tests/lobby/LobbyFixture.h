#pragma once

#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "kitchen/KitchenFixture.h"
#include "kitchen/ShownDialogs.h"
#include "lobby/LevelCellManager.h"
#include "lobby/LobbyUIMod.h"
#include "lobby/UI/LevelChoiceDialog.h"
#include "lobby/UI/MainBoard.h"
#include "progress/GlobalData.h"
#include "support/ScriptedHost.h"

namespace lobby_test {

// The booted game in the lobby, with the tutorial finished unless a test says otherwise.
class LobbyFixture : public kitchen_test::KitchenFixture {
protected:
    // Boots, lets `before` change the player's state, then loads the lobby afresh and runs a second.
    // The star map starts as a new player's each time.
    void EnterLobby(const std::function<void(GlobalData&)>& before = {}) {
        if (!inGame_) Boot();
        inGame_ = true;
        GlobalData& player = *GlobalData::Ins();
        player.IsFinishGuidance(true);
        Dictionary<int> fresh;
        for (int key : LevelCellManager::MapKeys()) fresh.Add(key, key == 101 ? 0 : -1);
        player.LevelCellInfoDict(fresh);
        ShownDialogs::Clear();
        if (before) before(player);
        ReloadLobby();
    }
    void ReloadLobby() {
        engine::SceneManager::LoadScene("Lobby");
        runner_.Seconds(1.2);
    }

    static UI::MainBoard& Board() { return *UI::MainBoard::Ins(); }
    // Closes the day's sign-in, which opens a second after the start while a claim is due.
    void CloseSignIn() {
        if (!TopScreenIs("DailyBonusDialog")) return;
        LobbyUIMod::Ins()->Back(true);
        runner_.Frames(1);
    }
    // The path of an object from its root, as the tap driver finds it.
    static std::string PathOf(const engine::SceneObject& object) {
        std::string path = object.Name();
        for (const engine::SceneObject* up = object.Parent(); up; up = up->Parent()) path = up->Name() + "/" + path;
        return path;
    }
    static engine::SceneObject& Block(int key) {
        engine::SceneObject* content = Board().ScrollRect_->Content() ? &Board().ScrollRect_->Content()->Owner() : nullptr;
        for (engine::SceneObject* section : content->Children())
            if (engine::SceneObject* block = section->Find(std::to_string(key))) return *block;
        throw std::invalid_argument("no block " + std::to_string(key));
    }
    static void Stars(GlobalData& player, std::initializer_list<std::pair<int, int>> keys) {
        for (const auto& [key, stars] : keys) player.SetLevelIndex(key, stars);
    }
    // Gives every level of restaurant 1 and then 2 stars until the total is `total` (at most 3 a level).
    static void StarTotal(GlobalData& player, int total) {
        for (int key : LevelCellManager::MapKeys()) {
            const int stars = std::min(3, total);
            if (stars <= 0) break;
            player.SetLevelIndex(key, stars);
            total -= stars;
        }
    }
    std::vector<std::string> ShownNames() const {
        std::vector<std::string> names;
        for (const auto& shown : Dialogs()) names.push_back(shown.dialog + (shown.argument.empty() ? "" : " " + shown.argument));
        return names;
    }
    static engine::SceneObject* TopScreen() {
        const LobbyUIMod* lobby = LobbyUIMod::Ins().Get();
        if (!lobby || lobby->Pages.empty() || lobby->Pages.back().Groups.empty()) return nullptr;
        return lobby->Pages.back().Groups.back()->Items.back().Instance.Get();
    }
    static bool TopScreenIs(const std::string& name) {
        const engine::SceneObject* top = TopScreen();
        return top && top->Name() == name;
    }
    // The screen component on top of the lobby's stack, or null when another screen is on top.
    template <class Screen>
    static Screen* Top() {
        engine::SceneObject* top = TopScreen();
        return top ? top->GetComponent<Screen>() : nullptr;
    }

    // "restaurant,level,star,map number" of the level choice on top of the lobby's stack, or "".
    static std::string ShownChoice() {
        const UI::LevelChoiceDialog* choice = Top<UI::LevelChoiceDialog>();
        if (!choice) return "";
        return std::to_string(choice->hallIndex) + "," + std::to_string(choice->levelMainIndex) + "," +
               std::to_string(choice->levelSecondIndex) + "," + std::to_string(choice->levelNatureIndex);
    }
    void VideoReady(bool ready) const { host_.SetVideoReady(ready); }
    std::size_t VideoRequests() const { return host_.AdRequests("showVideoAds"); }
    std::string LastVideo() const { return host_.LastAdPlacement("showVideoAds"); }
    // Answers the last video request: it showed, then ended watched or not; the replies reach the
    // game two frames later.
    void VideoEnds(bool watched) {
        host_.StartAd("showVideoAds");
        host_.FinishAd("showVideoAds", watched);
        runner_.Frames(2);
    }

    testing_support::ScriptedHost& host_ = testing_support::ScriptedHost::Install();
    bool inGame_ = false;
};

}  // namespace lobby_test
