/*
 * Converts between area file JSON and the area list. parseAreaFile turns text into JSON and hands
 * it to readAreaFile, which passes each list entry to readArea; there the rectangle is read,
 * normalised and checked before the name is looked at. A bad entry costs only itself: it is
 * reported through warn and the rest are still read.
 */
#include "src/magazine/areas/metadata/area_file.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

namespace VimoUtils::Interface::VirtualRevista::Areas::Metadata {

namespace {

using nlohmann::json;

bool sameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// The first member whose name matches in any letter case; null when there is none.
const json* member(const json& object, std::string_view name) {
    // A non-object has no members, so callers can pass an array or a number without checking
    // first.
    if (!object.is_object()) return nullptr;
    // The library's default object iterates in key order, so of "Rect" and "rect" the capitalised
    // one is found.
    for (auto it = object.begin(); it != object.end(); ++it)
        if (sameName(it.key(), name)) return &it.value();
    return nullptr;
}

// A missing or null member reads as 0; anything else must be a number a float can hold.
bool readFloat(const json& object, std::string_view name, float& out) {
    const json* value = member(object, name);
    if (!value || value->is_null()) {
        out = 0;
        return true;
    }
    if (!value->is_number()) return false;
    // Tested as a double, because converting a number beyond float's range, such as 1e39, is
    // undefined.
    const double number = value->get<double>();
    if (!std::isfinite(number) || std::fabs(number) > std::numeric_limits<float>::max()) return false;
    out = static_cast<float>(number);
    return true;
}

// A missing position is accepted with the default vector, but one that is not an object rejects
// the whole area.
bool readPosition(const json& rect, engine::Vec3& out) {
    const json* position = member(rect, "position");
    out = {};
    if (!position || position->is_null()) return true;
    if (!position->is_object()) return false;
    return readFloat(*position, "x", out.x) && readFloat(*position, "y", out.y) && readFloat(*position, "z", out.z);
}

// A negative size means the corner given is the opposite one.
void normalise(float& origin, float& size) {
    // An origin of 5 with size -3 becomes origin 2 with size 3; a size of 0 stays.
    if (size >= 0) return;
    origin += size;
    size = -size;
}

std::optional<VirtualRevistArea> readArea(const json& area, std::size_t index, const AreaWarning& warn) {
    const std::string where = "Area " + std::to_string(index);
    const json* rect = member(area, "Rect");
    if (!rect || !rect->is_object()) {
        warn(where + " has no Rect and is skipped");
        return std::nullopt;
    }
    AreaRect r;
    if (!readFloat(*rect, "x", r.x) || !readFloat(*rect, "y", r.y) || !readFloat(*rect, "width", r.width) ||
        !readFloat(*rect, "height", r.height) || !readPosition(*rect, r.position)) {
        warn(where + " has a Rect value that is not a number and is skipped");
        return std::nullopt;
    }
    normalise(r.x, r.width);
    normalise(r.y, r.height);
    // Two finite floats can still add up to infinity, and the far edge is such a sum.
    if (!std::isfinite(r.x + r.width) || !std::isfinite(r.y + r.height)) {
        warn(where + " reaches beyond the numbers a float holds and is skipped");
        return std::nullopt;
    }
    std::string metadata;
    if (const json* text = member(area, "Metadata"); text && !text->is_null()) {
        if (!text->is_string()) {
            warn(where + " has a Metadata that is not a text and is skipped");
            return std::nullopt;
        }
        metadata = text->get<std::string>();
    }
    return VirtualRevistArea(r, std::move(metadata));
}

}  // namespace

std::string areaFileResource(const std::string& jsonPath, int pageNumber) {
    // Clearing the lowest bit sends pages 4 and 5 both to "/Page4".
    return jsonPath + "/Page" + std::to_string(pageNumber & ~1);
}

std::optional<VirtualRevistAreas> parseAreaFile(std::string_view text, const AreaWarning& warn) {
    // json::parse throws on blank text, so this check must come first; all_of is also true for an
    // empty text.
    if (std::all_of(text.begin(), text.end(), [](char c) { return std::isspace(static_cast<unsigned char>(c)); }))
        return std::nullopt;
    const json file = json::parse(text);
    if (file.is_null()) return std::nullopt;
    return readAreaFile(file, warn);
}

VirtualRevistAreas readAreaFile(const json& file, const AreaWarning& warn) {
    VirtualRevistAreas result;
    const json* areas = member(file, "Areas");
    if (!areas || areas->is_null()) {
        warn("The area file has no Areas");
        return result;
    }
    if (!areas->is_array()) {
        warn("The area file's Areas is not a list");
        return result;
    }
    // The index counts positions in the file from 0, skipped entries included, so a warning's
    // number finds the entry there, not in the result.
    for (std::size_t i = 0; i < areas->size(); ++i)
        if (auto area = readArea((*areas)[i], i, warn)) result.areas.push_back(std::move(*area));
    return result;
}

json toAreaFileJson(const VirtualRevistAreas& areas) {
    json list = json::array();
    for (const VirtualRevistArea& area : areas.Areas()) {
        const AreaRect& r = area.Rect();
        // Each braced list of name and value pairs becomes a JSON object, so the keys here must
        // stay strings.
        list.push_back({{"Rect",
                         {{"x", r.x},
                          {"y", r.y},
                          {"width", r.width},
                          {"height", r.height},
                          {"position", {{"x", r.position.x}, {"y", r.position.y}, {"z", r.position.z}}}}},
                        {"Metadata", area.Metadata}});
    }
    return json{{"Areas", std::move(list)}};
}

}  // namespace VimoUtils::Interface::VirtualRevista::Areas::Metadata
