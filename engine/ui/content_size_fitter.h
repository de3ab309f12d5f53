#pragma once
// Sizes its own rectangle to the minimum or preferred size of its content on either axis.
#include "engine/core/component.h"

namespace engine::ui {

class RectTransform;

enum class FitMode { Unconstrained, MinSize, PreferredSize };

class ContentSizeFitter : public Component {
public:
    FitMode horizontalFit() const { return horizontal_; }
    FitMode verticalFit() const { return vertical_; }
    void setHorizontalFit(FitMode m);
    void setVerticalFit(FitMode m);

    // Called by the layout engine after the rectangle was placed once.
    void fit(RectTransform& rt) const;

private:
    FitMode horizontal_ = FitMode::Unconstrained, vertical_ = FitMode::Unconstrained;
};

}  // namespace engine::ui
