#pragma once

#include <string>
#include <vector>

#include "data/json/FieldVisitor.h"
#include "engine/core/Behaviour.h"
#include "engine/core/TypeNames.h"
#include "engine/layout/AssetReferenceType.h"
#include "ui/utility/PoolObjList.h"

namespace OrloUtility {

// Makes an instance of each of its templates when its object is created: first those it refers to,
// then those it names by resource path, each in order.
class LoadTemplateOnCreate : public engine::Behaviour {
public:
    static void Fields(ZOdirid::Data::Json::FieldVisitor& v);

    // Put the instances under this object, keeping their local placement; else they become roots.
    bool _asParent = false;
    std::vector<TemplatePtr> Prefabs;
    // Loaded through the resource layer, so downloaded patches apply. A path that loads nothing is
    // logged and skipped; the other entries are still made.
    std::vector<std::string> PrefabsInRes;

private:
    void OnCreate() override;
    void Make(const engine::layout::Template& prefab);
};

}  // namespace OrloUtility

FK_TYPE_NAME(OrloUtility::LoadTemplateOnCreate, "OrloUtility.LoadTemplateOnCreate")
