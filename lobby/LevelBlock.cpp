/*
 * Turns a level key and its saved star count into the look and the click of a map button.
 * OnEnabled splits the key, looks up the stars, then calls ShowStars and FlyWinDiamonds, so the
 * block is refreshed at each enabling. cutStarNum links the parts: -1 for a locked level, 0 for an
 * open one, otherwise the stars won.
 */
#include "lobby/LevelBlock.h"

#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "lobby/UI/LevelChoiceDialog.h"
#include "progress/GlobalData.h"
#include "progress/GlobalSaveData.h"
#include "progress/UI/UIStaticDate.h"
#include "ui/DiamondPool.h"

void LevelBlock::Fields(ZOdirid::Data::Json::FieldVisitor& v) {
    v.Field("levelInfo", &LevelBlock::levelInfo);
    v.Field("levelNatureIndex", &LevelBlock::levelNatureIndex);
    v.Field("levelIndexText", &LevelBlock::levelIndexText);
    v.Field("Wing", &LevelBlock::Wing);
    v.Field("Star", &LevelBlock::Star);
    v.Field("StarTran", &LevelBlock::StarTran);
    v.Field("unlockImg", &LevelBlock::unlockImg);
    v.Field("lockImg", &LevelBlock::lockImg);
    v.Field("buttonSelf", &LevelBlock::buttonSelf);
}

void LevelBlock::OnCreate() {
    if (engine::gui::Button* button = buttonSelf.Get())
        button->Clicked().Add(engine::Delegate<void()>(this, &LevelBlock::OnLevelCellBtnClick));
}

void LevelBlock::OnEnabled() {
    // The key packs both numbers: 312 gives hall 3 and level 12.
    hallIndex = levelInfo / 100;
    levelMainIndex = levelInfo % 100;
    GlobalData* data = GlobalData::Ins().Get();
    const Dictionary<int> stars = data ? data->LevelCellInfoDict() : Dictionary<int>();
    const int* value = stars.Find(levelInfo);
    // A key without an entry is locked, unlike an entry of 0, which is an open level without
    // stars.
    cutStarNum = value ? *value : -1;
    ShowStars();
    FlyWinDiamonds();
}

void LevelBlock::ShowStars() {
    auto show = [](const engine::Handle<engine::SceneObject>& object, bool active) {
        if (engine::SceneObject* target = object.Get()) target->SetActive(active);
    };
    show(Wing, cutStarNum > 2);
    show(Star, cutStarNum > 0);
    show(unlockImg, cutStarNum == 0);
    show(lockImg, cutStarNum < 0);
    if (engine::gui::Button* button = buttonSelf.Get()) button->SetInteractable(cutStarNum >= 0);
    if (engine::gui::Text* text = levelIndexText.Get()) {
        text->SetContent(std::to_string(levelNatureIndex));
        text->Owner().SetActive(cutStarNum >= 0);
    }
    if (engine::SceneObject* row = StarTran.Get()) {
        const std::vector<engine::SceneObject*> icons = row->Children();
        // With 2 stars the first two children are switched on; at 0 or -1 the loop does not run.
        for (int i = 0; i < static_cast<int>(icons.size()) && i < cutStarNum; ++i) icons[i]->SetActive(true);
    }
}

void LevelBlock::FlyWinDiamonds() {
    GlobalData* data = GlobalData::Ins().Get();
    GlobalSaveData* saves = data ? data->saveData.Get() : nullptr;
    if (!saves || saves->CutWinLevelIndex() != levelInfo) return;
    const VUI::DiamondPool* pool = VUI::DiamondPool::Ins().Get();
    const engine::SceneObject* piggy = pool ? pool->pigDiaPos.Get() : nullptr;
    if (!piggy) return;
    StartRoutine(UI::UIStaticDate::AddDiamonWithAnim(Owner().GetTransform().Position(), piggy->GetTransform().Position(),
                                                     true, {}));
    // Reset only after the flight has started, so that an early return above keeps the win for a
    // later enabling, while a started flight is not repeated.
    saves->CutWinLevelIndex(-1);
}

void LevelBlock::OnLevelCellBtnClick() {
    // The next star is the count plus one, so 2 asks for star 3, and at 3 there is none left. A
    // locked block at -1 is kept out by ShowStars, which makes its button non-interactable.
    if (cutStarNum <= 2) UI::LevelChoiceDialog::Show(hallIndex, levelMainIndex, cutStarNum + 1, levelNatureIndex);
}
