/*
 * Keeps one cache, keyed by texture address, of texels already multiplied by their alpha. View
 * refills an entry when the address belongs to another texture or the version differs, and Trim
 * erases entries whose texture has died.
 */
#include "engine/render/PremultipliedTextures.h"

#include <cstring>
#include <unordered_map>
#include <vector>

#include "engine/core/StaticReset.h"

namespace engine::render {

namespace {

struct Copy {
    // Weak, so the cache never keeps a texture alive.
    std::weak_ptr<const gui::Texture> texture;
    std::uint64_t version = 0;
    std::vector<std::uint32_t> texels;
};

std::unordered_map<const gui::Texture*, Copy> copies;

void ResetCopies() { copies.clear(); }
StaticReset resetCopies{&ResetCopies};

std::uint32_t Premultiplied(gui::Color32 c) {
    auto times = [&](std::uint8_t channel) {
        // Divides by 255 with rounding, using shifts: 255 at alpha 255 gives x = 65153, then
        // (65153 + 254) >> 8 = 255, so opaque texels keep their exact colour.
        unsigned x = static_cast<unsigned>(channel) * c.a + 128;
        return (x + (x >> 8)) >> 8;
    };
    return times(c.r) | times(c.g) << 8 | times(c.b) << 16 | static_cast<std::uint32_t>(c.a) << 24;
}

void Fill(Copy& copy, const gui::Texture& texture) {
    const std::vector<gui::Color32>& pixels = texture.Pixels();
    copy.texels.resize(pixels.size());
    for (std::size_t i = 0; i < pixels.size(); ++i) copy.texels[i] = Premultiplied(pixels[i]);
    copy.version = texture.Version();
}

}  // namespace

TexelView PremultipliedTextures::View(const std::shared_ptr<const gui::Texture>& texture) {
    if (!texture) return {};
    // A new entry's empty weak pointer locks to null, which differs from the texture, so it gets
    // filled below.
    Copy& copy = copies[texture.get()];
    // A texture freed and another made at its address is a different texture.
    if (copy.texture.lock() != texture) {
        copy.texture = texture;
        Fill(copy, *texture);
    } else if (copy.version != texture->Version()) {
        Fill(copy, *texture);
    }
    return {copy.texels.data(), texture->Width(), texture->Height()};
}

void PremultipliedTextures::Trim() {
    std::erase_if(copies, [](const auto& entry) { return entry.second.texture.expired(); });
}

}  // namespace engine::render
