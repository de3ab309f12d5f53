#pragma once
// What the child was taken to but could not have: a scene that does not exist, a video that could
// not be played. Each part that finds one reports it here, named; the autoplay road counts them.
#include <string>

#include "engine/core/event.h"

namespace VimoUtils::Interface {

struct PlaybackFailures {
    static inline engine::Event<const std::string&> Reported;
};

}  // namespace VimoUtils::Interface
