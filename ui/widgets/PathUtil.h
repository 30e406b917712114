#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ZOdirid::UI {

class PathUtil {
public:
    PathUtil() = delete;

    // The part of a "/"-separated file path below the nearest enclosing folder whose name ends in
    // "Resources" ("Assets/Resources/UI/Main.json" -> "UI/Main.json", or "UI/Main" without the
    // extension). Nothing when no such folder encloses it before the top or the root.
    static std::optional<std::string> GetResourcePath(std::string_view path, bool withExt);
};

}  // namespace ZOdirid::UI
