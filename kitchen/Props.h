#pragma once

#include <vector>

#include "data/json/FieldVisitor.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeNames.h"
#include "engine/gui/Text.h"
#include "engine/layout/ObjectReferenceType.h"
#include "progress/AchievementType.h"

// The level's two booster buttons: the magic candy fills the patience of the most impatient
// customer, the magic dessert that of every customer. With no stock a tap opens the booster shop.
class Props : public engine::Behaviour {
public:
    static void Fields(ZOdirid::Data::Json::FieldVisitor& v);

    // The first level ids of the candy and of the dessert.
    std::vector<int> unlockLevel{10501, 11301};
    // Set in the scene: the buttons' objects, where their icons set off, and the stocks' texts.
    engine::Handle<engine::SceneObject> Candy;
    engine::Handle<engine::SceneObject> Dessert;
    engine::Handle<engine::SceneObject> CandyImg;
    engine::Handle<engine::SceneObject> DessertImg;
    engine::Handle<engine::gui::Text> magicCandyNum;
    engine::Handle<engine::gui::Text> magicDessertNum;

    // Shows the buttons the level offers and the stocks.
    void RefreshUI();
    void OnMagicCandyClick();
    void OnMagicDessertClick();

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    static bool HasActiveOrder();
    static void CountUse(AchievementType achievement);
};

FK_TYPE_NAME(Props, "Props")
