/*
 * Splits marked-up text into spans of equal colour and link. parseRichText walks the characters,
 * gathers plain text in a pending string and hands each complete tag to applyTag, which updates
 * the stacks of open colours and links. Pending text becomes a span whenever a tag is accepted,
 * and once more at the end.
 */
#include "engine/render/rich_text.h"

#include <array>
#include <cstdlib>
#include <utility>

namespace engine {

namespace {
std::string_view unquote(std::string_view v) {
    // The size check keeps a lone quote mark from counting as both ends. A value with unequal ends
    // is returned as it is.
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        return v.substr(1, v.size() - 2);
    return v;
}

// Two separate stacks, so colours and links can nest and close independently; the last entry of
// each is the one in force.
struct State {
    std::vector<Color> colors;
    std::vector<std::string> links;
};

// Applies one tag to the state; false when it is not a tag we understand.
bool applyTag(std::string_view tag, State& s) {
    auto closing = [&](std::string_view name) { return tag == std::string("/") + std::string(name); };
    // Bold, italic and underline are accepted and dropped: they leave no mark in the spans.
    if (tag == "b" || tag == "i" || tag == "u" || closing("b") || closing("i") || closing("u")) return true;
    if (closing("color")) {
        // A closing tag with nothing open is still consumed, so it does not show up in the text.
        if (!s.colors.empty()) s.colors.pop_back();
        return true;
    }
    if (closing("link")) {
        if (!s.links.empty()) s.links.pop_back();
        return true;
    }
    if (tag.rfind("color=", 0) == 0) {
        Color c;
        // An unreadable colour rejects the whole tag, which then stays in the text as typed.
        if (!parseColor(unquote(tag.substr(6)), c)) return false;
        s.colors.push_back(c);
        return true;
    }
    if (tag.rfind("link=", 0) == 0) {
        s.links.emplace_back(unquote(tag.substr(5)));
        return true;
    }
    return false;
}
}  // namespace

bool parseColor(std::string_view t, Color& out) {
    static const std::array<std::pair<const char*, Color>, 8> names = {{{"white", {1, 1, 1, 1}},
                                                                        {"black", {0, 0, 0, 1}},
                                                                        {"red", {1, 0, 0, 1}},
                                                                        {"green", {0, 0.5f, 0, 1}},
                                                                        {"blue", {0, 0, 1, 1}},
                                                                        {"yellow", {1, 0.92f, 0.016f, 1}},
                                                                        {"orange", {1, 0.65f, 0, 1}},
                                                                        {"grey", {0.5f, 0.5f, 0.5f, 1}}}};
    for (auto& [n, c] : names)
        if (t == n) {
            out = c;
            return true;
        }
    if (t.empty() || t.front() != '#' || (t.size() != 7 && t.size() != 9)) return false;
    float v[4] = {1, 1, 1, 1};
    // Pair i starts at character 1 + 2i. Seven characters give pairs 0 to 2 and leave alpha at 1;
    // nine also fill alpha.
    for (std::size_t i = 0; i * 2 + 1 < t.size(); ++i) {
        char digits[3] = {t[1 + i * 2], t[2 + i * 2], 0};
        char* end = nullptr;
        long n = std::strtol(digits, &end, 16);
        // Both characters must be used up, so a pair like 1G is refused. A pair of 80 is 128 and
        // becomes about 0.5.
        if (end != digits + 2) return false;
        v[i] = static_cast<float>(n) / 255.f;
    }
    out = {v[0], v[1], v[2], v[3]};
    return true;
}

std::vector<TextSpan> parseRichText(std::string_view m) {
    std::vector<TextSpan> spans;
    State state;
    std::string pending;
    auto flush = [&] {
        if (pending.empty()) return;
        TextSpan span{std::move(pending), !state.colors.empty(), state.colors.empty() ? Color{} : state.colors.back(),
                      state.links.empty() ? std::string{} : state.links.back()};
        // A span that looks like the one before it is joined to it, so a bold tag in the middle of
        // a word does not split the word.
        if (!spans.empty() && spans.back().hasColor == span.hasColor && spans.back().color == span.color &&
            spans.back().link == span.link)
            spans.back().text += span.text;
        else
            spans.push_back(std::move(span));
        // The string was moved from, so it is cleared to have a known empty state before more text
        // is added.
        pending.clear();
    };
    for (std::size_t i = 0; i < m.size();) {
        if (m[i] == '<') {
            auto close = m.find('>', i);
            if (close != std::string_view::npos) {
                // The pending text belongs to the state before this tag, but applyTag changes the
                // state at once. The old state is swapped in for the flush and the new one swapped
                // back afterwards.
                State before = state;
                std::string_view tag = m.substr(i + 1, close - i - 1);
                if (applyTag(tag, state)) {
                    std::swap(before, state);
                    flush();
                    std::swap(before, state);
                    i = close + 1;
                    continue;
                }
            }
        }
        // Also reached for an opening bracket that starts no known tag. Only one character is
        // taken, so a real tag further on is still found.
        pending += m[i++];
    }
    flush();
    return spans;
}

}  // namespace engine
