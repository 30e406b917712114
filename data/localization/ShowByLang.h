#pragma once

#include <vector>

#include "data/json/FieldVisitor.h"
#include "data/localization/LanguageEnum.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeNames.h"

// Shows or hides objects by the current language, once, at creation: with show, visible exactly in
// the listed languages; without, hidden exactly in them. No targets: its own object.
class ShowByLang : public engine::Behaviour {
public:
    std::vector<ZOdirid::Localization::LanguageEnum> langs;
    bool show = false;
    std::vector<engine::Handle<engine::SceneObject>> Targets;

    static void Fields(ZOdirid::Data::Json::FieldVisitor& v);

protected:
    void OnCreate() override;
};

FK_TYPE_NAME(ShowByLang, "ShowByLang")
