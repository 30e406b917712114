#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// Declared only, so that an includer pays for the JSON model, big integers, cameras, sprite renderers
// and templates only where it uses them.
namespace ZOdirid::Data::Json {
class JToken;
using JTokenPtr = std::shared_ptr<JToken>;
}  // namespace ZOdirid::Data::Json
namespace engine {
template <class T>
class Handle;
}  // namespace engine
namespace engine::gui {
class Camera;
class SpriteRenderer;
}  // namespace engine::gui
namespace engine::layout {
class Template;
}  // namespace engine::layout
namespace engine::res {
template <class T>
class AssetRef;
}  // namespace engine::res

namespace UI {

class BigInteger;  // framework/UI/BigInteger.h

// Static helpers shared by the game's screens and modules.
class Utils {
public:
    // The JSON document saved under key in the encrypted preference store; a new empty object when
    // nothing (or the empty text) is saved there. A damaged entry throws the store's or the parser's error.
    static ZOdirid::Data::Json::JTokenPtr GetJson(std::string_view key);
    // Saves the token's compact JSON text under key in the encrypted preference store.
    static void SaveJson(std::string_view key, const ZOdirid::Data::Json::JTokenPtr& token);
    // The JSON document of the built-in text asset at the resource path key (never a downloaded one).
    // A missing asset throws engine::res::MissingAssetError; malformed text the parser's error.
    static ZOdirid::Data::Json::JTokenPtr GetLocalJson(std::string_view key);

    // The nearest integer to val × 100, halves to the even one (0.125 gives 12, 0.375 gives 38). A
    // result outside the 32-bit range, or NaN, throws std::overflow_error.
    static std::int32_t ToPercent(float val);
    static std::int32_t ToPercent(double val);
    // The number in short form: up to 3 digits untouched, else 3 to 5 leading digits with a "." and a
    // letter for the power of a thousand (12345 gives 12.34a, 1234567 gives 1.23b).
    static std::string FormatBigInt(const BigInteger& bigInt);
    // The integer part of val; NaN and the infinities throw std::overflow_error.
    static BigInteger ToBigInt(double val);
    // The character of code num + 96 (1 gives "a"); one that is no Unicode character throws
    // std::out_of_range.
    static std::string GetA_Z(int num);
    // The pieces between the commas as 32-bit integers; a piece that is not one throws FormatError.
    static std::vector<std::int32_t> Str2IntArr(std::string_view str);

    // The scene's main camera, or null. The camera found is remembered and looked up again once it
    // is destroyed (or while none was found).
    static engine::gui::Camera* MainCameraCache();
    // The character template at the resource path "Character/<level>", through UResources (so a
    // downloaded patch stands in for it); empty when there is none.
    static engine::res::AssetRef<engine::layout::Template> GetCharacterObj(int level);
    // Whether the pointer lies over anything the UI takes hits on; false without a current event system.
    static bool IfTouchUI();
    // Draws the renderer in the sorting layer "Game" or "UpUI".
    static void SetGameLayer(engine::gui::SpriteRenderer& renderer);
    static void SetUpUILayer(engine::gui::SpriteRenderer& renderer);

private:
    static engine::Handle<engine::gui::Camera> _mainCamera;
};

}  // namespace UI
