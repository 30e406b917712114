/*
 * Runs a load function on a source and names the asset it makes, after checking that it is of the
 * declared type.
 */
#include "engine/res/AssetLoader.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/res/ResourcePath.h"

namespace engine::res {

// Only the type's address is kept, so the type must outlive the loader.
AssetLoader::AssetLoader(const AssetType& type, std::vector<std::string> extensions, Function load)
    : type_(&type), extensions_(std::move(extensions)), load_(std::move(load)) {}

bool AssetLoader::Accepts(std::string_view extension) const {
    return extensions_.empty() || extension.empty() || std::find(extensions_.begin(), extensions_.end(), extension) != extensions_.end();
}

std::shared_ptr<const Asset> AssetLoader::Load(const AssetSource& source) const {
    std::shared_ptr<Asset> asset = load_(source);
    // A null or mistyped result is an error of the load function, not of the file, hence
    // logic_error.
    if (!asset || !type_->Matches(*asset))
        throw std::logic_error("The loader of " + type_->Name() + " made no " + type_->Name() + " of " + source.origin);
    asset->name_ = ResourcePath::LastSegment(source.path);
    asset->origin_ = source.origin;
    return asset;
}

}  // namespace engine::res
