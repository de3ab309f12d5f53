/*
 * Builds the list of known keys and turns key codes into readable text. Both jobs rest on one
 * table of individually named keys plus three ranges (digits, letters, function keys) whose names
 * are computed from the offset within the range. The range arithmetic needs consecutive codes
 * inside each range.
 */
#include "src/events/key_names.h"

#include <algorithm>
#include <array>
#include <utility>

namespace VimoUtils::Events {

using engine::KeyCode;

namespace {

constexpr int code(KeyCode k) { return static_cast<int>(k); }

struct NamedKey {
    KeyCode key;
    const char* name;
};

// None is here so that name() can print it; all() leaves it out because it is no real key.
constexpr std::array<NamedKey, 11> kSingles = {{{KeyCode::Backspace, "Backspace"},
                                                {KeyCode::Tab, "Tab"},
                                                {KeyCode::Return, "Return"},
                                                {KeyCode::Escape, "Escape"},
                                                {KeyCode::Space, "Space"},
                                                {KeyCode::Delete, "Delete"},
                                                {KeyCode::UpArrow, "UpArrow"},
                                                {KeyCode::DownArrow, "DownArrow"},
                                                {KeyCode::RightArrow, "RightArrow"},
                                                {KeyCode::LeftArrow, "LeftArrow"},
                                                {KeyCode::None, "None"}}};

bool inRange(int c, KeyCode first, KeyCode last) { return c >= code(first) && c <= code(last); }

}  // namespace

const std::vector<KeyCode>& KeyNames::all() {
    // Built on the first call and kept for the program's life, so the returned reference stays
    // valid.
    static const std::vector<KeyCode> keys = [] {
        std::vector<KeyCode> out;
        for (const NamedKey& k : kSingles)
            if (k.key != KeyCode::None) out.push_back(k.key);
        for (auto [first, last] : {std::pair{KeyCode::Alpha0, KeyCode::Alpha9}, std::pair{KeyCode::A, KeyCode::Z},
                                   std::pair{KeyCode::F1, KeyCode::F12}})
            for (int c = code(first); c <= code(last); ++c) out.push_back(static_cast<KeyCode>(c));
        // The singles and ranges are appended group by group, so the promised code order comes
        // from this sort.
        std::sort(out.begin(), out.end());
        return out;
    }();
    return keys;
}

std::string KeyNames::name(KeyCode key) {
    int c = code(key);
    if (inRange(c, KeyCode::A, KeyCode::Z)) return std::string(1, static_cast<char>('A' + (c - code(KeyCode::A))));
    if (inRange(c, KeyCode::Alpha0, KeyCode::Alpha9)) return "Alpha" + std::to_string(c - code(KeyCode::Alpha0));
    // F1 has offset 0, hence the + 1: the code four above F1 gives "F5". Digits need no such
    // shift, as Alpha0 starts at zero.
    if (inRange(c, KeyCode::F1, KeyCode::F12)) return "F" + std::to_string(c - code(KeyCode::F1) + 1);
    for (const NamedKey& k : kSingles)
        if (k.key == key) return k.name;
    return std::to_string(c);
}

}  // namespace VimoUtils::Events
