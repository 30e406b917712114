#pragma once

#include <memory>
#include <vector>

#include "data/json/FieldVisitor.h"
#include "engine/res/AssetLoader.h"
#include "engine/res/AssetLoaders.h"
#include "engine/res/AssetSource.h"
#include "engine/res/AssetType.h"

namespace engine::res {

// Data assets: a type derived from Asset that declares `static void Fields(FieldVisitor&)` is read
// from a JSON object whose members set its fields. A field the object does not set keeps the value the
// type's constructor gave it. An unknown member, a value of the wrong type or text that is not a JSON
// object is an AssetLoadError naming the asset and the field.
class DataAssetLoader {
public:
    template <class T>
        requires ZOdirid::Data::Json::HasFields<T> && std::derived_from<T, Asset>
    static void Register() {
        AssetLoaders::Register(AssetLoader(AssetType::Of<T>(), {"json"}, [](const AssetSource& source) {
            auto asset = std::make_shared<T>();
            Fill(asset.get(), ZOdirid::Data::Json::FieldsOf<T>(), source);
            return asset;
        }));
    }

    // The type to ask a load for: a data-asset type gets its loader registered on first use, unless
    // another loader was registered for it.
    template <class T>
        requires std::derived_from<T, Asset>
    static const AssetType& TypeOf() {
        if constexpr (ZOdirid::Data::Json::HasFields<T>) {
            static const bool registered = [] {
                if (!AssetLoaders::Find(AssetType::Of<T>())) Register<T>();
                return true;
            }();
            (void)registered;
        }
        return AssetType::Of<T>();
    }

    // Sets the fields of object (of the type that declared them) from the JSON object in the source.
    static void Fill(void* object, const std::vector<ZOdirid::Data::Json::FieldInfo>& fields, const AssetSource& source);
};

}  // namespace engine::res
