/*
 * Builds ZIP archives through libzip, either left on disk or read back as a string of bytes. Bytes
 * relies on Write and needs a scratch path, since the archive is made as a file first.
 */
#pragma once

#include <zip.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace testing_support {

// Writes a ZIP archive of named entries (deflated) for tests of downloaded bundles.
class ZipWriter {
public:
    using Entries = std::vector<std::pair<std::string, std::string>>;

    static void Write(const std::filesystem::path& file, const Entries& entries) {
        int error = 0;
        zip_t* archive = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
        if (!archive) throw std::runtime_error("cannot create the test archive");
        for (const auto& [name, bytes] : entries) {
            // The final 0 leaves the bytes with the caller. libzip reads them as late as
            // zip_close, so entries must stay alive and unchanged until then.
            zip_source_t* source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
            if (!source || zip_file_add(archive, name.c_str(), source, ZIP_FL_OVERWRITE) < 0) {
                // A source that was not added still belongs to us, and zip_discard drops the
                // archive without writing it.
                zip_source_free(source);
                zip_discard(archive);
                throw std::runtime_error("cannot add " + name + " to the test archive");
            }
        }
        if (zip_close(archive) != 0) throw std::runtime_error("cannot write the test archive");
    }

    // Whatever scratch held before is overwritten, and the file is gone afterwards.
    static std::string Bytes(const Entries& entries, const std::filesystem::path& scratch) {
        Write(scratch, entries);
        std::ifstream in(scratch, std::ios::binary);
        std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        std::filesystem::remove(scratch);
        return bytes;
    }
};

}  // namespace testing_support
