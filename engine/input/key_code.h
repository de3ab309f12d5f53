#pragma once

namespace engine {

// Key codes: printable keys use their lower-case character ('a' is 97 ... 'z' is 122).
enum class KeyCode : int {
    None = 0,
    Backspace = 8,
    Tab = 9,
    Return = 13,
    Escape = 27,  // also the phone's back key
    Space = 32,
    Alpha0 = 48,
    Alpha9 = 57,
    A = 97,
    Z = 122,
    Delete = 127,
    UpArrow = 273,
    DownArrow = 274,
    RightArrow = 275,
    LeftArrow = 276,
    F1 = 282,
    F12 = 293,
    Max = 512,
};

// 'a'..'z' or 'A'..'Z' to the letter's key; anything else is None.
constexpr KeyCode letterKey(char letter) {
    if (letter >= 'A' && letter <= 'Z') letter = static_cast<char>(letter - 'A' + 'a');
    return letter >= 'a' && letter <= 'z' ? static_cast<KeyCode>(static_cast<int>(letter)) : KeyCode::None;
}

}  // namespace engine
