#pragma once
// Reads the area descriptions of a double page and makes clickable areas of them. T1 is the file's
// collection of T2 areas.
#include <optional>
#include <vector>

#include "engine/core/component.h"

namespace VimoUtils::Interface::VirtualRevista::Areas {

class ClickablePageArea;

template <class T1, class T2>
class GenericAreaManager : public engine::Component {
public:
    // Clears the current areas first; nothing when the double page has no usable file.
    virtual std::optional<T1> LoadPageMetadata(int pageNumber) = 0;
    virtual void Clear() = 0;
    virtual std::vector<ClickablePageArea*> CreatePageAreas(const T1& areaCollection) = 0;
    virtual ClickablePageArea* CreatePageArea(const T2& area) = 0;
};

}  // namespace VimoUtils::Interface::VirtualRevista::Areas
