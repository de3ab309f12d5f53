#pragma once
// What the chapter screen and the playlist agree on: an element kind and its number.

namespace VimoUtils::Interface::CapitolInterface {

enum class CapElementType { LESSON = 0, GAME = 1 };

class IElement {
public:
    virtual ~IElement() = default;
    virtual CapElementType getElementType() const = 0;
    virtual int getElementID() const = 0;
    virtual bool isSameElementMetadata(const IElement* b) const = 0;
};

}  // namespace VimoUtils::Interface::CapitolInterface
