#pragma once
// A clickable lesson or game on the chapter screen.
#include "engine/core/component.h"
#include "src/interface/product_record/ielement.h"

namespace VimoUtils::Interface::CapitolInterface {

class Element : public engine::Component, public IElement {
public:
    Element() = default;
    Element(CapElementType type, int id) : type(type), ElementID(id) {}

    CapElementType getElementType() const override { return type; }
    int getElementID() const override { return ElementID; }
    bool isSameElementMetadata(const IElement* b) const override {
        return b && b->getElementID() == getElementID() && b->getElementType() == getElementType();
    }

    CapElementType type = CapElementType::LESSON;
    int ElementID = 0;
    // Editor-set: derive type and number from the object's name on the next frame.
    bool tryToResolve = false;

protected:
    void update() override;

private:
    void resolveFromName();
};

}  // namespace VimoUtils::Interface::CapitolInterface
