/*
 * Runs two lists of templates through Make on creation, the second after loading each entry by its
 * path. A missing template is logged with this object's name and does not stop the rest. The new
 * instances are not recorded here, so this component does not manage them afterwards.
 */
#include "ui/utility/LoadTemplateOnCreate.h"

#include "data/resources/UResources.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace OrloUtility {

void LoadTemplateOnCreate::Fields(ZOdirid::Data::Json::FieldVisitor& v) {
    v.Field("_asParent", &LoadTemplateOnCreate::_asParent);
    v.Field("Prefabs", &LoadTemplateOnCreate::Prefabs);
    v.Field("PrefabsInRes", &LoadTemplateOnCreate::PrefabsInRes);
}

void LoadTemplateOnCreate::OnCreate() {
    // Walks a copy, so a change to Prefabs while an instance is being made cannot invalidate the
    // loop. The paths below are copied for the same reason.
    for (const TemplatePtr& prefab : std::vector<TemplatePtr>(Prefabs)) {
        if (prefab)
            Make(*prefab);
        else
            engine::Log::Error("LoadTemplateOnCreate on \"" + Name() + "\": a template is missing");
    }
    for (const std::string& path : std::vector<std::string>(PrefabsInRes)) {
        auto prefab = ZOdirid::Update::UResources::Load<engine::layout::Template>(path);
        if (prefab)
            Make(*prefab);
        else
            engine::Log::Error("LoadTemplateOnCreate on \"" + Name() + "\": no template at \"" + path + "\"");
    }
}

void LoadTemplateOnCreate::Make(const engine::layout::Template& prefab) { prefab.Instantiate(_asParent ? &Owner() : nullptr); }

}  // namespace OrloUtility
