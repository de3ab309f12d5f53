#pragma once
// The area file of a double page: where it lives and its JSON form. Member names are matched without
// regard to letter case; members not listed are ignored. What cannot be an area (a missing or null
// "Areas", an area without an object "Rect", a number that is no finite float) is skipped with a
// warning; negative sizes are turned into the same rectangle with positive ones.
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "src/magazine/areas/metadata/virtual_revist_areas.h"

namespace VimoUtils::Interface::VirtualRevista::Areas::Metadata {

using AreaWarning = std::function<void(const std::string& message)>;

// `jsonPath` + "/Page" + the page number with its lowest bit cleared: both pages of a double page share it.
std::string areaFileResource(const std::string& jsonPath, int pageNumber);

// Nothing for an empty text or a JSON null; malformed JSON throws the reader's parse error.
std::optional<VirtualRevistAreas> parseAreaFile(std::string_view text, const AreaWarning& warn);
VirtualRevistAreas readAreaFile(const nlohmann::json& file, const AreaWarning& warn);
nlohmann::json toAreaFileJson(const VirtualRevistAreas& areas);

}  // namespace VimoUtils::Interface::VirtualRevista::Areas::Metadata
