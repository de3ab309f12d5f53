#pragma once
// A slow shine over a menu button: its sprites brighten and dim, over and over.
#include "engine/core/component.h"

class ShinyReflect : public engine::Component {
public:
    float period = 2.4f;
    float strength = 0.18f;

protected:
    void update() override;

private:
    float phase_ = 0;
};
