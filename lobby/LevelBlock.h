#pragma once

#include "data/json/FieldVisitor.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeNames.h"
#include "engine/gui/Button.h"
#include "engine/gui/Text.h"
#include "engine/layout/ObjectReferenceType.h"

// One level's button on the lobby's map: locked, open, or won with one to three stars. A click opens
// the level choice for the next star; the level just won sends four diamonds to the piggy bank once.
class LevelBlock : public engine::Behaviour {
public:
    int levelInfo = 0;          // the level key
    int levelNatureIndex = 0;   // its number on the map, 1 … 120
    engine::Handle<engine::gui::Text> levelIndexText;
    engine::Handle<engine::SceneObject> Wing;
    engine::Handle<engine::SceneObject> Star;
    engine::Handle<engine::SceneObject> StarTran;
    engine::Handle<engine::SceneObject> unlockImg;
    engine::Handle<engine::SceneObject> lockImg;
    engine::Handle<engine::gui::Button> buttonSelf;
    int cutStarNum = 0;
    int hallIndex = 0;
    int levelMainIndex = 0;

    static void Fields(ZOdirid::Data::Json::FieldVisitor& v);

    void OnLevelCellBtnClick();

protected:
    void OnCreate() override;
    void OnEnabled() override;

private:
    void ShowStars();
    void FlyWinDiamonds();
};

FK_TYPE_NAME(LevelBlock, "LevelBlock")
