#pragma once
// The dissolve effect of a picture: one amount, 0 intact to 1 gone, given to every renderer of its
// object and of the object's children (a picture dissolves together with its caption).
#include "engine/core/component.h"

namespace VimoUtils::Visual {

class DissolveEffect : public engine::Component {
public:
    float amount() const { return amount_; }
    // Clamped to 0..1 and applied at once.
    void setAmount(float amount);

protected:
    void awake() override { setAmount(amount_); }

private:
    float amount_ = 0;
};

}  // namespace VimoUtils::Visual
