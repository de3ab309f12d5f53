// Any area file the reader accepts, drawn as authoring areas and written back through the serializer,
// reads back as the same areas.
#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string_view>
#include <vector>

#include "engine/core/world.h"
#include "src/magazine/areas/internal/abstract_data_serializer.h"
#include "src/magazine/areas/internal/drawn_area.h"
#include "src/magazine/areas/metadata/area_file.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

using namespace VimoUtils::Interface::VirtualRevista::Areas;

// The reader wants a callback for its messages; they are dropped here, because only the returned
// areas and a thrown exception decide the outcome.
void ignore(const std::string&) {}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::optional<Metadata::VirtualRevistAreas> areas;
    try {
        areas = Metadata::parseAreaFile(text, ignore);
    } catch (const nlohmann::json::exception&) {
        return 0;
    }
    // A reader that returns nothing has refused the input just as one that throws has, so neither
    // counts as a finding.
    if (!areas) return 0;

    // One world serves every input of the process, so whatever a run creates in it must be
    // destroyed again below, or objects would pile up from input to input.
    static engine::World world;
    std::vector<Internal::DrawnArea*> drawn;
    for (const Metadata::VirtualRevistArea& area : areas->Areas()) {
        auto& d = Internal::DrawnArea::create(world, area.Rect());
        d.SetMetadata(area.Metadata);
        drawn.push_back(&d);
    }
    auto& serializerObject = world.createObject("Serializer");
    auto& serializer = serializerObject.addComponent<Internal::AreaFileSerializer>();
    // The text is made before the areas are destroyed, since the list holds plain pointers to
    // them.
    const std::string written = serializer.GetData(drawn).dump();
    for (Internal::DrawnArea* d : drawn) world.destroyImmediate(d->gameObject());
    world.destroyImmediate(serializerObject);

    std::optional<Metadata::VirtualRevistAreas> again;
    try {
        again = Metadata::parseAreaFile(written, ignore);
    } catch (const nlohmann::json::exception&) {
        // The exception that merely refused the raw input is a finding here, because this text
        // came from the serializer.
        vimo_fuzz::require(false, "a written area file is malformed");
    }
    vimo_fuzz::require(again.has_value(), "a written area file reads as empty");
    vimo_fuzz::require(*again == *areas, "a written area file reads back different areas");
    return 0;
}
