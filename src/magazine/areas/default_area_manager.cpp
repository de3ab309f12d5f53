/*
 * Loads the area descriptions of a double page and builds one scene object per area.
 * LoadPageMetadata first removes the areas on show, then reads and parses the file, but creates
 * nothing itself; the caller hands its result to CreatePageAreas. Each created area is recorded in
 * _pageAreas, which is what Clear later uses to take them down.
 */
#include "src/magazine/areas/default_area_manager.h"

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/platform/platform_services.h"
#include "src/common/logging/vimo_logger.h"
#include "src/magazine/areas/clickable_page_area.h"
#include "src/magazine/areas/metadata/area_file.h"

namespace VimoUtils::Interface::VirtualRevista::Areas {

using Common::Logging::VIMOLogger;
using namespace Metadata;

namespace {
constexpr const char* kTag = "[DefaultAreaManager]";

// Yields null when the platform service is absent or not yet configured, which the caller treats
// just like a missing file.
std::shared_ptr<const engine::platform::TextAsset> loadText(engine::World& world, const std::string& path) {
    auto* platform = world.findService<engine::platform::PlatformServices>();
    if (!platform || !platform->configured()) return nullptr;
    return platform->resources().loadText(path);
}
}  // namespace

std::optional<VirtualRevistAreas> DefaultAreaManager::LoadPageMetadata(int pageNumber) {
    // Clearing the lowest bit gives the even page of the pair: 6 and 7 both become 6. This value
    // is used in the log messages.
    const int page = pageNumber & ~1;
    VIMOLogger::Log(std::string(kTag) + "Loading metadata from page " + std::to_string(page) + "!");
    // Done before anything can fail, so the previous page's areas are gone even when this page has
    // none.
    Clear();
    const std::string path = areaFileResource(JsonPath, pageNumber);
    auto text = loadText(world(), path);
    // A missing file is logged as an ordinary message, whereas unreadable content below is an
    // error.
    if (!text) {
        VIMOLogger::Log(std::string(kTag) + path + ".json not exits!");
        return std::nullopt;
    }
    // Adds the tag and page to the parser's warnings, which have no page number of their own. It
    // captures by reference and must not outlive this call.
    auto warn = [&](const std::string& message) {
        VIMOLogger::LogWarning(std::string(kTag) + message + " (page " + std::to_string(page) + ")");
    };
    std::optional<VirtualRevistAreas> areas;
    try {
        // Failure has two forms: a JSON exception, caught below, or an empty result, logged after
        // the block. Both reach the caller as nothing.
        areas = parseAreaFile(text->text, warn);
    } catch (const nlohmann::json::exception& e) {
        // The double page is already shown; it simply has no areas.
        VIMOLogger::LogError(std::string(kTag) + "Could not read metadata from page " + std::to_string(page) + ": " +
                             e.what());
        return std::nullopt;
    }
    if (!areas) VIMOLogger::LogError(std::string(kTag) + "Could not load metadata from page " + std::to_string(page));
    return areas;
}

void DefaultAreaManager::Clear() {
    for (const auto& area : _pageAreas) {
        // A reference can be empty when its area was destroyed elsewhere; such entries are
        // skipped.
        if (!area) continue;
        // Out of the pointer's reach at once; the object itself goes at the end of the frame.
        area->gameObject().setActive(false);
        world().destroy(area->gameObject());
    }
    _pageAreas.clear();
}

// Adds to the areas already present without clearing them. The result follows the order of the
// collection, and an empty collection gives an empty vector.
std::vector<ClickablePageArea*> DefaultAreaManager::CreatePageAreas(const VirtualRevistAreas& areaCollection) {
    std::vector<ClickablePageArea*> created;
    for (const VirtualRevistArea& area : areaCollection.Areas()) created.push_back(CreatePageArea(area));
    return created;
}

ClickablePageArea* DefaultAreaManager::CreatePageArea(const VirtualRevistArea& area) {
    auto& object = world().createObject("ClickableArea_" + area.Metadata);
    auto& clickable = object.addComponent<ClickablePageArea>();
    clickable.InitArea(area.Rect(), area.Metadata);
    // Recording the area is what lets Clear find it; one left out would stay on screen after a
    // page change.
    _pageAreas.emplace_back(&clickable);
    return &clickable;
}

}  // namespace VimoUtils::Interface::VirtualRevista::Areas
