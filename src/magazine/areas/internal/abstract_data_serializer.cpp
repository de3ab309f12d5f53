/*
 * Copies the rectangle and name of each drawn area into an area collection and converts that to
 * JSON.
 */
#include "src/magazine/areas/internal/abstract_data_serializer.h"

#include <nlohmann/json.hpp>

#include "src/magazine/areas/internal/drawn_area.h"
#include "src/magazine/areas/metadata/area_file.h"

namespace VimoUtils::Interface::VirtualRevista::Areas::Internal {

nlohmann::json AreaFileSerializer::GetData(const std::vector<DrawnArea*>& drawnAreas) {
    Metadata::VirtualRevistAreas areas;
    // Null entries are skipped, so later areas move up and output positions can differ from input
    // positions.
    for (const DrawnArea* drawn : drawnAreas)
        if (drawn) areas.areas.emplace_back(drawn->AreaRect(), drawn->Metadata());
    return Metadata::toAreaFileJson(areas);
}

}  // namespace VimoUtils::Interface::VirtualRevista::Areas::Internal
