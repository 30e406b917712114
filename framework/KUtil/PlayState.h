#pragma once

#include <functional>
#include <string>

#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Vec.h"
#include "framework/Callback.h"
#include "framework/KUtil/FSMState.h"

namespace KUtil {

// The demo's shooter: while the pointer is held it fires rows of bullets centred on the gun port,
// bulletCountPerSecond / 10 bullets per row (rounded down), bulletOffset apart.
class FsmSystem::PlayState : public FSMState {
public:
    // Shows the test toast; the game points it at its tip screen, which lives above this folder.
    static std::function<void(const std::string&)> showTip;

    // Set before the object becomes active: the row pattern is worked out at creation.
    engine::Handle<engine::SceneObject> gunPort;
    float bulletOffset = 0;
    float bulletCountPerSecond = 0;
    // Where each bullet of a row goes; the game supplies its bullets. Unset places nothing.
    std::function<void(engine::Vec3 position)> placeBullet;

    void DoBeforeEntering() override;
    void DoBeforeLeaving() override;
    void Act() override;
    int MaxBulletNum(int bulletNumPerSecond) const;

    int BulletsPerRow() const { return cutBulletCountPerRow; }
    // Rows per second; 0 when a row holds no bullet.
    float BulletWave() const { return bulletWave; }

protected:
    void OnCreate() override;

private:
    void OnBulletOutSide(engine::SceneObject* bullet);
    Callback<engine::SceneObject*> BulletOutSideCallback() { return {this, &PlayState::OnBulletOutSide}; }
    void FireBulletForOdd(float wave);
    void FireBulletForEvenNum(float wave);
    // Places a row when the pointer has been held longer than one wave; c centres the row.
    void FireRow(float wave, float c);

    int cutBulletCountPerRow = 0;
    float _timer = 0;
    bool odd = false;
    float offsetCountForOdd = 0;
    float offsetCountForEven = 0;
    float bulletWave = 0;
};

}  // namespace KUtil
