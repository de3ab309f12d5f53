/*
 * Carries an element kind and number as plain values, so that a playlist entry can be compared
 * with any other element through the common interface.
 */
#pragma once
// An element described by a playlist entry, without a scene object.
#include "src/interface/product_record/ielement.h"

namespace VimoUtils::Interface::InterfacePlayList {

class VirtualElement final : public CapitolInterface::IElement {
public:
    VirtualElement(CapitolInterface::CapElementType type, int ID) : type(type), ID(ID) {}

    CapitolInterface::CapElementType getElementType() const override { return type; }
    int getElementID() const override { return ID; }
    bool isSameElementMetadata(const CapitolInterface::IElement* b) const override {
        // Reads the other side through its virtual getters, so its concrete class does not matter;
        // null is never the same.
        return b && b->getElementID() == ID && b->getElementType() == type;
    }

    CapitolInterface::CapElementType type;
    int ID;
};

}  // namespace VimoUtils::Interface::InterfacePlayList
