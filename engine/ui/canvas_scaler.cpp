/*
 * Turns a canvas's pixel size into one scale factor; the setters also advance the world's layout
 * version, so canvases lay themselves out again.
 */
#include "engine/ui/canvas_scaler.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/layout_version.h"

namespace engine::ui {

void CanvasScaler::changed() { LayoutVersion::touch(world()); }
void CanvasScaler::setScaleMode(ScaleMode m) { mode_ = m, changed(); }
void CanvasScaler::setReferenceResolution(Vec2 r) { reference_ = r, changed(); }
void CanvasScaler::setMatchWidthOrHeight(float m) { match_ = std::clamp(m, 0.f, 1.f), changed(); }
void CanvasScaler::setKeepsReferenceInside(bool keep) { keepInside_ = keep, changed(); }
void CanvasScaler::setConstantScaleFactor(float f) { constant_ = f > 0 ? f : constant_, changed(); }

float CanvasScaler::scaleFactorFor(Vec2 px) const {
    // The logarithms below need positive ratios, so an empty screen or reference falls back to the
    // constant factor.
    if (mode_ == ScaleMode::ConstantPixelSize || reference_.x <= 0 || reference_.y <= 0 || px.x <= 0 || px.y <= 0)
        return constant_;
    // Blending in log space keeps the factor symmetric (twice as wide and half as tall gives 1 at 0.5).
    float logW = std::log2(px.x / reference_.x), logH = std::log2(px.y / reference_.y);
    // An 800x600 reference on 1600x600 pixels gives logs 1 and 0; match 0.5 blends them to about
    // 1.41, which keepInside_ cuts to 1.
    const float blended = std::pow(2.f, logW + (logH - logW) * match_);
    return keepInside_ ? std::min(blended, std::min(px.x / reference_.x, px.y / reference_.y)) : blended;
}

}  // namespace engine::ui
