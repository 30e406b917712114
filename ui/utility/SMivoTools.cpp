/*
 * Builds type-and-method labels and strips spaces from text.
 */
#include "ui/utility/SMivoTools.h"

#include <algorithm>

#include "engine/core/TypeNames.h"

std::string SMivoTools::FuncName(const std::type_info& type, std::string_view method) {
    std::string name = engine::TypeNames::Of(type);
    const std::size_t slash = name.rfind('/');
    // The cut takes the slash too: "a/b" becomes "b", while "/b" stays whole.
    if (slash != std::string::npos && slash > 0) name.erase(0, slash + 1);
    if (!method.empty()) name.append("/").append(method);
    return name;
}

std::string SMivoTools::RemoveSpaceInString(std::string_view text) {
    std::string result(text);
    std::erase(result, ' ');
    return result;
}
