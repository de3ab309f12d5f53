#pragma once
// The content of one area file: the double page's areas in creation order.
#include <utility>
#include <vector>

#include "src/magazine/areas/metadata/i_metadata_collection.h"
#include "src/magazine/areas/metadata/virtual_revist_area.h"

namespace VimoUtils::Interface::VirtualRevista::Areas::Metadata {

struct VirtualRevistAreas : IMetadataCollection<VirtualRevistArea> {
    VirtualRevistAreas() = default;
    explicit VirtualRevistAreas(std::vector<VirtualRevistArea> areas) : areas(std::move(areas)) {}

    const std::vector<VirtualRevistArea>& Areas() const override { return areas; }
    bool operator==(const VirtualRevistAreas& o) const { return areas == o.areas; }

    std::vector<VirtualRevistArea> areas;
};

}  // namespace VimoUtils::Interface::VirtualRevista::Areas::Metadata
