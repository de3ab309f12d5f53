/*
 * Turns the JSON text of a garden level into a GardenLevel. pack::readLevel is given fillGarden,
 * which reads the fields by path through a FieldReader and leaves the beds of each garden to
 * readGarden. After a fault the reading carries on with fallback values, so one pass can report
 * several.
 */
#include "content/demo/games/garden/garden_level.h"

#include <algorithm>

#include "content/demo/pack/level_reading.h"
#include "content/demo/pack/look_names.h"

namespace demo::games::garden {

namespace {

std::vector<GardenBed> readGarden(const pack::FieldReader& read, const std::string& at) {
    std::vector<GardenBed> beds;
    const nlohmann::json* list = read.at(at);
    if (!list) return beds;
    // The scene indexes exactly kBedsInGarden beds, so a list of another length is a fault and
    // yields no beds at all.
    if (!list->is_array() || list->size() != kBedsInGarden) {
        read.fault(at, "must be a list of " + std::to_string(kBedsInGarden) + " beds");
        return beds;
    }
    for (std::size_t b = 0; b < kBedsInGarden; ++b) {
        // With `at` as /gardens/0, b = 2 reads /gardens/0/2/owner and /gardens/0/2/flower.
        const std::string bed = at + "/" + std::to_string(b);
        beds.push_back({read.text(bed + "/owner").value_or(""), read.text(bed + "/flower").value_or("")});
    }
    return beds;
}

void fillGarden(const pack::FieldReader& read, GardenLevel& level) {
    level.gardens =
        read.list("/gardens", kMostGardens, "gardens", [&](const std::string& at) { return readGarden(read, at); });
    level.flowersAsked = read.whole("/flowersAsked", 1, 20).value_or(0);
    level.cans = read.names("/cans", kMostCans);
    // A flower whose owner has no can cannot be watered: the garden never ends.
    for (std::size_t g = 0; g < level.gardens.size() && !level.cans.empty(); ++g)
        for (std::size_t b = 0; b < level.gardens[g].size(); ++b) {
            const std::string& owner = level.gardens[g][b].owner;
            // Empty owners are skipped, and with no cans the loops do not run, so neither case
            // adds a fault for each bed here.
            if (!owner.empty() && std::find(level.cans.begin(), level.cans.end(), owner) == level.cans.end())
                read.fault("/gardens/" + std::to_string(g) + "/" + std::to_string(b) + "/owner",
                           "'" + owner + "' has no can in /cans");
        }
    level.canPicture = read.text("/canPicture").value_or("");
    level.waterPicture = read.text("/waterPicture").value_or("");
    level.hearts = read.whole("/hearts", 1, 10).value_or(0);
    level.instructionClip = read.text("/instructionClip").value_or("");
    // The level keeps its Garden background when none is read.
    level.background = pack::readBackground(read).value_or(level.background);
    level.canSecondsPerUnit = static_cast<float>(read.seconds("/canSecondsPerUnit", 0.01, 1).value_or(0));
}

}  // namespace

std::optional<GardenLevel> readGardenLevel(const std::string& text, const std::string& file, pack::PackFaults& faults) {
    return pack::readLevel(text, file, faults, kGardenLevelVersion, fillGarden);
}

}  // namespace demo::games::garden
