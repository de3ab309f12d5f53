#pragma once
// Turns the areas drawn while authoring into the data of an area file.
#include <nlohmann/json_fwd.hpp>
#include <vector>

#include "engine/core/component.h"

namespace VimoUtils::Interface::VirtualRevista::Areas::Internal {

class DrawnArea;

class AbstractDataSerializer : public engine::Component {
public:
    virtual nlohmann::json GetData(const std::vector<DrawnArea*>& drawnAreas) = 0;
};

// The area file's own structure: {"Areas":[{"Rect":{...},"Metadata":"..."}]} in drawing order.
class AreaFileSerializer : public AbstractDataSerializer {
public:
    nlohmann::json GetData(const std::vector<DrawnArea*>& drawnAreas) override;
};

}  // namespace VimoUtils::Interface::VirtualRevista::Areas::Internal
