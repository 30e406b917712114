#include "progress/UI/UIStaticDate.h"

#include "progress/GlobalData.h"

namespace UI {

engine::Routine UIStaticDate::AddDiamonWithAnim(int addValue, float, engine::Vec3, engine::Vec3, bool,
                                                std::function<void()> action) {
    GlobalData& player = *GlobalData::Ins();
    player.DiamondNum(player.DiamondNum() + addValue);
    if (action) action();
    co_return;
}

engine::Routine UIStaticDate::AddDiamonWithAnim(engine::Vec3, engine::Vec3, bool, std::function<void()> action) {
    if (action) action();
    co_return;
}

int UIStaticDate::GetChapterAndIndexKey(int levelIndex, int starIndex) {
    return starIndex + (levelIndex / 20) * 10000 + (levelIndex % 20) * 100 + 10000;
}

}  // namespace UI
