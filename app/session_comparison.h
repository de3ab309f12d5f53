#pragma once
// Where a replayed session first parts from its recording.
#include <optional>
#include <string>
#include <vector>

#include "app/session_file.h"

namespace app {

struct MarkDifference {
    long long frame = 0;
    std::string recorded, replayed;  // "(nothing)" where one side has no more
};

// The first place the two lists differ, at the earlier of the two frames; none when they agree.
std::optional<MarkDifference> firstDifference(const std::vector<SessionMark>& recorded,
                                              const std::vector<SessionMark>& replayed);

// The top-level keys whose values differ, in either object.
std::vector<std::string> differingKeys(const nlohmann::json& recorded, const nlohmann::json& replayed);

}  // namespace app
