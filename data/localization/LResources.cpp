/*
 * Gives UResources loads a second chance: ConvertAssetPath puts the language prefix on the path,
 * and when that try fails, the path as given is loaded instead. The blocking loads chain both
 * tries directly, while the asynchronous ones carry path and callback inside the first try's
 * callback.
 */
#include "data/localization/LResources.h"

namespace ZOdirid::Localization {

using Update::UResources;

LResources::AssetPtr LResources::Load(std::string_view path, const engine::res::AssetType& type) {
    AssetPtr asset = UResources::Load(Localization::ConvertAssetPath(path), type);
    return asset ? asset : UResources::Load(path, type);
}

void LResources::LoadAsync(std::string_view path, const engine::res::AssetType& type, Update::LoadCallback callback) {
    // The path is copied because the caller's view may end before the first try does; type is kept
    // by reference, so it must live until then.
    UResources::LoadAsync(Localization::ConvertAssetPath(path), type,
                          [path = std::string(path), &type, callback = std::move(callback)](const AssetPtr& asset) mutable {
                              if (!asset) {
                                  // This calls UResources, not LoadAsync of this class, so there
                                  // is no third try and a null result reaches the callback.
                                  UResources::LoadAsync(path, type, std::move(callback));
                              } else if (callback) {
                                  callback(asset);
                              }
                          });
}

std::optional<Update::DownloadedFile> LResources::ReqFile(std::string_view path) {
    std::optional<Update::DownloadedFile> file = UResources::ReqFile(Localization::ConvertAssetPath(path));
    return file ? file : UResources::ReqFile(path);
}

LResources::RequestPtr LResources::LoadStreamingAsset(std::string_view path) {
    RequestPtr request = UResources::LoadStreamingAsset(Localization::ConvertAssetPath(path));
    // The error text decides here, not a null test; when both tries fail, the caller gets the
    // plain path's request with its error.
    return request->Error().empty() ? request : UResources::LoadStreamingAsset(path);
}

void LResources::LoadStreamingAssetAsync(std::string_view path, Update::RequestCallback callback) {
    UResources::LoadStreamingAssetAsync(Localization::ConvertAssetPath(path),
                                        [path = std::string(path), callback = std::move(callback)](const RequestPtr& request) mutable {
                                            if (!request->Error().empty()) {
                                                UResources::LoadStreamingAssetAsync(path, std::move(callback));
                                            } else if (callback) {
                                                callback(request);
                                            }
                                        });
}

}  // namespace ZOdirid::Localization
