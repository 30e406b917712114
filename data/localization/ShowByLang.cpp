/*
 * Compares the current language with a list and switches objects on or off accordingly; later
 * language changes have no effect.
 */
#include "data/localization/ShowByLang.h"

#include <algorithm>

#include "data/localization/LanguageEnumField.h"
#include "data/localization/Localization.h"
#include "engine/layout/ObjectReferenceType.h"

void ShowByLang::Fields(ZOdirid::Data::Json::FieldVisitor& v) {
    v.Field("langs", &ShowByLang::langs);
    v.Field("show", &ShowByLang::show);
    v.Field("Targets", &ShowByLang::Targets);
}

void ShowByLang::OnCreate() {
    const bool matched = std::ranges::find(langs, ZOdirid::Localization::Localization::Language()) != langs.end();
    // With langs zh and zht under en, matched is false: show hides the objects, and without show
    // they appear.
    const bool visible = show == matched;
    if (Targets.empty()) {
        Owner().SetActive(visible);
        return;
    }
    for (const engine::Handle<engine::SceneObject>& target : Targets)
        if (target) target->SetActive(visible);
}
