// Any text given to SimpleCalc::FromString gets a result code, never a crash; a text that reads as a
// calculation prints back to one that reads as the same calculation.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string_view>

#include "src/gameutil/simple_calc.h"

using VimoUtils::MathUtil::SimpleCalc;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::optional<SimpleCalc> calc;
    const SimpleCalc::ParseResult result = SimpleCalc::FromString(text, calc);
    if (result != SimpleCalc::ParseResult::SUCCES) {
        if (calc) std::abort();  // a refused text must not hand out a calculation
        return 0;
    }
    if (!calc) std::abort();
    std::optional<SimpleCalc> again;
    if (SimpleCalc::FromString(calc->ToString(), again) != SimpleCalc::ParseResult::SUCCES || !again) std::abort();
    if (!(*again == *calc) || again->operation != calc->operation || again->FirstTerm() != calc->FirstTerm() ||
        again->SecondTerm() != calc->SecondTerm())
        std::abort();
    return 0;
}
