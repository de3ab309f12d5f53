/*
 * Compares what a recording holds with what its replay produced: ordered marks position by
 * position, end states key by key. An empty result means agreement.
 */
#include "app/session_comparison.h"

#include <algorithm>
#include <set>

namespace app {

std::optional<MarkDifference> firstDifference(const std::vector<SessionMark>& recorded,
                                              const std::vector<SessionMark>& replayed) {
    const std::size_t n = std::max(recorded.size(), replayed.size());
    for (std::size_t i = 0; i < n; ++i) {
        const SessionMark* a = i < recorded.size() ? &recorded[i] : nullptr;
        const SessionMark* b = i < replayed.size() ? &replayed[i] : nullptr;
        if (a && b && *a == *b) continue;
        MarkDifference d;
        // With both present the earlier frame counts: recorded 9 against replayed 7 gives 7. When
        // one list has run out, the other's frame is used.
        d.frame = a && b ? std::min(a->frame, b->frame) : (a ? a->frame : b->frame);
        d.recorded = a ? a->text : "(nothing)";
        d.replayed = b ? b->text : "(nothing)";
        return d;
    }
    return std::nullopt;
}

std::vector<std::string> differingKeys(const nlohmann::json& recorded, const nlohmann::json& replayed) {
    // The set merges the keys of both sides, so a shared key is tested once and the result comes
    // out sorted.
    std::set<std::string> keys;
    for (const auto* side : {&recorded, &replayed})
        if (side->is_object())
            for (const auto& item : side->items()) keys.insert(item.key());
    std::vector<std::string> out;
    // A missing key reads as null, so a key absent on one side and null on the other is no
    // difference.
    for (const auto& key : keys)
        if (recorded.value(key, nlohmann::json()) != replayed.value(key, nlohmann::json())) out.push_back(key);
    return out;
}

}  // namespace app
