#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Settings.h"
#include "engine/res/Asset.h"
#include "engine/res/AssetType.h"

struct zip;

namespace engine::res {

// The most bytes a bundle file, and one asset read out of a bundle, may take.
extern const Setting<std::int64_t> kBundleMaxFileBytesSetting;
extern const Setting<std::int64_t> kBundleMaxEntryBytesSetting;

// A downloaded bundle: a ZIP archive held in memory whose entries are assets named by their asset
// name, with or without extension ("DailyBonusDialog.json"). Entries under "Scenes/" are scenes.
// Bundles come from outside: a damaged archive or entry gives nothing and a warning, never a crash,
// and no entry is read beyond the size cap.
class Bundle {
public:
    // The bytes of a bundle file; nothing, with a warning, when it cannot be read or is over the cap.
    static std::optional<std::string> ReadFile(const std::filesystem::path& file);
    // The archive in bytes; null, with a warning naming origin, when it is not a sound ZIP archive.
    static std::unique_ptr<Bundle> Open(std::string bytes, std::string origin);
    ~Bundle();
    Bundle(const Bundle&) = delete;
    Bundle& operator=(const Bundle&) = delete;

    // The asset named as the path's last segment, read as the type (any type: the entry's extension
    // picks the loader); null when the bundle holds none, or with a warning when its entry is damaged
    // or over the cap. Throws AssetLoadError when the loader cannot read a sound entry.
    std::shared_ptr<const Asset> Load(std::string_view path, const AssetType& type) const;
    // Whether an entry under "Scenes/" has this file name without extension.
    bool HasScene(std::string_view name) const;

    // Closes the archive and frees its bytes; assets taken from it stay alive, later loads give null.
    void Unload();
    bool IsLoaded() const { return archive_ != nullptr; }
    const std::string& Origin() const { return origin_; }

private:
    struct Entry {
        std::uint64_t index;
        std::string name;
        std::string stem;
        std::string extension;
        std::uint64_t size;
    };

    Bundle(std::string bytes, std::string origin);
    bool ReadEntry(const Entry& entry, std::string& bytes) const;

    std::string bytes_;
    std::string origin_;
    zip* archive_ = nullptr;
    std::vector<Entry> entries_;  // files only, ordered by extension within one stem
};

}  // namespace engine::res
