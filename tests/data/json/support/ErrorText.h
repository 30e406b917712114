#pragma once

#include <exception>
#include <string>

namespace json_test {

// The text of what the call throws, or "no error".
template <class Call>
std::string ErrorText(Call call) {
    try {
        call();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "no error";
}

}  // namespace json_test
