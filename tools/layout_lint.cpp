// Checks every layout file under an assets directory: layout_lint DIR. Prints each fault and exits
// with 1 when there is any, 2 when it cannot run.

#include <exception>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "app/GameComponents.h"
#include "engine/core/Engine.h"
#include "engine/layout/LayoutLint.h"
#include "engine/render/ImageAssets.h"

// Faults and error messages go to the standard error, so a run without faults prints nothing there
// from this function.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: layout_lint DIR\n";
        return 2;
    }
    const std::filesystem::path dir = argv[1];
    std::error_code error;
    // With the error_code overload a path that is missing or cannot be read gives false instead of
    // throwing, and ends in the same message.
    if (!std::filesystem::is_directory(dir, error)) {
        std::cerr << "layout_lint: \"" << dir.string() << "\" is not a directory\n";
        return 2;
    }
    try {
        engine::EngineOptions options;
        options.assetsDir = dir;
        engine::Engine engine(std::move(options));
        // The engine has to be running and the asset and component types registered before the
        // check, which reads layouts that name them.
        engine::render::ImageAssets::Register();
        fourkitchens::RegisterGameComponents();
        fourkitchens::RegisterGameComponents();
        const std::vector<std::string> faults = engine::layout::LayoutLint::Check(dir);
        for (const std::string& fault : faults) std::cerr << fault << "\n";
        // An exit code of 1 is kept for faults found; an exception ends in 2 below, so a script
        // can tell the two apart.
        if (!faults.empty()) {
            std::cerr << "layout_lint: " << std::to_string(faults.size()) << " faulty layout file"
                      << (faults.size() == 1 ? "" : "s") << "\n";
            return 1;
        }
    } catch (const std::exception& e) {
        std::cerr << "layout_lint: " << e.what() << "\n";
        return 2;
    }
    return 0;
}
