/*
 * Builds the stencil state for nested masks and converts it to and from a material's float
 * properties. Each nesting level owns one stencil bit: MaskWrite sets it inside the masks above,
 * Masked limits content to pixels holding all the bits, and MaskClear removes the bit. Draw in
 * that order, with one depth for MaskWrite and MaskClear and one more for the mask's children.
 */
#include "engine/gui/StencilSettings.h"

#include <algorithm>
#include <cmath>

#include "engine/gui/Material.h"

namespace engine::gui {
namespace {

// Describe indexes these by enum value, so their order must follow CompareFunction and StencilOp
// exactly.
constexpr const char* kCompareNames[] = {"Disabled", "Never", "Less", "Equal", "LessEqual",
                                         "Greater", "NotEqual", "GreaterEqual", "Always"};
constexpr const char* kOpNames[] = {"Keep", "Zero", "Replace", "IncrementSaturate",
                                    "DecrementSaturate", "Invert", "IncrementWrap", "DecrementWrap"};

// Drops the fraction and keeps the result within eight bits: 300 gives 255, -4 gives 0, and NaN
// gives 0.
int ByteOf(float value) { return std::isfinite(value) ? std::clamp(static_cast<int>(value), 0, 255) : 0; }

// Count must equal the number of enumerators, or a number without a name could get through.
template <class E, int Count>
E EnumOf(float value, E fallback) {
    if (!std::isfinite(value)) return fallback;
    int i = static_cast<int>(value);
    return i >= 0 && i < Count ? static_cast<E>(i) : fallback;
}

// Each mask owns one bit: a graphic beneath d masks needs the lowest d bits set.
int BitsBelow(int depth) { return (1 << std::clamp(depth, 0, StencilSettings::kMaxDepth)) - 1; }

}  // namespace

// Depth 2 gives bits 3, so a pixel passes when its two lowest bits are set, whatever the higher
// ones hold. Depth 0 compares 0 with 0 and passes everywhere.
StencilSettings StencilSettings::Masked(int depth) {
    int bits = BitsBelow(depth);
    return {bits, CompareFunction::Equal, StencilOp::Keep, bits, 0, true};
}

StencilSettings StencilSettings::MaskWrite(int depth, bool showGraphic) {
    // An outermost mask has no bits to test; writing all eight bits makes its pixels exactly 1,
    // whatever they held.
    if (depth <= 0) return {1, CompareFunction::Always, StencilOp::Replace, 255, 255, showGraphic};
    int above = BitsBelow(depth);
    int own = BitsBelow(depth + 1);
    // The read mask omits the mask's own bit, which is not set yet: at depth 1 the test looks at
    // bit 0 alone, and passing pixels become 3.
    return {own, CompareFunction::Equal, StencilOp::Replace, above, own, showGraphic};
}

StencilSettings StencilSettings::MaskClear(int depth) {
    if (depth <= 0) return {1, CompareFunction::Always, StencilOp::Zero, 255, 255, false};
    int above = BitsBelow(depth);
    // The reference lacks the mask's own bit but the write mask covers it, so at depth 1 a pixel
    // of 3 returns to 1 and the parent's bit survives.
    return {above, CompareFunction::Equal, StencilOp::Replace, above, BitsBelow(depth + 1), false};
}

bool StencilSettings::Of(const Material& material, StencilSettings& settings) {
    if (!material.HasProperty("_StencilComp")) return false;
    settings.comp = EnumOf<CompareFunction, 9>(material.GetFloat("_StencilComp"), CompareFunction::Always);
    // The comparison has already been overwritten here, so a caller must not rely on the settings
    // after false.
    if (settings.comp == CompareFunction::Disabled) return false;
    settings.ref = ByteOf(material.GetFloat("_Stencil"));
    settings.op = EnumOf<StencilOp, 8>(material.GetFloat("_StencilOp"), StencilOp::Keep);
    settings.readMask = material.HasProperty("_StencilReadMask") ? ByteOf(material.GetFloat("_StencilReadMask")) : 255;
    settings.writeMask = material.HasProperty("_StencilWriteMask") ? ByteOf(material.GetFloat("_StencilWriteMask")) : 255;
    settings.colorWrite = !material.HasProperty("_ColorMask") || material.GetFloat("_ColorMask") != 0;
    return true;
}

void StencilSettings::ApplyTo(Material& material) const {
    material.SetFloat("_Stencil", static_cast<float>(ref));
    material.SetFloat("_StencilComp", static_cast<float>(comp));
    material.SetFloat("_StencilOp", static_cast<float>(op));
    material.SetFloat("_StencilReadMask", static_cast<float>(readMask));
    material.SetFloat("_StencilWriteMask", static_cast<float>(writeMask));
    material.SetFloat("_ColorMask", colorWrite ? 15.0f : 0.0f);
}

std::string StencilSettings::Describe() const {
    return "stencil " + std::to_string(ref) + " " + kCompareNames[static_cast<int>(comp)] + " " +
           kOpNames[static_cast<int>(op)];
}

}  // namespace engine::gui
