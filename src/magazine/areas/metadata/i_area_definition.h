#pragma once
// What every clickable area description offers: its rectangle.

namespace VimoUtils::Interface::VirtualRevista::Areas::Metadata {

struct AreaRect;

class IAreaDefinition {
public:
    virtual ~IAreaDefinition() = default;
    virtual const AreaRect& Rect() const = 0;
};

}  // namespace VimoUtils::Interface::VirtualRevista::Areas::Metadata
