/*
 * Gathers static helpers for stored JSON, number conversion and text, and scene and UI lookups.
 * Both ToPercent forms go through RoundHalfToEven and then ToInt32, which does the range check;
 * FormatBigInt takes its suffix from GetA_Z. Conversions throw on values they cannot represent
 * instead of wrapping or clamping. The only state kept between calls here is the remembered camera
 * handle.
 */
#include "framework/UI/Utils.h"

#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <stdexcept>

#include "data/json/JObject.h"
#include "data/json/Wtf8.h"
#include "data/localization/FormatError.h"
#include "data/resources/UResources.h"
#include "data/security/EncryptedPrefs.h"
#include "engine/core/Culture.h"
#include "engine/core/Handle.h"
#include "engine/core/Input.h"
#include "engine/gui/Camera.h"
#include "engine/gui/EventSystem.h"
#include "engine/gui/HitTester.h"
#include "engine/gui/SpriteRenderer.h"
#include "engine/layout/Template.h"
#include "engine/res/AssetRef.h"
#include "engine/res/BuiltinResources.h"
#include "engine/res/TextAsset.h"
#include "framework/UI/BigInteger.h"

namespace UI {

namespace {

// Rounds to the nearest integer, halves to the even one, without depending on the FPU's mode.
double RoundHalfToEven(double value) {
    // Flooring, unlike truncation, keeps the fraction from going negative: -2.5 gives floor -3 and
    // fraction 0.5, and since -3 is odd the result is -2.
    const double floor = std::floor(value);
    const double fraction = value - floor;
    if (fraction > 0.5) return floor + 1;
    if (fraction < 0.5) return floor;
    // NaN and the infinities fail both comparisons above and come out of this line still not
    // finite, which ToInt32 then refuses.
    return std::fmod(floor, 2) == 0 ? floor : floor + 1;
}

std::int32_t ToInt32(double rounded) {
    constexpr double kMin = std::numeric_limits<std::int32_t>::min();
    constexpr double kMax = std::numeric_limits<std::int32_t>::max();
    // The test is negated so that NaN, which fails every comparison, throws as well. It must come
    // before the cast, because converting an out-of-range double to an integer is undefined.
    if (!(rounded >= kMin && rounded <= kMax))
        throw std::overflow_error("Value was either too large or too small for an Int32.");
    return static_cast<std::int32_t>(rounded);
}

}  // namespace

// Defined here because the header only declares Handle, and a definition needs the complete type.
engine::Handle<engine::gui::Camera> Utils::_mainCamera;

ZOdirid::Data::Json::JTokenPtr Utils::GetJson(std::string_view key) {
    ZOdirid::Data::Json::JTokenPtr token =
        ZOdirid::Data::Json::JToken::Parse(ZOdirid::Security::EncryptedPrefs::GetString(key, ""));
    // The new object is not stored anywhere, so changes made to it last only if the caller passes
    // it to SaveJson.
    return token ? token : std::make_shared<ZOdirid::Data::Json::JObject>();
}

void Utils::SaveJson(std::string_view key, const ZOdirid::Data::Json::JTokenPtr& token) {
    // Checked before the token is dereferenced, so a null one leaves the saved entry as it was.
    if (!token) throw std::invalid_argument("SaveJson(\"" + std::string(key) + "\") has no token to save");
    ZOdirid::Security::EncryptedPrefs::SetString(key, token->ToString());
}

ZOdirid::Data::Json::JTokenPtr Utils::GetLocalJson(std::string_view key) {
    const auto asset = engine::res::BuiltinResources::Load<engine::res::TextAsset>(key);
    return ZOdirid::Data::Json::JToken::Parse(asset->Text());
}

// The product is brought back to float before it is rounded, so extra precision in an intermediate
// result cannot tip a half.
std::int32_t Utils::ToPercent(float val) { return ToInt32(RoundHalfToEven(static_cast<float>(val * 100.0f))); }

std::int32_t Utils::ToPercent(double val) { return ToInt32(RoundHalfToEven(val * 100.0)); }

std::string Utils::FormatBigInt(const BigInteger& bigInt) {
    std::string text = bigInt.str();
    if (text.size() < 4) return text;
    const std::size_t n = text.size();
    // The leading group has 1 to 3 characters: lengths 4, 5, 6 and 7 give 1, 2, 3 and 1.
    const std::size_t head = (n - 1) % 3 + 1;
    // With at least 4 characters, two always follow the head. They are cut, not rounded: 12399
    // gives 12.39.
    std::string shortForm = text.substr(0, head) + "." + text.substr(head, 2);
    // Counts the full groups of three after the head: length 5 gives 1, "a", and length 7 gives 2,
    // "b".
    return shortForm + GetA_Z(static_cast<int>((n - 1) / 3));
}

BigInteger Utils::ToBigInt(double val) {
    if (!std::isfinite(val)) throw std::overflow_error("Value was either too large or too small for a BigInteger.");
    // Truncation goes towards zero, so -2.7 gives -2.
    return BigInteger(std::trunc(val));
}

std::string Utils::GetA_Z(int num) {
    // Widened to 64 bits first, so adding 96 to a num near the int maximum cannot overflow.
    const std::int64_t code = static_cast<std::int64_t>(num) + 96;
    if (code < 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        throw std::out_of_range("No character has the code " + engine::Culture::Invariant().FormatInteger(code));
    std::string character;
    ZOdirid::Data::Json::Wtf8::AppendCodePoint(character, static_cast<char32_t>(code));
    return character;
}

std::vector<std::int32_t> Utils::Str2IntArr(std::string_view str) {
    std::vector<std::int32_t> numbers;
    for (;;) {
        const std::size_t comma = str.find(',');
        // Without a comma the count is npos, so the piece is the whole rest. An empty str, or the
        // end of "1,", still yields an empty piece that goes to the parser.
        const std::string_view piece = str.substr(0, comma);
        const std::optional<std::int32_t> number = engine::Culture::Current().ParseInt32(piece);
        // Throwing drops the numbers gathered so far, so a caller never gets a partial list.
        if (!number) throw FormatError("\"" + std::string(piece) + "\" is not a 32-bit integer");
        numbers.push_back(*number);
        if (comma == std::string_view::npos) return numbers;
        str.remove_prefix(comma + 1);
    }
}

engine::gui::Camera* Utils::MainCameraCache() {
    engine::gui::Camera* cached = _mainCamera.Get();
    // A camera already being destroyed counts as gone, even while its handle still resolves.
    if (cached && !cached->IsDestroying()) return cached;
    _mainCamera = engine::gui::Camera::Main();
    return _mainCamera.Get();
}

engine::res::AssetRef<engine::layout::Template> Utils::GetCharacterObj(int level) {
    // The invariant culture keeps the digits in the path the same under every locale.
    return ZOdirid::Update::UResources::Load<engine::layout::Template>("Character/" +
                                                                     engine::Culture::Invariant().FormatInteger(level));
}

bool Utils::IfTouchUI() {
    if (!engine::gui::EventSystem::Current()) return false;
    return !engine::gui::HitTester::HitAll(engine::Input::PointerPosition()).empty();
}

void Utils::SetGameLayer(engine::gui::SpriteRenderer& renderer) { renderer.SetSortingLayer("Game"); }

void Utils::SetUpUILayer(engine::gui::SpriteRenderer& renderer) { renderer.SetSortingLayer("UpUI"); }

}  // namespace UI
