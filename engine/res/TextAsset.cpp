/*
 * Decodes a file's bytes to text once, at construction.
 */
#include "engine/res/TextAsset.h"

#include <utility>

#include "engine/io/Utf8Text.h"

namespace engine::res {

// text_ reads bytes_, so bytes_ must stay declared first.
TextAsset::TextAsset(std::string bytes) : bytes_(std::move(bytes)), text_(io::Utf8Text::FromBytes(bytes_)) {}

}  // namespace engine::res
