#pragma once
// The sound a letter scene asks for, as its level file says, for the one who plays it (the driver).
#include <string>

#include "engine/core/component.h"

namespace demo::games::letters {

class SoundToFind : public engine::Component {
public:
    std::string letter;
};

}  // namespace demo::games::letters
