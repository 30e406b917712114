#pragma once

#include <vector>

#include "data/json/FieldVisitor.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeNames.h"
#include "engine/layout/ObjectReferenceType.h"
#include "progress/Dictionary.h"

// A restaurant's progress widget on the main board: the stars still missing to open the restaurant,
// or whether its items can still be upgraded. Evaluated once per lobby visit.
class UnlockPro : public engine::Behaviour {
public:
    int hallIndex = 1;
    engine::Handle<engine::SceneObject> proObj;  // its child "Text" shows the stars
    engine::Handle<engine::SceneObject> upgradeObj;
    engine::Handle<engine::SceneObject> fullLevelObj;
    engine::Handle<engine::SceneObject> newObj;
    bool isCutHallUnlock = false;
    int cutOwnStarNum = 0;
    // Stars needed to open restaurants 1 … 4.
    Dictionary<int> hallUnlockNum{{1, 0}, {2, 30}, {3, 60}, {4, 120}};

    static void Fields(ZOdirid::Data::Json::FieldVisitor& v) {
        v.Field("hallIndex", &UnlockPro::hallIndex);
        v.Field("proObj", &UnlockPro::proObj);
        v.Field("upgradeObj", &UnlockPro::upgradeObj);
        v.Field("fullLevelObj", &UnlockPro::fullLevelObj);
        v.Field("newObj", &UnlockPro::newObj);
    }

    // Whether every item of this widget's restaurant is above level 2; the argument is not read.
    bool IsShowFullStat(int hall) const;
    // Whether every entry is above 2.
    static bool IsArrHasNum(const std::vector<int>& arr);
    // Whether the star total opens restaurant index (1 always; an unknown index never).
    bool IsShowUnlockPro(int index) const;

protected:
    void OnEnabled() override;
    void OnStart() override;
};

FK_TYPE_NAME(UnlockPro, "UnlockPro")
