#pragma once

#include <string>

#include "data/json/FieldVisitor.h"
#include "engine/core/Behaviour.h"
#include "engine/gui/Text.h"
#include "engine/core/TypeNames.h"

namespace VUtil {

// The Traditional-Chinese font substitution: under zht, the fonts that lack its characters give way
// to the built-in "Arial.ttf".
class FontCheckZht : public engine::Behaviour {
public:
    // The fields a layout file can set: none.
    static void Fields(ZOdirid::Data::Json::FieldVisitor&) {}

    // Under zht the text takes the built-in font; otherwise it is left alone.
    static void CheckZhtText(engine::gui::Text& text);
    // Under zht installs the font request of the font-reassigning texts: a font path containing
    // fontName gives the built-in font, any other loads the usual way. Otherwise clears the request.
    static void CheckZht(const std::string& fontName);
};

}  // namespace VUtil

FK_TYPE_NAME(VUtil::FontCheckZht, "VUtil.FontCheckZht")
