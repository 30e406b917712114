#pragma once

#include "data/json/FieldVisitor.h"
#include "engine/core/Behaviour.h"
#include "engine/core/TypeNames.h"

// The language component of the boot scene. Before its first frame it chooses the language once: the
// one stored under the encrypted key "lang" (any letter case) is used as it is; without one, the
// language of "language.txt" or of the device, where any but the five the game is written in becomes
// English. Then it loads the text dictionaries "ScriptText" and "UIPrefabText" and sets up the
// Traditional-Chinese font substitution.
class ModLocalization : public engine::Behaviour {
public:
    // The fields a layout file can set: none.
    static void Fields(ZOdirid::Data::Json::FieldVisitor&) {}

    // Under zht, font paths containing "cuyuan" take the built-in "Arial.ttf" in the font-reassigning
    // texts, which load every other font the usual way; for any other language the substitution is off.
    static void CheckZht();

protected:
    void OnStart() override;
};

FK_TYPE_NAME(ModLocalization, "ModLocalization")
