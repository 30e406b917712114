#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/io/TempDir.h"

namespace security_test {

using engine::io::TempDir;

// The file's bytes; empty when it cannot be read.
inline std::string Contents(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void Put(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

}  // namespace security_test
