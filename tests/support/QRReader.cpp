/*
 * Turns a texture into a PNG in a temporary file, runs the zbarimg program on it through a shell
 * and returns what that prints.
 */
#include "support/QRReader.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/render/Png.h"

namespace testing_support {

std::string DecodeQR(const engine::gui::Texture& texture) {
    std::vector<engine::gui::Color32> topFirst;
    // Texture row 0 is the bottom one, so the rows are taken from the last down to 0.
    for (int y = texture.Height() - 1; y >= 0; --y)
        for (int x = 0; x < texture.Width(); ++x) topFirst.push_back(texture.GetPixel(x, y));
    const std::string png = engine::render::Png::Encode(texture.Width(), texture.Height(), topFirst.data());

    std::string path = (std::filesystem::temp_directory_path() / "fk_qr_XXXXXX.png").string();
    // The 4 is the length of ".png", the suffix kept while the X characters are replaced in place.
    const int fd = ::mkstemps(path.data(), 4);
    if (fd < 0) throw std::runtime_error("no temporary file");
    ::close(fd);
    std::ofstream(path, std::ios::binary) << png;
    const std::string command = std::string(kZbarImg) + " --raw -q " + path + " 2>/dev/null";
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(::popen(command.c_str(), "r"), &::pclose);
    std::string out;
    char buffer[256];
    while (pipe && std::fgets(buffer, sizeof buffer, pipe.get())) out += buffer;
    // Closing the pipe waits for the program to end, before its input file is removed.
    pipe.reset();
    std::filesystem::remove(path);
    if (!out.empty() && out.back() == '\n') out.pop_back();
    return out;
}

}  // namespace testing_support
