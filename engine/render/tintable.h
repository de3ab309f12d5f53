#pragma once
// Something with a colour that tweens can fade: sprites, world text, UI images and texts.
#include "engine/core/math.h"

namespace engine {

class Tintable {
public:
    virtual ~Tintable() = default;
    virtual Color color() const = 0;
    virtual void setColor(Color c) = 0;
};

}  // namespace engine
