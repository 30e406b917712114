#pragma once

#include <span>
#include <string>
#include <string_view>

#include "data/localization/FormatArg.h"
#include "engine/core/Culture.h"

// Composite formatting: "{0}" is replaced by the first argument, "{1:N0}" by the second with a format,
// "{0,6}" pads it to six characters on the left ("{0,-6}" on the right); "{{" and "}}" stand for single
// braces. Numbers are written in the given culture:
//   (none), G[n]  integers in decimal; floats and doubles with up to n (default 7 / 15) significant digits
//   D[n]          integers with at least n digits
//   F[n]          fixed point with n decimals (default 2), rounded to the nearest, exact ties to even
//   N[n]          as F, with group separators
// A text argument ignores its format. A malformed format text, an argument index that was not given or
// another format specifier throws FormatError.
class CompositeFormat {
public:
    static std::string Format(std::string_view format, std::span<const FormatArg> args, const engine::Culture& culture);
};
