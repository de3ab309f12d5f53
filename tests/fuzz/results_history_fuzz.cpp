// Any results file the reader accepts is read without a failure other than a format error, and what it
// reads, written back, reads as the same results.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "src/common/exceptions.h"
#include "src/interface/results/result_history.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

using VimoUtils::Interface::Progress::GameResult;
using VimoUtils::Interface::Progress::ResultHistory;

bool same(const GameResult& a, const GameResult& b) {
    return a.when == b.when && a.profile == b.profile && a.chapter == b.chapter && a.game == b.game && a.won == b.won &&
           a.heartsLeft == b.heartsLeft && a.hearts == b.hearts && a.mistakes == b.mistakes && a.seconds == b.seconds;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::vector<GameResult> results;
    try {
        results = ResultHistory::fromText(text);
    } catch (const VimoUtils::FormatException&) {
        return 0;
    }
    const std::vector<GameResult> again = ResultHistory::fromText(ResultHistory::toText(results));
    vimo_fuzz::require(again.size() == results.size(), "written results read back as many");
    for (std::size_t i = 0; i < results.size(); ++i) vimo_fuzz::require(same(again[i], results[i]), "same result");
    return 0;
}
