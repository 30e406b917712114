#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/res/Asset.h"
#include "engine/res/AssetSource.h"
#include "engine/res/AssetType.h"

namespace engine::res {

// Turns the bytes of files with certain extensions into assets of one type.
class AssetLoader {
public:
    // Makes the asset, or throws AssetLoadError naming the source.
    using Function = std::function<std::shared_ptr<Asset>(const AssetSource&)>;

    // No extensions: files of every extension.
    AssetLoader(const AssetType& type, std::vector<std::string> extensions, Function load);

    const AssetType& Type() const { return *type_; }
    // A file without extension is taken for whatever type is asked of it.
    bool Accepts(std::string_view extension) const;
    // The asset, named after the path's last segment.
    std::shared_ptr<const Asset> Load(const AssetSource& source) const;

private:
    const AssetType* type_;
    std::vector<std::string> extensions_;
    Function load_;
};

}  // namespace engine::res
