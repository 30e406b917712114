/*
 * Drives the lobby's main screen from saved progress. OnUIShow advances the tutorial step from the
 * levels won, and OnStart opens restaurant buttons by star total, puts the map back where it was
 * left and starts two delayed jobs. The first, after 0.1 seconds, runs the guidance step; the
 * second, after one second, corrects the music volume and then offers the next level. OnDestroyed
 * stores the map position that the next OnStart reads. GlobalData is looked up and tested in each
 * method that uses it, so a board without it shows no coins and offers nothing.
 */
#include "lobby/UI/MainBoard.h"

#include <charconv>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/StaticReset.h"
#include "engine/io/PrefStore.h"
#include "framework/KTool/Timer.h"
#include "lobby/LobbySceneManager.h"
#include "lobby/LobbyUIMod.h"
#include "lobby/Tutorial.h"
#include "lobby/UI/AchievementDialog.h"
#include "lobby/UI/AudioManager.h"
#include "lobby/UI/DailyBonusDialog.h"
#include "lobby/UI/HallOneShopBoard.h"
#include "lobby/UI/LevelChoiceDialog.h"
#include "lobby/UI/PiggyBankDialog.h"
#include "lobby/UI/SettingDialog.h"
#include "lobby/UI/ShopDialog.h"
#include "progress/GlobalData.h"

namespace UI {

namespace {

constexpr const char* kScrollKey = "scrollRectPos";
constexpr const char* kCheckMusicKey = "checkMusic";
// Both delays are in seconds and count from OnStart, so the guidance check comes before the music
// check and the level offer that follows it.
constexpr float kGuidanceDelay = 0.1f;
constexpr float kMusicCheckDelay = 1;
// Level keys below this get no offer from ShowNextLevelPrepare; that also covers the 0 that
// CalcNextLevelKey returns when it finds nothing.
constexpr int kFirstOfferedKey = 104;

// The group is a static shared pointer, so without this reset it would keep its UIGroup alive
// beyond the board itself.
engine::StaticReset resetGroup{[] { MainBoard::MainStaicGroup.reset(); }};

// Invariant number text, so the stored position reads the same under every locale.
std::string Number(float value) {
    // The shortest form of a float fits well within 32 characters. to_chars writes no terminating
    // zero, so the string is built from the range up to end.
    char buffer[32];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return error == std::errc() ? std::string(buffer, end) : "0";
}

// "[x,y,z]" as ScrollRectPos writes it; nothing for any other text.
std::optional<engine::Vec3> ParseVector(const std::string& text) {
    // The length test comes first because front and back need a non-empty string, and a lone
    // bracket cannot be both ends.
    if (text.size() < 2 || text.front() != '[' || text.back() != ']') return std::nullopt;
    float values[3];
    const char* at = text.data() + 1;
    const char* end = text.data() + text.size() - 1;
    // Each number must start exactly where the last separator ended, as from_chars skips no
    // spaces: "[1,-2.5,0]" gives 1, -2.5 and 0, while "[1, 2,3]" is refused.
    for (int i = 0; i < 3; ++i) {
        auto [next, error] = std::from_chars(at, end, values[i]);
        if (error != std::errc()) return std::nullopt;
        at = next;
        if (i < 2) {
            if (at == end || *at != ',') return std::nullopt;
            ++at;
        }
    }
    // Anything left before the closing bracket, such as a fourth number, makes the whole text
    // invalid.
    if (at != end) return std::nullopt;
    return engine::Vec3{values[0], values[1], values[2]};
}

// A button missing from the template is logged under its field name and skipped, so the remaining
// buttons still get their handlers.
void Bind(const engine::Handle<engine::gui::Button>& button, const char* field, std::function<void()> handler,
          const engine::Object* owner) {
    if (engine::gui::Button* target = button.Get()) {
        target->Clicked().Add(std::move(handler), owner);
        return;
    }
    engine::Log::Error(std::string("MainBoard: the template has no button ") + field);
}

}  // namespace

// The strings are the names under which the visitor sees the members. UnlockPro_ and ScrollRect_
// differ from theirs, so renaming a member must not change its string.
void MainBoard::Fields(ZOdirid::Data::Json::FieldVisitor& v) {
    v.Field("CoinsText", &MainBoard::CoinsText);
    v.Field("ResShop1", &MainBoard::ResShop1);
    v.Field("ResShop2", &MainBoard::ResShop2);
    v.Field("ResShop3", &MainBoard::ResShop3);
    v.Field("ResShop4", &MainBoard::ResShop4);
    v.Field("Level2Btn", &MainBoard::Level2Btn);
    v.Field("Level3Btn", &MainBoard::Level3Btn);
    v.Field("StaminaBtn", &MainBoard::StaminaBtn);
    v.Field("UnlockPro", &MainBoard::UnlockPro_);
    v.Field("_ScrollRect", &MainBoard::ScrollRect_);
    v.Field("tutorial_stepPos_6", &MainBoard::tutorial_stepPos_6);
    v.Field("tutorial_stepPos_7", &MainBoard::tutorial_stepPos_7);
    v.Field("ShopBtn", &MainBoard::ShopBtn);
    v.Field("PiggyBankBtn", &MainBoard::PiggyBankBtn);
    v.Field("AchievementBtn", &MainBoard::AchievementBtn);
    v.Field("LoginRewardBtn", &MainBoard::LoginRewardBtn);
    v.Field("SettingBtn", &MainBoard::SettingBtn);
}

void MainBoard::Show() {
    engine::StaticReset::Register([] { _ins.Reset(); });
    if (LobbyUIMod* lobby = LobbyUIMod::Ins().Get())
        MainStaicGroup = lobby->Cover(std::vector<std::string>{"UI/MainBoard"}, false, {});
}

void MainBoard::OnCreate() { BindButtons(); }

void MainBoard::BindButtons() {
    Bind(ShopBtn, "ShopBtn", [this] { OnShopClick(); }, this);
    Bind(PiggyBankBtn, "PiggyBankBtn", [this] { OnPiggyBankClick(); }, this);
    Bind(AchievementBtn, "AchievementBtn", [this] { OnAchievementClick(); }, this);
    Bind(LoginRewardBtn, "LoginRewardBtn", [this] { LoginRewardClick(); }, this);
    Bind(SettingBtn, "SettingBtn", [this] { OnSettingClik(); }, this);
    const engine::Handle<engine::gui::Button>* shops[] = {&ResShop1, &ResShop2, &ResShop3, &ResShop4};
    // The hall number is captured by value, since the click comes long after the loop has ended;
    // hall 1 belongs to ResShop1 at index 0.
    for (int hall = 1; hall <= 4; ++hall)
        Bind(*shops[hall - 1], "ResShop", [this, hall] { OnChooseShopClick(hall); }, this);
}

void MainBoard::OnUIShow(const VUI::UIArgs&) {
    _ins = this;
    if (GlobalData* data = GlobalData::Ins().Get()) {
        const Dictionary<int> stars = data->LevelCellInfoDict();
        auto won = [&stars](int key) {
            const int* value = stars.Find(key);
            return value && *value > 0;
        };
        // The order matters when both levels are won: step 3 is written after step 2.
        // StartCheckGuidance later reads the step from GlobalData.
        if (won(101)) data->GuidanecPro(2);
        if (won(102)) data->GuidanecPro(3);
    }
    ShowCoins();
}

// The coin total may have changed while another screen covered the board, so it is read again.
void MainBoard::OnUIResume(bool) { ShowCoins(); }

void MainBoard::ShowCoins() {
    const GlobalData* data = GlobalData::Ins().Get();
    if (engine::gui::Text* text = CoinsText.Get(); text && data) text->SetContent(std::to_string(data->CoinsNum()));
}

// The first restaurant is open whatever the star total; the others compare it with kHallStars.
// With 60 stars, restaurants 2 and 3 are interactable and 4, which needs 120, is not.
void MainBoard::OnStart() {
    GlobalData* data = GlobalData::Ins().Get();
    cutOwnStarNum = data ? data->GetCutOwnStarNum() : 0;
    if (engine::gui::Button* first = ResShop1.Get()) first->SetInteractable(true);
    const engine::Handle<engine::gui::Button>* locked[] = {&ResShop2, &ResShop3, &ResShop4};
    for (int i = 0; i < 3; ++i)
        if (engine::gui::Button* shop = locked[i]->Get()) shop->SetInteractable(cutOwnStarNum >= kHallStars[i]);
    ShowCoins();
    if (engine::gui::ScrollView* map = ScrollRect_.Get(); map && map->Content())
        map->Content()->Owner().GetTransform().SetLocalPosition(ScrollRectPos());
    // The callback holds a handle instead of the bare pointer, so a board destroyed during the
    // delay is simply skipped.
    KTool::Timer::WaitToDo(this, kGuidanceDelay, [self = engine::Handle<MainBoard>(this)] {
        if (MainBoard* board = self.Get()) board->StartCheckGuidance();
    });
    if (data) data->ControlLevelUnlock();
    CheckMusic();
}

void MainBoard::OnDestroyed() {
    if (engine::gui::ScrollView* map = ScrollRect_.Get(); map && map->Content())
        ScrollRectPos(map->Content()->Owner().GetTransform().LocalPosition());
    // A newer board may have made itself the current one in OnUIShow; only the board still
    // registered clears the handle.
    if (_ins.Get() == this) _ins.Reset();
}

// The laid-out position is read first because it is the answer both when nothing is stored and
// when the stored text cannot be parsed.
engine::Vec3 MainBoard::ScrollRectPos() const {
    engine::gui::ScrollView* map = ScrollRect_.Get();
    const engine::Vec3 current = map && map->Content() ? map->Content()->Owner().GetTransform().LocalPosition() : engine::Vec3{};
    engine::io::PrefStore& store = engine::io::PrefStore::Current();
    if (!store.HasKey(kScrollKey)) return current;
    const std::string text = store.GetString(kScrollKey);
    if (std::optional<engine::Vec3> stored = ParseVector(text)) return *stored;
    engine::Log::Warning("MainBoard: the stored map position \"" + text + "\" cannot be read; the map opens where it is laid out");
    return current;
}

void MainBoard::ScrollRectPos(engine::Vec3 position) {
    engine::io::PrefStore::Current().SetString(
        kScrollKey, "[" + Number(position.x) + "," + Number(position.y) + "," + Number(position.z) + "]");
}

void MainBoard::StartCheckGuidance() {
    if (const GlobalData* data = GlobalData::Ins().Get()) Guidance(data->GuidanecPro());
}

// Step 1 leaves the lobby for the first level, and steps 2 and 3 show the tutorial overlay and run
// its lobby or shop routine. Other steps, or a finished guidance, do nothing.
void MainBoard::Guidance(int guidanceIndex) {
    const GlobalData* data = GlobalData::Ins().Get();
    if (!data || data->IsFinishGuidance()) return;
    if (guidanceIndex == 1) {
        // The level and the guidance flag are static, so they outlive this scene; both are set
        // before the load is requested.
        GlobalData::CurrentLevel = 10101;
        GlobalData::IsRunningGuidance = true;
        engine::SceneManager::LoadScene("Restaurant");
        return;
    }
    if (guidanceIndex != 2 && guidanceIndex != 3) return;
    LobbySceneManager* manager = LobbySceneManager::Ins().Get();
    if (!manager) return;
    if (engine::SceneObject* overlay = manager->Tutorial.Get()) overlay->SetActive(true);
    if (::Tutorial* tutorial = manager->Tutorial_.Get())
        tutorial->StartRoutine(guidanceIndex == 2 ? tutorial->StartGuidanceInLobby() : tutorial->StartGuidanceShop());
}

void MainBoard::CheckMusic() { StartRoutine(CheckMusicLater()); }

// Raises the music to full volume if it is at any other level and the key is absent. The key is
// written only when the volume was raised, so while it exists a player's later choice is left
// alone. Only its presence is tested, not its text. The level offer follows in every case.
engine::Routine MainBoard::CheckMusicLater() {
    co_await engine::WaitSeconds(kMusicCheckDelay);
    engine::io::PrefStore& store = engine::io::PrefStore::Current();
    const AudioManager* audio = AudioManager::Ins().Get();
    AudioPlayer* music = audio ? audio->MusicPlayer.Get() : nullptr;
    if (music && !store.HasKey(kCheckMusicKey) && music->Vol() != 1) {
        music->Vol(1);
        store.SetString(kCheckMusicKey, kCheckMusicKey);
    }
    ShowNextLevelPrepare();
}

// Looks for the lowest star count first, from 0 to 3, and returns the first key that has it in the
// dictionary's own order. With 101 at 3 stars, 102 at 1 and 103 at 0 the result is 103; without
// the 103 entry it is 102.
int MainBoard::CalcNextLevelKey() const {
    GlobalData* data = GlobalData::Ins().Get();
    if (!data) return 0;
    const Dictionary<int> stars = data->LevelCellInfoDict();
    for (int count = 0; count <= 3; ++count)
        for (const auto& [key, value] : stars)
            if (value == count) return key;
    return 0;
}

void MainBoard::ShowNextLevelPrepare() {
    const int key = CalcNextLevelKey();
    GlobalData* data = GlobalData::Ins().Get();
    // IsOpenNextLevel stays set when any of these tests fails, and is cleared only after the
    // dialog has been requested, so one request gives one offer.
    if (key < kFirstOfferedKey || !data || !GlobalData::IsOpenNextLevel) return;
    const int stars = data->LevelCellInfoDict().At(key);
    const int ordinal = data->LevelIndexDict().At(key);
    // The key splits into hundreds and remainder, so 104 becomes 1 and 4. The third argument is
    // one above the stars already earned: 1 for an unwon level, 4 for one with three stars.
    LevelChoiceDialog::Show(key / 100, key % 100, stars + 1, ordinal);
    GlobalData::IsOpenNextLevel = false;
}

void MainBoard::OnShopClick() { ShopDialog::Show(); }
void MainBoard::OnPiggyBankClick() { PiggyBankDialog::Show(); }
void MainBoard::OnAchievementClick() { AchievementDialog::Show(); }
void MainBoard::LoginRewardClick() { DailyBonusDialog::Show(); }
void MainBoard::OnSettingClik() { SettingDialog::Show(); }
void MainBoard::OnChooseShopClick(int hallIndex) { HallOneShopBoard::Show(hallIndex); }

// Changes only the buttons; cutOwnStarNum keeps its value, and a board started later judges
// restaurants 2 to 4 by stars again.
void MainBoard::OpenAllResShop() {
    for (const auto* shop : {&ResShop1, &ResShop2, &ResShop3, &ResShop4})
        if (engine::gui::Button* button = shop->Get()) button->SetInteractable(true);
}

}  // namespace UI
