/*
 * Opens a ZIP archive held in memory with libzip and loads assets from its entries by name. Open
 * lists the entries once, sorted by extension; Load and HasScene search that list by stem, and
 * ReadEntry unpacks an entry anew for each request, as no asset is cached here. One setting caps
 * the size of the file and another the size of each entry. libzip reads straight from the string
 * the bundle owns, so that string must outlast the archive.
 */
#include "engine/res/Bundle.h"

#include <zip.h>

#include <algorithm>
#include <utility>

#include "engine/core/Culture.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/io/LocalFile.h"
#include "engine/res/AssetLoaders.h"
#include "engine/res/ResourcePath.h"

namespace engine::res {

// The default, 256 << 20, is 268,435,456 bytes or 256 MiB; the one for entries below is 64 MiB.
const Setting<std::int64_t> kBundleMaxFileBytesSetting{"bundleMaxFileBytes", std::int64_t{256} << 20, 1,
                                                       std::int64_t{1} << 40};
const Setting<std::int64_t> kBundleMaxEntryBytesSetting{"bundleMaxEntryBytes", std::int64_t{64} << 20, 1,
                                                        std::int64_t{1} << 40};

namespace {

// Asks the running engine on each call, so a changed setting counts from the next read on. A
// negative value becomes 0, where a plain cast would turn it into a huge cap.
std::uint64_t Cap(const Setting<std::int64_t>& setting) {
    const std::int64_t cap = Engine::IsRunning() ? Engine::Current().GetSettings().Get(setting) : setting.Default();
    return cap < 0 ? 0 : static_cast<std::uint64_t>(cap);
}

// The formatter takes a signed number, so anything above INT64_MAX is cut to it; the cast would
// otherwise make it negative.
std::string Number(std::uint64_t value) {
    return Culture::Invariant().FormatInteger(static_cast<std::int64_t>(std::min<std::uint64_t>(value, INT64_MAX)));
}

}  // namespace

Bundle::Bundle(std::string bytes, std::string origin) : bytes_(std::move(bytes)), origin_(std::move(origin)) {}

Bundle::~Bundle() { Unload(); }

std::optional<std::string> Bundle::ReadFile(const std::filesystem::path& file) {
    try {
        return io::LocalFile::Read(file, Cap(kBundleMaxFileBytesSetting));
    } catch (const io::FileReadError& e) {
        Log::Warning(std::string("The bundle cannot be read: ") + e.what());
        return std::nullopt;
    }
}

std::unique_ptr<Bundle> Bundle::Open(std::string bytes, std::string origin) {
    if (bytes.empty()) {
        // libzip reads no bytes as an archive without entries; a downloaded file is never meant so.
        Log::Warning("The bundle \"" + origin + "\" is damaged: the file is empty");
        return nullptr;
    }
    // The bytes move to their final place before libzip gets a pointer to them; moving the string
    // afterwards could leave that pointer dangling.
    std::unique_ptr<Bundle> bundle(new Bundle(std::move(bytes), std::move(origin)));
    zip_error_t error;
    zip_error_init(&error);
    // The 0 tells libzip not to free the buffer, which stays the bundle's.
    zip_source_t* source = zip_source_buffer_create(bundle->bytes_.data(), bundle->bytes_.size(), 0, &error);
    if (source) {
        bundle->archive_ = zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error);
        // A successful open takes over the source, while a failed one leaves it to the caller to
        // free.
        if (!bundle->archive_) zip_source_free(source);
    }
    if (!bundle->archive_) {
        Log::Warning("The bundle \"" + bundle->origin_ + "\" is damaged: " + zip_error_strerror(&error));
        zip_error_fini(&error);
        return nullptr;
    }
    zip_error_fini(&error);
    const zip_int64_t count = zip_get_num_entries(bundle->archive_, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t stat;
        zip_stat_init(&stat);
        if (zip_stat_index(bundle->archive_, static_cast<zip_uint64_t>(i), 0, &stat) != 0 || !stat.name) continue;
        const std::string name = stat.name;
        // A name ending in a slash is a directory in a ZIP archive and has no content to load.
        if (name.empty() || name.back() == '/') continue;
        const std::string_view fileName = ResourcePath::LastSegment(name);
        // The archive index is stored because the sort below breaks the link between list position
        // and archive position.
        bundle->entries_.push_back({static_cast<std::uint64_t>(i), name, std::string(ResourcePath::Stem(fileName)),
                                    std::string(ResourcePath::Extension(fileName)), stat.size});
    }
    // Being stable, the sort keeps archive order among equal extensions: of "a/Icon.json" and
    // "b/Icon.json", the one that comes first in the archive is tried first.
    std::stable_sort(bundle->entries_.begin(), bundle->entries_.end(),
                     [](const Entry& a, const Entry& b) { return a.extension < b.extension; });
    return bundle;
}

// The archive is discarded before the bytes it reads from. Swapping with an empty string gives the
// memory back, which clear() need not do. With the entries gone, later loads find nothing, and a
// second call, such as the destructor's, has nothing left to close.
void Bundle::Unload() {
    if (archive_) zip_discard(archive_);
    archive_ = nullptr;
    entries_.clear();
    std::string().swap(bytes_);
}

std::shared_ptr<const Asset> Bundle::Load(std::string_view path, const AssetType& type) const {
    // Folders play no part in the match: "UI/DailyBonusDialog" finds "DailyBonusDialog.json" in
    // whatever folder of the archive it lies.
    const std::string_view name = ResourcePath::LastSegment(path);
    for (const Entry& entry : entries_) {
        if (entry.stem != name) continue;
        const AssetLoader* loader = AssetLoaders::ForFile(type, entry.extension);
        if (!loader) continue;
        AssetSource source{std::string(path), entry.extension, origin_ + "/" + entry.name, {}};
        // A damaged or oversized entry ends the search, even if another entry with the same stem
        // follows.
        if (!ReadEntry(entry, source.bytes)) return nullptr;
        return loader->Load(source);
    }
    return nullptr;
}

bool Bundle::ReadEntry(const Entry& entry, std::string& bytes) const {
    const std::uint64_t cap = Cap(kBundleMaxEntryBytesSetting);
    // Checked against the declared size before the buffer is allocated, so the cap also bounds the
    // memory taken.
    if (entry.size > cap) {
        Log::Warning("The entry \"" + entry.name + "\" of the bundle \"" + origin_ + "\" is larger than " +
                     Number(cap) + " bytes");
        return false;
    }
    zip_file_t* file = zip_fopen_index(archive_, entry.index, 0);
    if (!file) {
        Log::Warning("The entry \"" + entry.name + "\" of the bundle \"" + origin_ + "\" is damaged: " +
                     zip_strerror(archive_));
        return false;
    }
    bytes.resize(static_cast<std::size_t>(entry.size));
    std::uint64_t done = 0;
    bool sound = true;
    // One call may give fewer bytes than asked for, hence the loop. A result of 0 here means the
    // data ended short of the declared size, and a negative one is a read error.
    while (done < entry.size) {
        const zip_int64_t got = zip_fread(file, bytes.data() + done, entry.size - done);
        if (got <= 0) {
            sound = false;
            break;
        }
        done += static_cast<std::uint64_t>(got);
    }
    // One more read must report the end. A byte here means the entry is longer than declared, and
    // a negative result includes a checksum mismatch, which libzip detects at the end of the data.
    char extra = 0;
    if (sound && zip_fread(file, &extra, 1) != 0) sound = false;
    if (!sound)
        Log::Warning("The entry \"" + entry.name + "\" of the bundle \"" + origin_ + "\" is damaged: " +
                     zip_file_strerror(file));
    zip_fclose(file);
    return sound;
}

// Deeper folders count too: "Scenes/Extra/Level1.json" answers to "Level1".
bool Bundle::HasScene(std::string_view name) const {
    for (const Entry& entry : entries_)
        if (entry.name.starts_with("Scenes/") && entry.stem == name) return true;
    return false;
}

}  // namespace engine::res
