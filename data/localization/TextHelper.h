#pragma once

#include <string>

#include "data/json/FieldVisitor.h"
#include "engine/core/Behaviour.h"
#include "engine/core/TypeNames.h"

namespace VLocalization {

// Fills the text on its object with the localized text of Key before its first frame; an empty Key
// leaves the text as authored.
class TextHelper : public engine::Behaviour {
public:
    std::string Key;
    // What DebugRecover puts back.
    std::string OriginStringValue;

    static void Fields(ZOdirid::Data::Json::FieldVisitor& v);

    // Maintenance: clears the text's font and content.
    void DebugClean();
    // Maintenance: gives an empty text OriginStringValue again.
    void DebugRecover();

protected:
    void OnStart() override;
};

}  // namespace VLocalization

FK_TYPE_NAME(VLocalization::TextHelper, "VLocalization.TextHelper")
