#pragma once
// Marks a picture of the crates game with the first letter of its word.
#include <string>

#include "engine/core/component.h"

class S_Letter : public engine::Component {
public:
    const std::string& AtachedLetter() const { return atachedLetter; }

    std::string atachedLetter;  // editor-set
};
