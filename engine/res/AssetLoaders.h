#pragma once

#include <string>
#include <string_view>

#include "engine/res/AssetLoader.h"
#include "engine/res/AssetType.h"

namespace engine::res {

// The loaders, one per asset type. Text assets are registered from the start; data assets register
// on their first typed load; layout files, sprites and audio clips register theirs in their own
// subsystems. Registration is process-wide and happens on the main thread.
class AssetLoaders {
public:
    // Registers (or replaces) the loader of a type.
    static void Register(AssetLoader loader);
    // Untyped loads of files with this extension use the loader of this type.
    static void SetDefault(std::string extension, const AssetType& type);

    // The loader of a type; throws std::logic_error when none is registered.
    static const AssetLoader& For(const AssetType& type);
    static const AssetLoader* Find(const AssetType& type);

    // The loader that reads a file of this extension as the type: the type's loader when it accepts
    // the extension; for any type, the extension's default loader. Null when neither fits; throws
    // std::logic_error for a type without loader.
    static const AssetLoader* ForFile(const AssetType& type, std::string_view extension);
};

}  // namespace engine::res
