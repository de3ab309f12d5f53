/*
 * Switches on the marker object for the element's kind and switches off the other.
 */
#include "src/interface/capitol/interface_indicator.h"

#include "src/interface/capitol/element.h"

namespace VimoUtils::Interface::CapitolInterface {

void InterfaceIndicator::UpdateIndicator(Element* interfaceElement) {
    if (!interfaceElement) return;
    bool game = interfaceElement->getElementType() == CapElementType::GAME;
    // Either slot may be empty without affecting the other.
    if (auto* lesson = indicators[0].get()) lesson->setActive(!game);
    if (auto* gameMarker = indicators[1].get()) gameMarker->setActive(game);
}

}  // namespace VimoUtils::Interface::CapitolInterface
