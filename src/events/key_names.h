#pragma once
// The keys the engine's input reports, and their names for messages.
#include <string>
#include <vector>

#include "engine/input/key_code.h"

namespace VimoUtils::Events {

struct KeyNames {
    // Every key the engine can report, in code order.
    static const std::vector<engine::KeyCode>& all();
    // "A", "Alpha0", "Escape", "UpArrow", "F1"...; the number for a code without a name.
    static std::string name(engine::KeyCode key);
};

}  // namespace VimoUtils::Events
