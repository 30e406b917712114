#pragma once

#include <cctype>
#include <cstdio>
#include <ostream>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

namespace json_test {

// A case's description as a test name: its words run together, each capitalised, with only their
// letters and digits ("non-BMP character" gives "NonBMPCharacter").
inline std::string CaseName(std::string_view what) {
    std::string name;
    bool word_start = true;
    for (const char c : what) {
        const auto byte = static_cast<unsigned char>(c);
        if (!std::isalnum(byte)) {
            word_start = true;
            continue;
        }
        name += word_start ? static_cast<char>(std::toupper(byte)) : c;
        word_start = false;
    }
    return name;
}

// Names each case of a parameterised suite after its `what`.
struct NamedByWhat {
    template <class Case>
    std::string operator()(const testing::TestParamInfo<Case>& info) const {
        return CaseName(info.param.what);
    }
};

// Text in double quotes with every byte outside printable ASCII escaped, so control characters,
// invalid bytes and CJK text read plainly in failure output.
inline void PrintQuoted(std::string_view text, std::ostream& out) {
    out << '"';
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        switch (c) {
            case '\n': out << "\\n"; break;
            case '\t': out << "\\t"; break;
            case '\r': out << "\\r"; break;
            case '"': out << "\\\""; break;
            case '\\': out << "\\\\"; break;
            default:
                if (byte >= 32 && byte < 127) {
                    out << c;
                } else {
                    char hex[5];
                    std::snprintf(hex, sizeof hex, "\\x%02X", byte);
                    out << hex;
                }
        }
    }
    out << '"';
}

}  // namespace json_test
