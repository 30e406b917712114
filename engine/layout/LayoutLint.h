#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace engine::layout {

// Checks the layout files of an assets directory without building anything from them: every JSON
// file that says it is a layout ({"layout": ...}) is read as its kind, with its references resolved
// inside the directory. Files the built-in resources skip (hidden ones, the streaming assets) are
// skipped too; a JSON file that cannot be parsed may be a broken layout and counts as faulty.
class LayoutLint {
public:
    // One error text per faulty file, in the order of the file paths. Needs a running engine and
    // every component type the files name registered; loads through the built-in resources of dir.
    static std::vector<std::string> Check(const std::filesystem::path& dir);
};

}  // namespace engine::layout
