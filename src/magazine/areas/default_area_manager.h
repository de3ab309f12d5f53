/*
 * Declares the manager that turns one JSON file per double page into clickable areas and keeps
 * track of them.
 */
#pragma once
// The areas of a double page from its JSON file `JsonPath` + "/Page" + even page number.
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "src/magazine/areas/generic_area_manager.h"
#include "src/magazine/areas/metadata/virtual_revist_areas.h"

namespace VimoUtils::Interface::VirtualRevista::Areas {

class DefaultAreaManager : public GenericAreaManager<Metadata::VirtualRevistAreas, Metadata::VirtualRevistArea> {
public:
    std::optional<Metadata::VirtualRevistAreas> LoadPageMetadata(int pageNumber) override;
    void Clear() override;
    std::vector<ClickablePageArea*> CreatePageAreas(const Metadata::VirtualRevistAreas& areaCollection) override;
    // The returned pointer is not owned by the caller and must not be used after Clear.
    ClickablePageArea* CreatePageArea(const Metadata::VirtualRevistArea& area) override;

    const std::vector<engine::Ref<ClickablePageArea>>& PageAreas() const { return _pageAreas; }

    // Must be set before LoadPageMetadata is called, which builds the file's path from it.
    std::string JsonPath;

private:
    // Entries can become empty, so test each before use.
    std::vector<engine::Ref<ClickablePageArea>> _pageAreas;
};

}  // namespace VimoUtils::Interface::VirtualRevista::Areas
