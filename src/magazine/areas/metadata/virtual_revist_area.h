#pragma once
// One clickable area of a double page: its rectangle and its name, which also names its picture.
#include <string>

#include "src/magazine/areas/metadata/area_rect.h"
#include "src/magazine/areas/metadata/i_area_definition.h"

namespace VimoUtils::Interface::VirtualRevista::Areas::Metadata {

struct VirtualRevistArea : IAreaDefinition {
    VirtualRevistArea() = default;
    VirtualRevistArea(AreaRect rect, std::string metadata) : rect(rect), Metadata(std::move(metadata)) {}

    const AreaRect& Rect() const override { return rect; }
    bool operator==(const VirtualRevistArea& o) const { return rect == o.rect && Metadata == o.Metadata; }

    AreaRect rect;
    std::string Metadata;
};

}  // namespace VimoUtils::Interface::VirtualRevista::Areas::Metadata
