#pragma once

#include <stdexcept>

namespace engine::render {

// A font file that FreeType cannot open; the text names the file.
class FontError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace engine::render
