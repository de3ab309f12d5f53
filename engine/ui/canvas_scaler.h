#pragma once
// Scales a canvas: constant pixel size (a fixed factor), or with the screen size from a reference
// resolution, matching width (0), height (1) or a blend in between.
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine::ui {

enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

class CanvasScaler : public Component {
public:
    ScaleMode scaleMode() const { return mode_; }
    void setScaleMode(ScaleMode m);
    Vec2 referenceResolution() const { return reference_; }
    void setReferenceResolution(Vec2 r);
    float matchWidthOrHeight() const { return match_; }
    void setMatchWidthOrHeight(float m);
    float constantScaleFactor() const { return constant_; }
    void setConstantScaleFactor(float f);
    // With the screen size: never so large that the reference rectangle leaves the screen, so what
    // is laid out in it stays whole at any aspect.
    bool keepsReferenceInside() const { return keepInside_; }
    void setKeepsReferenceInside(bool keep);

    // The factor for a canvas drawn over `pixels`.
    float scaleFactorFor(Vec2 pixels) const;

private:
    void changed();

    ScaleMode mode_ = ScaleMode::ConstantPixelSize;
    Vec2 reference_{800, 600};
    float match_ = 0;
    float constant_ = 1;
    bool keepInside_ = false;
};

}  // namespace engine::ui
