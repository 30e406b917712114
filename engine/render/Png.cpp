/*
 * Converts between PNG bytes and RGBA pixels with libpng's simplified interface, and adds the text
 * chunks that this interface leaves out. Decode checks the signature and size before it allocates
 * pixels, and walks the text only after the pixels were read. WriteFile encodes the whole frame
 * first and then replaces the target by a rename, so a failed encoding or write leaves an existing
 * picture as it was. Failures are reported as PngError.
 */
#include "engine/render/Png.h"

#include <png.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <system_error>

namespace engine::render {

namespace {

constexpr std::array<unsigned char, 8> kSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

std::uint32_t ReadBigEndian(std::string_view bytes, std::size_t at) {
    // Going through unsigned char keeps bytes from 0x80 up from being sign-extended and spoiling
    // the other bits.
    auto byte = [&](std::size_t i) { return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + i])); };
    return byte(0) << 24 | byte(1) << 16 | byte(2) << 8 | byte(3);
}

// libpng's reader skips text chunks in its simplified interface, so they are walked here: a keyword,
// a zero byte and Latin-1 text per tEXt chunk.
void ReadTextChunks(std::string_view bytes, PngImage& image) {
    std::size_t at = kSignature.size();
    // A chunk has 12 bytes besides its data: length, type and checksum. The condition also keeps
    // the subtraction below from wrapping around.
    while (at + 12 <= bytes.size()) {
        const std::uint32_t length = ReadBigEndian(bytes, at);
        const std::string_view type = bytes.substr(at + 4, 4);
        if (length > bytes.size() - at - 12) return;
        const std::string_view data = bytes.substr(at + 8, length);
        if (type == "tEXt") {
            const std::size_t zero = data.find('\0');
            // When a keyword occurs twice, the later chunk wins; a chunk without the zero byte is
            // ignored.
            if (zero != std::string_view::npos)
                image.texts.insert_or_assign(std::string(data.substr(0, zero)), std::string(data.substr(zero + 1)));
        }
        if (type == "IEND") return;
        // A chunk with 13 bytes of data moves the position on by 25, to the next length field.
        at += 12 + length;
    }
}

}  // namespace

PngImage Png::Decode(std::string_view bytes, std::string_view origin) {
    const std::string where(origin);
    if (bytes.size() < kSignature.size() || std::memcmp(bytes.data(), kSignature.data(), kSignature.size()) != 0)
        throw PngError(where + " is not a PNG file");
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size()))
        throw PngError(where + " cannot be read as PNG: " + png.message);
    if (png.width == 0 || png.height == 0 || png.width > kMaxSide || png.height > kMaxSide) {
        // Leaving between the begin and finish calls means libpng's state has to be released here;
        // finishing the read releases it otherwise.
        png_image_free(&png);
        throw PngError(where + " is " + std::to_string(png.width) + " x " + std::to_string(png.height) +
                       " pixels; at most " + std::to_string(kMaxSide) + " on a side are read");
    }
    // Asks libpng to convert whatever the file holds, such as palette or grey pixels, to four
    // 8-bit channels.
    png.format = PNG_FORMAT_RGBA;
    PngImage image;
    image.width = static_cast<int>(png.width);
    image.height = static_cast<int>(png.height);
    image.pixels.resize(static_cast<std::size_t>(png.width) * png.height);
    // A row stride of 0 means tightly packed rows, which is how the vector was sized.
    if (!png_image_finish_read(&png, nullptr, image.pixels.data(), 0, nullptr))
        throw PngError(where + " cannot be read as PNG: " + png.message);
    ReadTextChunks(bytes, image);
    return image;
}

std::string Png::Encode(int width, int height, const gui::Color32* pixels) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(width);
    png.height = static_cast<png_uint_32>(height);
    png.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    // The first pass only measures the output, so that the buffer can be allocated before the
    // second pass fills it.
    if (!png_image_write_get_memory_size(png, size, 0, pixels, 0, nullptr))
        throw PngError(std::string("A frame cannot be encoded as PNG: ") + png.message);
    std::string bytes(size, '\0');
    if (!png_image_write_to_memory(&png, bytes.data(), &size, 0, pixels, 0, nullptr))
        throw PngError(std::string("A frame cannot be encoded as PNG: ") + png.message);
    bytes.resize(size);
    return bytes;
}

void Png::WriteFile(const FrameBuffer& frame, const std::filesystem::path& file) {
    const std::string bytes = Encode(frame);
    std::filesystem::path temporary = file;
    // The temporary file sits beside the target, so the rename does not have to cross file
    // systems.
    temporary += ".tmp";
    {
        // The enclosing block closes the stream before the rename, which some platforms refuse for
        // an open file.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.flush();
        if (!out) throw PngError("Cannot write the picture \"" + file.string() + "\"");
    }
    std::error_code error;
    std::filesystem::rename(temporary, file, error);
    if (error) {
        // Clears away the temporary file; this reuses the error variable, so the outcome of the
        // removal does not change what is thrown.
        std::filesystem::remove(temporary, error);
        throw PngError("Cannot write the picture \"" + file.string() + "\"");
    }
}

}  // namespace engine::render
