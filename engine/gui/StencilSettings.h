#pragma once

#include <cstdint>
#include <string>

namespace engine::gui {

class Material;

// How a drawn pixel is compared with the stencil value already at that pixel.
enum class CompareFunction { Disabled, Never, Less, Equal, LessEqual, Greater, NotEqual, GreaterEqual, Always };
// What happens to the stencil value of a pixel that passed the comparison.
enum class StencilOp { Keep, Zero, Replace, IncrementSaturate, DecrementSaturate, Invert, IncrementWrap, DecrementWrap };

// The stencil settings of a material, kept in its float properties "_Stencil", "_StencilComp",
// "_StencilOp", "_StencilReadMask", "_StencilWriteMask" and "_ColorMask" (15 draws colour, 0 draws
// only into the stencil). A material without "_StencilComp" has no stencil test.
struct StencilSettings {
    int ref = 0;
    CompareFunction comp = CompareFunction::Always;
    StencilOp op = StencilOp::Keep;
    int readMask = 255;
    int writeMask = 255;
    bool colorWrite = true;

    // The masks between a graphic and its sorting canvas can count no further than the stencil's bits.
    static constexpr int kMaxDepth = 8;

    // The settings of a graphic beneath depth masks: drawn only inside all of them.
    static StencilSettings Masked(int depth);
    // The settings a mask's own graphic draws with, depth being the masks above the mask, and those
    // that take its shape out of the stencil again after its children.
    static StencilSettings MaskWrite(int depth, bool showGraphic);
    static StencilSettings MaskClear(int depth);

    // Reads them from a material; false when it has no stencil test.
    static bool Of(const Material& material, StencilSettings& settings);
    void ApplyTo(Material& material) const;
    // A short description for material names: "stencil 1 Equal Keep".
    std::string Describe() const;

    friend bool operator==(const StencilSettings&, const StencilSettings&) = default;
};

}  // namespace engine::gui
