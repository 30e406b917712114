#pragma once

#include <string>

#include "engine/res/Asset.h"

namespace engine::res {

// A text or binary file as an asset: its bytes as stored, and the same read as UTF-8 text.
class TextAsset : public Asset {
public:
    explicit TextAsset(std::string bytes);

    const std::string& Bytes() const { return bytes_; }
    // The bytes as text: without a leading byte-order mark, invalid sequences as U+FFFD.
    const std::string& Text() const { return text_; }

private:
    std::string bytes_;
    std::string text_;
};

}  // namespace engine::res
