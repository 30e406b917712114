/*
 * Guards the step from patch name to file path and maps names to their temporary download files
 * and back. Both path builders rely on IsPlain.
 */
#include "data/update/PatchName.h"

#include <stdexcept>
#include <string>

namespace ZOdirid::Update {

namespace {

constexpr std::string_view kDownloadSuffix = ".part";

}  // namespace

bool PatchName::IsPlain(std::string_view name) {
    // The explicit length 3 keeps the NUL in the searched set; a plain C string would end before
    // it.
    return !name.empty() && !name.starts_with('.') && name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos &&
           name.find("..") == std::string_view::npos;
}

std::filesystem::path PatchName::PathIn(const std::filesystem::path& dir, std::string_view name) {
    if (!IsPlain(name)) throw std::invalid_argument("\"" + std::string(name) + "\" is no plain patch name");
    return dir / std::string(name);
}

std::filesystem::path PatchName::DownloadPathIn(const std::filesystem::path& dir, std::string_view name) {
    // PathIn runs first for its name check; "a.pak" then becomes ".a.pak.part".
    return PathIn(dir, name).replace_filename("." + std::string(name) + std::string(kDownloadSuffix));
}

std::string_view PatchName::OfDownloadFile(std::string_view fileName) {
    if (!fileName.starts_with('.') || !fileName.ends_with(kDownloadSuffix)) return {};
    const std::string_view name = fileName.substr(1, fileName.size() - 1 - kDownloadSuffix.size());
    // The inner name is checked again: "..a.part" leaves ".a", which is not plain, and gives an
    // empty result.
    return IsPlain(name) ? name : std::string_view();
}

}  // namespace ZOdirid::Update
