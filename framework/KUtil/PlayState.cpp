/*
 * Works out a fixed row pattern at creation, then fires from it in Act. OnCreate splits the bullet
 * rate into bullets per row and rows per second; Act picks the centring offset for an odd or even
 * row, and FireRow does the timing and placing for both.
 */
#include "framework/KUtil/PlayState.h"

#include <cmath>

#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "framework/Messenger.h"

namespace KUtil {

std::function<void(const std::string&)> FsmSystem::PlayState::showTip;

void FsmSystem::PlayState::OnCreate() {
    _timer = 0;
    stateID = StateID::Play;
    // A rate of 50 gives 5 bullets per row and 10 rows per second; 25 gives 2 per row and 12.5
    // rows.
    int n = static_cast<int>(std::floor(bulletCountPerSecond / 10));
    cutBulletCountPerRow = n;
    odd = n % 2 != 0;
    // Four bullets give 1.5, so they sit at -1.5, -0.5, 0.5 and 1.5 spacings; five use 2 and put
    // one on the centre.
    offsetCountForEven = static_cast<float>(n) * 0.5f - 0.5f;
    offsetCountForOdd = std::floor(static_cast<float>(n) * 0.5f);
    // Without bullets in a row there are no rows to time.
    bulletWave = n > 0 ? bulletCountPerSecond / static_cast<float>(n) : 0;
}

void FsmSystem::PlayState::DoBeforeEntering() {
    engine::Log::Info("进到PlayState...");
    Messenger::AddListener(MessageId::DesPawnBullet, BulletOutSideCallback());
}

void FsmSystem::PlayState::DoBeforeLeaving() {
    FSMState::DoBeforeLeaving();
    Messenger::RemoveListener(MessageId::DesPawnBullet, BulletOutSideCallback());
}

void FsmSystem::PlayState::OnBulletOutSide(engine::SceneObject* bullet) { (void)bullet; }

int FsmSystem::PlayState::MaxBulletNum(int bulletNumPerSecond) const {
    (void)bulletNumPerSecond;
    return 0;
}

void FsmSystem::PlayState::Act() {
    if (odd) {
        FireBulletForOdd(bulletWave);
    } else {
        FireBulletForEvenNum(bulletWave);
    }
    if (engine::Input::KeyPressed(engine::KeyCode::W) && showTip) showTip("test Text....");
}

void FsmSystem::PlayState::FireBulletForOdd(float wave) { FireRow(wave, offsetCountForOdd); }

void FsmSystem::PlayState::FireBulletForEvenNum(float wave) { FireRow(wave, offsetCountForEven); }

void FsmSystem::PlayState::FireRow(float wave, float c) {
    if (!engine::Input::PointerHeld()) return;
    _timer += engine::Time::DeltaTime();
    // The wave test comes first because it guards the division.
    if (wave <= 0 || !(1 / wave < _timer)) return;
    engine::Vec3 origin = gunPort->GetTransform().Position();
    for (int i = 0; i < cutBulletCountPerRow; ++i) {
        engine::Vec3 position = origin;
        position.x += -(c - static_cast<float>(i)) * bulletOffset;
        if (placeBullet) placeBullet(position);
    }
    _timer = 0;
}

}  // namespace KUtil
