#pragma once

#include <stdexcept>

namespace ZOdirid::Security {

// A cipher text that cannot be deciphered: not Base64, not whole blocks, a broken padding, or plain bytes
// that are nothing but zeros. Damaged or foreign data, as opposed to a bad key, which is an
// std::invalid_argument.
class CipherTextError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace ZOdirid::Security
