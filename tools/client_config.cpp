// Enciphers the client's build configuration for the built-in resource "ClientConfig":
// client_config PLAIN OUT [ASSETS_DIR]. The key is the "DESKey" of the assets directory (the source
// tree's by default). Exits with 2 when it cannot run.

#include <exception>
#include <filesystem>
#include <iostream>

#include "data/json/JObject.h"
#include "data/security/DESUtil.h"
#include "data/security/FileBytes.h"
#include "engine/core/Engine.h"

int main(int argc, char** argv) {
    if (argc != 3 && argc != 4) {
        std::cerr << "usage: client_config PLAIN OUT [ASSETS_DIR]\n";
        return 2;
    }
    try {
        engine::EngineOptions options;
        if (argc == 4) options.assetsDir = argv[3];
        engine::Engine engine(std::move(options));
        const std::string plain = ZOdirid::Security::FileBytes::ReadText(argv[1]);
        if (!ZOdirid::Data::Json::JObject::Parse(plain)) throw std::runtime_error(std::string(argv[1]) + " holds no JSON object");
        ZOdirid::Security::FileBytes::Write(argv[2], ZOdirid::Security::DESUtil::DefaultEncrypt(plain));
    } catch (const std::exception& e) {
        std::cerr << "client_config: " << e.what() << "\n";
        return 2;
    }
    return 0;
}
