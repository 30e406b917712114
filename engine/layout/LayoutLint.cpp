/*
 * Collects the JSON files below a directory, picks out those with a "layout" member and loads each
 * one, turning every exception into one error text. The built-in resources are pointed at the
 * directory for the length of the run. References inside the files go through LayoutAssets, which
 * uses that same root as long as no loader is set there.
 */
#include "engine/layout/LayoutLint.h"

#include <algorithm>
#include <exception>
#include <system_error>

#include "data/json/JObject.h"
#include "data/json/JsonException.h"
#include "engine/io/LocalFile.h"
#include "engine/io/Utf8Text.h"
#include "engine/layout/SceneLayout.h"
#include "engine/layout/Template.h"
#include "engine/res/AssetType.h"
#include "engine/res/BuiltinResources.h"
#include "engine/res/ResourcePath.h"

namespace engine::layout {

namespace {

// "streaming" counts only as the topmost directory, while a leading dot counts at any depth:
// "streaming/a.json" and "ui/.old/a.json" are skipped, "ui/streaming/a.json" is not.
bool IsSkipped(const std::filesystem::path& relative) {
    if (*relative.begin() == "streaming") return true;
    for (const std::filesystem::path& part : relative)
        if (part.native().starts_with('.')) return true;
    return false;
}

std::vector<std::filesystem::path> JsonFiles(const std::filesystem::path& dir) {
    std::vector<std::filesystem::path> files;
    std::error_code error;
    auto it = std::filesystem::recursive_directory_iterator(dir, std::filesystem::directory_options::skip_permission_denied, error);
    // The increment sets error afresh, so a failed query on a single entry inside the loop does
    // not end the walk.
    for (; !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
        const std::filesystem::path relative = it->path().lexically_relative(dir);
        if (IsSkipped(relative)) {
            // Without this the walk would still go down into the skipped directory and test each
            // file in it.
            if (it->is_directory(error)) it.disable_recursion_pending();
            continue;
        }
        if (it->is_regular_file(error) && it->path().extension() == ".json") files.push_back(relative);
    }
    // Directory iteration has no fixed order; sorting makes the list of errors the same on each
    // run.
    std::sort(files.begin(), files.end());
    return files;
}

// The kind a file says it is ("template", "scene"), or empty for JSON that is no layout.
std::string KindOf(const std::filesystem::path& file) {
    ZOdirid::Data::Json::JObjectPtr top = ZOdirid::Data::Json::JObject::Parse(io::Utf8Text::FromBytes(io::LocalFile::Read(file)));
    if (!top) return {};
    // A "layout" member that is no text, or an empty one, gives "?" instead of an empty kind, so
    // that CheckFile still loads the file rather than passing over it.
    for (const auto& member : top->Members())
        if (member.name == "layout")
            return member.token->Type() == ZOdirid::Data::Json::JType::String && !member.token->AsString().empty()
                       ? member.token->AsString()
                       : std::string("?");
    return {};
}

void CheckFile(const std::filesystem::path& dir, const std::filesystem::path& relative) {
    const std::string kind = KindOf(dir / relative);
    if (kind.empty()) return;
    std::string path = relative.generic_string();
    // Resource paths carry no extension: "UI/Close.json" has 13 characters, 5 of them ".json",
    // which leaves "UI/Close".
    path.resize(path.size() - relative.extension().string().size());
    const res::AssetType& type = kind == "scene" ? res::AssetType::Of<SceneLayout>() : res::AssetType::Of<Template>();
    res::BuiltinResources::Load(path, type);
}

}  // namespace

std::vector<std::string> LayoutLint::Check(const std::filesystem::path& dir) {
    res::BuiltinResources::SetRoot(dir);
    std::vector<std::string> errors;
    for (const std::filesystem::path& relative : JsonFiles(dir)) {
        try {
            CheckFile(dir, relative);
        } catch (const ZOdirid::Data::Json::JsonException& e) {
            // Parse errors from KindOf come without a file name, so it is added here; other
            // exceptions are reported with their own text.
            errors.push_back(res::ResourcePath::Quote(relative.generic_string()) + " is not valid JSON: " + e.what());
        } catch (const std::exception& e) {
            errors.push_back(e.what());
        }
    }
    res::BuiltinResources::SetRoot({});
    return errors;
}

}  // namespace engine::layout
