#pragma once
// Marks a game's relisten button; each game handles its own.
#include "engine/core/component.h"

namespace Scripts::Games {

class RelistenButton : public engine::Component {};

}  // namespace Scripts::Games
