/*
 * Turns a file path into one relative to its resources folder, by climbing the parent folders and
 * cutting off the prefix found.
 */
#include "ui/widgets/PathUtil.h"

#include <filesystem>

namespace ZOdirid::UI {

namespace {

constexpr int kMaxDepth = 100;

std::optional<std::filesystem::path> ResourcesFolder(const std::filesystem::path& file) {
    std::filesystem::path folder = file.parent_path();
    // Bounds the climb: only the nearest 100 enclosing folders are examined.
    for (int depth = 0; depth < kMaxDepth; ++depth) {
        if (folder.empty() || folder == folder.root_path()) return std::nullopt;
        // A longer name such as "MyResources" matches too.
        if (folder.filename().string().ends_with("Resources")) return folder;
        folder = folder.parent_path();
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> PathUtil::GetResourcePath(std::string_view path, bool withExt) {
    const std::optional<std::filesystem::path> folder = ResourcesFolder(std::filesystem::path(path));
    if (!folder) return std::nullopt;
    // Skips the folder and the slash after it: in "Assets/Resources/UI/Main.json" the folder takes
    // 16 characters, so the rest starts at index 17.
    std::string below(path.substr(folder->generic_string().size() + 1));
    if (!withExt) {
        // Only the file name's extension: a dot in a folder name stays.
        const std::size_t dot = below.rfind('.');
        const std::size_t slash = below.rfind('/');
        if (dot != std::string::npos && (slash == std::string::npos || dot > slash)) below.erase(dot);
    }
    return below;
}

}  // namespace ZOdirid::UI
