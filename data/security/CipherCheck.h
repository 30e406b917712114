#pragma once

#include <string_view>

namespace ZOdirid::Security {

// Proves at start-up that the key material of the saves can cipher: a probe text enciphered and
// deciphered under the "AESKey" and "DESKey" material must come back unchanged, and the stored entry
// `witnessKey` (one that every save holds), when present, must decipher to text. A key of the right
// length that is not the one the saves were made with deciphers them to noise, and the game would then
// write defaults over them. Otherwise it throws engine::StartupFault naming the settings (or the
// built-in asset) that supplied the material, before any saved value is read or written.
class CipherCheck {
public:
    static void Run(std::string_view witnessKey);
    // The probe of the "DESKey" material alone, which deciphers built-in files before the store is open.
    static void ProbeFileKey();
};

}  // namespace ZOdirid::Security
