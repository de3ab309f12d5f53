#pragma once
// The parent gate's question: the ten digits in a shuffled order and the one to hold, named as a
// word ("șapte"), so that a reader finds it and a child who only knows the digits' shapes does not.
#include <array>
#include <string>

namespace VimoUtils::Interface {
class ILanguageTable;
}

namespace VimoUtils::Interface::Gate {

struct ParentGateQuestion {
    static constexpr int DIGITS = 10;

    int target = 0;
    std::array<int, DIGITS> order{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};

    // Drawn from the engine's random source.
    static ParentGateQuestion draw();
    // The question in the table's language, e.g. "Ține apăsat trei secunde pe numărul șapte."
    std::string text(const ILanguageTable& language) const;
};

// The table's text of `key` with "{0}" replaced by `value`.
std::string gateText(const ILanguageTable& language, const char* key, const std::string& value = {});

}  // namespace VimoUtils::Interface::Gate
