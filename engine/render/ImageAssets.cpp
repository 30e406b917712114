/*
 * Turns a decoded PNG into the three kinds of asset that share its extension. Each loader goes
 * through Decode, which rewraps decoding failures, and ToTexture, which flips the rows; the sprite
 * and atlas loaders also read a JSON text chunk stored inside the picture itself. Chunk contents
 * are checked before any sprite is built from them, because BorderAt and PivotAt index the lists
 * without checks of their own. Register must run before the resource layer can pick these loaders
 * for a type or for an untyped load.
 */
#include "engine/render/ImageAssets.h"

#include <vector>

#include "data/json/FieldVisitor.h"
#include "engine/res/AssetLoadError.h"
#include "engine/res/AssetLoaders.h"
#include "engine/res/DataAssetLoader.h"
#include "engine/res/ResourcePath.h"
#include "engine/render/Png.h"
#include "engine/render/SpriteAsset.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/TextureAsset.h"

namespace engine::render {

namespace {

using ZOdirid::Data::Json::FieldVisitor;

// The optional settings of a single sprite. Both lists may stay empty, which means no border and a
// pivot in the centre; otherwise they hold four and two numbers.
struct SpriteChunk {
    std::vector<float> border;
    std::vector<float> pivot;
    float pixelsPerUnit = 100;

    static void Fields(FieldVisitor& v) {
        v.Field("border", &SpriteChunk::border);
        v.Field("pivot", &SpriteChunk::pivot);
        v.Field("pixelsPerUnit", &SpriteChunk::pixelsPerUnit);
    }
};

// Settings of many sprites as flat parallel lists: sprite i has names[i], four numbers from
// rects[4 * i], four from borders[4 * i] and two from pivots[2 * i]. One pixelsPerUnit serves them
// all.
struct AtlasChunk {
    std::vector<std::string> names;
    std::vector<float> rects;
    std::vector<float> borders;
    std::vector<float> pivots;
    float pixelsPerUnit = 100;

    static void Fields(FieldVisitor& v) {
        v.Field("names", &AtlasChunk::names);
        v.Field("rects", &AtlasChunk::rects);
        v.Field("borders", &AtlasChunk::borders);
        v.Field("pivots", &AtlasChunk::pivots);
        v.Field("pixelsPerUnit", &AtlasChunk::pixelsPerUnit);
    }
};

// The common start of this file's error messages, so that each one names both the asset path and
// where its bytes came from.
std::string Where(const res::AssetSource& source) { return "The picture \"" + source.path + "\" (" + source.origin + ")"; }

PngImage Decode(const res::AssetSource& source) {
    try {
        return Png::Decode(source.bytes, source.origin);
    } catch (const PngError& error) {
        // Callers of a loader expect AssetLoadError, so the decoder's own error type does not
        // leave this function.
        throw res::AssetLoadError(Where(source) + ": " + error.what());
    }
}

// Reads a text chunk's JSON into a declared type; a missing chunk leaves the defaults.
template <class T>
bool ReadChunk(const PngImage& image, const res::AssetSource& source, std::string_view keyword, T& out) {
    auto found = image.texts.find(keyword);
    if (found == image.texts.end()) return false;
    // The chunk is presented as a JSON source of its own, with the keyword added to the origin, so
    // a parsing error can point at the chunk rather than at the whole picture.
    res::AssetSource chunk{source.path, "json", source.origin + ", chunk \"" + std::string(keyword) + "\"", found->second};
    res::DataAssetLoader::Fill(&out, ZOdirid::Data::Json::FieldsOf<T>(), chunk);
    return true;
}

// A list holds `per` values for each of `count` sprites, or none (the defaults).
void CheckPerItem(const std::vector<float>& values, std::size_t per, std::size_t count, const std::string& where,
                  std::string_view field) {
    // For 3 sprites and 4 values each, 12 numbers pass and so does an empty list; 4 or 11 numbers
    // are refused. Passing this check is what makes the later indexing stay in range.
    if (values.empty() || values.size() == per * count) return;
    throw res::AssetLoadError(where + ": \"" + std::string(field) + "\" needs " + std::to_string(per) +
                              " numbers for each of the " + std::to_string(count) + " sprites");
}

// Needs a list that CheckPerItem accepted. As CheckInside adds them up, x and z are the horizontal
// borders and y and w the vertical ones.
gui::Vec4 BorderAt(const std::vector<float>& values, std::size_t i) {
    if (values.empty()) return {};
    return {values[4 * i], values[4 * i + 1], values[4 * i + 2], values[4 * i + 3]};
}

// Pivots are fractions of the sprite, so the default is its centre whatever its size.
Vec2 PivotAt(const std::vector<float>& values, std::size_t i) {
    if (values.empty()) return {0.5f, 0.5f};
    return {values[2 * i], values[2 * i + 1]};
}

void CheckInside(const gui::Rect& rect, gui::Vec4 border, const PngImage& image, const std::string& where,
                 const std::string& name) {
    // Touching the picture's edge is allowed: in a picture 64 pixels wide, x 48 with width 16 ends
    // at 64 and passes, while width 17 fails. Empty rectangles are refused too.
    bool inside = rect.x >= 0 && rect.y >= 0 && rect.width > 0 && rect.height > 0 &&
                  rect.XMax() <= static_cast<float>(image.width) && rect.YMax() <= static_cast<float>(image.height);
    if (!inside) throw res::AssetLoadError(where + ": the sprite \"" + name + "\" lies outside the picture");
    // Opposite borders may meet but not overlap: a sprite 10 wide takes 4 and 6, but not 5 and 6.
    bool borderFits = border.x >= 0 && border.y >= 0 && border.z >= 0 && border.w >= 0 &&
                      border.x + border.z <= rect.width && border.y + border.w <= rect.height;
    if (!borderFits) throw res::AssetLoadError(where + ": the border of the sprite \"" + name + "\" does not fit it");
}

std::shared_ptr<res::Asset> LoadTexture(const res::AssetSource& source) {
    return std::make_shared<TextureAsset>(ImageAssets::ToTexture(Decode(source), std::string(res::ResourcePath::LastSegment(source.path))));
}

std::shared_ptr<res::Asset> LoadSprite(const res::AssetSource& source) {
    PngImage image = Decode(source);
    std::string name(res::ResourcePath::LastSegment(source.path));
    SpriteChunk chunk;
    // Without the chunk the defaults stand, and they need no size check because both lists are
    // empty.
    if (ReadChunk(image, source, "sprite", chunk)) {
        CheckPerItem(chunk.border, 4, 1, Where(source), "border");
        CheckPerItem(chunk.pivot, 2, 1, Where(source), "pivot");
    }
    // The sprite covers the whole picture, so the check below can only fail on its border.
    gui::Rect rect{0, 0, static_cast<float>(image.width), static_cast<float>(image.height)};
    gui::Vec4 border = BorderAt(chunk.border, 0);
    CheckInside(rect, border, image, Where(source), name);
    auto texture = ImageAssets::ToTexture(image, name);
    return std::make_shared<SpriteAsset>(
        std::make_shared<gui::Sprite>(name, texture, rect, PivotAt(chunk.pivot, 0), chunk.pixelsPerUnit, border));
}

std::shared_ptr<res::Asset> LoadAtlas(const res::AssetSource& source) {
    PngImage image = Decode(source);
    const std::string where = Where(source);
    AtlasChunk chunk;
    // Unlike the sprite chunk this one is required, since nothing else says how the picture is cut
    // up.
    if (!ReadChunk(image, source, "atlas", chunk)) throw res::AssetLoadError(where + " has no \"atlas\" chunk");
    std::size_t count = chunk.names.size();
    // Rectangles have no default, so an empty list is accepted only when there are no names
    // either; that gives an atlas without sprites.
    if (chunk.rects.size() != 4 * count)
        throw res::AssetLoadError(where + ": \"rects\" needs 4 numbers for each of the " + std::to_string(count) +
                                  " sprites");
    CheckPerItem(chunk.borders, 4, count, where, "borders");
    CheckPerItem(chunk.pivots, 2, count, where, "pivots");
    // Made once and shared by all the sprites, which differ only in their rectangles and settings.
    auto texture = ImageAssets::ToTexture(image, std::string(res::ResourcePath::LastSegment(source.path)));
    std::vector<std::shared_ptr<gui::Sprite>> sprites;
    for (std::size_t i = 0; i < count; ++i) {
        const std::string& name = chunk.names[i];
        // Compares with the earlier names only, which is enough to find each duplicate pair.
        for (std::size_t j = 0; j < i; ++j)
            if (chunk.names[j] == name) throw res::AssetLoadError(where + " names the sprite \"" + name + "\" twice");
        gui::Rect rect{chunk.rects[4 * i], chunk.rects[4 * i + 1], chunk.rects[4 * i + 2], chunk.rects[4 * i + 3]};
        gui::Vec4 border = BorderAt(chunk.borders, i);
        CheckInside(rect, border, image, where, name);
        sprites.push_back(std::make_shared<gui::Sprite>(name, texture, rect, PivotAt(chunk.pivots, i), chunk.pixelsPerUnit, border));
    }
    return std::make_shared<SpriteAtlas>(sprites);
}

}  // namespace

// All three loaders claim "png", so the requested asset type decides between them; the default set
// last settles loads that name no type.
void ImageAssets::Register() {
    res::AssetLoaders::Register(res::AssetLoader(res::AssetType::Of<TextureAsset>(), {"png"}, &LoadTexture));
    res::AssetLoaders::Register(res::AssetLoader(res::AssetType::Of<SpriteAsset>(), {"png"}, &LoadSprite));
    res::AssetLoaders::Register(res::AssetLoader(res::AssetType::Of<SpriteAtlas>(), {"png"}, &LoadAtlas));
    res::AssetLoaders::SetDefault("png", res::AssetType::Of<SpriteAsset>());
}

std::shared_ptr<gui::Texture> ImageAssets::ToTexture(const PngImage& image, std::string name) {
    auto texture = std::make_shared<gui::Texture>(image.width, image.height);
    texture->SetName(std::move(name));
    for (int y = 0; y < image.height; ++y) {
        // PNG rows run from the top and texture rows from the bottom, so with height 4, y 0 reads
        // row 3 and y 3 reads row 0. The cast comes before the multiplication so the offset is
        // computed in std::size_t rather than int.
        const gui::Color32* row = image.pixels.data() + static_cast<std::size_t>(image.height - 1 - y) * image.width;
        for (int x = 0; x < image.width; ++x) texture->SetPixel(x, y, row[x]);
    }
    return texture;
}

}  // namespace engine::render
