#pragma once

#include <string>
#include <string_view>

namespace engine::io {

// Percent-encoding of text that goes into an address or a form body.
class UrlEscape {
public:
    // Every byte other than the unreserved ASCII letters, digits and "-._~" as "%XX" (upper-case hex),
    // so the result is one inert piece of an address whatever the text holds.
    static std::string Escape(std::string_view text);
};

}  // namespace engine::io
