#pragma once
// A progress bar drawn by scaling its object along one axis: 100 % is the scale it had on creation.
#include <cstdint>
#include <limits>
#include <map>

#include "engine/core/component.h"

namespace VimoUtils::Visual {

class ScalingBar : public engine::Component {
public:
    enum class ScaleOn { X = 0, Y = 1 };

    // current × 100 / total; 0 (and a warning) for a total of 0.
    static float calculatePrecentage(std::int64_t current, std::int64_t total);
    static float calculatePrecentage(float current, float total);

    float precentage() const { return _precentage; }
    // Clamped to 0..100.
    void setPrecentage(float value);

    float _precentage = 0;
    ScaleOn scaleType = ScaleOn::Y;

protected:
    void awake() override;
    void update() override;

private:
    std::map<ScaleOn, float> originalScale;
    float oldPrecentage = -std::numeric_limits<float>::infinity();
};

}  // namespace VimoUtils::Visual
