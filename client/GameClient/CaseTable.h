#pragma once

namespace GameClient {

// The simple upper-case mapping of Unicode: each character to one character, so texts compare
// ignoring case character by character.
class CaseTable {
public:
    // The character's upper case, or the character itself when it has no one-character upper case.
    static char32_t Upper(char32_t code);
};

}  // namespace GameClient
