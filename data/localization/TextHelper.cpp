/*
 * Connects a text component with its localization key; the dictionaries must be loaded before
 * OnStart, or the key itself is shown.
 */
#include "data/localization/TextHelper.h"

#include "data/localization/LocalizedUtil.h"
#include "engine/gui/Text.h"

namespace VLocalization {

void TextHelper::Fields(ZOdirid::Data::Json::FieldVisitor& v) {
    v.Field("Key", &TextHelper::Key);
    v.Field("OriginStringValue", &TextHelper::OriginStringValue);
}

void TextHelper::OnStart() {
    auto* text = GetComponent<engine::gui::Text>();
    if (text && !Key.empty()) text->SetContent(LocalizedUtil::ToLocalized(Key));
}

void TextHelper::DebugClean() {
    auto* text = GetComponent<engine::gui::Text>();
    if (!text) return;
    text->SetFont(nullptr);
    text->SetContent("");
}

void TextHelper::DebugRecover() {
    auto* text = GetComponent<engine::gui::Text>();
    // Content that is already there, such as the localized text, is kept.
    if (text && text->Content().empty()) text->SetContent(OriginStringValue);
}

}  // namespace VLocalization
