#pragma once
// Publishes the font size the text of its object really uses (best fit may shrink it).
#include "engine/core/component.h"

namespace VimoUtils::Visual {

class ActualFontSize : public engine::Component {
public:
    float FontSize = 0;

protected:
    void update() override;
};

}  // namespace VimoUtils::Visual
