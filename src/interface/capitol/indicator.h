#pragma once
// The marker of the selected element on the chapter screen.
#include "engine/core/component.h"

namespace VimoUtils::Interface::CapitolInterface {

class Element;

class Indicator : public engine::Component {
public:
    virtual void UpdateIndicator(Element* interfaceElement) = 0;
};

}  // namespace VimoUtils::Interface::CapitolInterface
