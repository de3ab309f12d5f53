/*
 * Checks a whole pack folder and collects the faults in one list instead of stopping at the first.
 * pack.json is read first, then the picture catalogue, then each scene, whose kind decides which
 * level check runs. The same fault list is handed down through each step, so its order follows the
 * order of the checks. Only a pack.json that cannot be read or parsed ends the work early.
 */
#include "content/demo/pack/pack_check.h"

#include <algorithm>

#include "content/demo/games/game_table.h"
#include "content/demo/pack/level_context.h"
#include "content/demo/pack/level_kinds.h"
#include "content/demo/pack/pack_json.h"
#include "content/demo/pack/pack_scenes.h"
#include "content/demo/pictures/picture_catalogue.h"
#include "content/demo/product_file.h"
#include "engine/platform/regular_file.h"

namespace demo::pack {

namespace {
namespace fs = std::filesystem;

bool knownKind(const std::string& kind) {
    return std::any_of(games::kGames.begin(), games::kGames.end(),
                       [&](const games::GameFacts& game) { return game.kind == kind; });
}

// Games may share a kind, so a name already in the list is skipped. The comma in the search keeps
// a short kind from matching the start of a longer one: "letter," is not found in "letter_choose,
// ". The last two characters cut off are the final separator.
std::string knownKinds() {
    std::string names;
    for (const games::GameFacts& game : games::kGames)
        if (names.find(std::string(game.kind) + ",") == std::string::npos) names += std::string(game.kind) + ", ";
    return names.substr(0, names.size() - 2);
}

std::optional<std::string> readText(const fs::path& file) {
    std::string whyNot;
    return engine::platform::readRegularFile(file, whyNot);
}

// Each early return leaves one fault at most, because the later steps need what the earlier ones
// established: a known kind, an entry for it, a level name and the level's text.
void checkScene(const fs::path& folder, const PackScene& scene, const pictures::PictureCatalogue& catalogue,
                bool checkFiles, PackFaults& faults) {
    const std::string at = "/scenes/" + pointerToken(scene.name);
    if (!knownKind(scene.kind)) {
        faults.push_back(
            {kPackFileName, at + "/kind", "unknown game kind '" + scene.kind + "' (" + knownKinds() + ")"});
        return;
    }
    const LevelKind* kind = levelKind(scene.kind);
    if (!kind) {
        // A level named for such a kind would never be read, so it is reported rather than
        // ignored.
        if (!scene.level.empty())
            faults.push_back({kPackFileName, at + "/level", "the kind '" + scene.kind + "' reads no level file yet"});
        return;
    }
    if (scene.level.empty()) {
        faults.push_back({kPackFileName, at + "/level", "is missing (a " + scene.kind + " scene reads a level file)"});
        return;
    }
    const auto text = readText(folder / scene.level);
    if (!text) {
        faults.push_back({kPackFileName, at + "/level", "the level file " + scene.level + " is missing"});
        return;
    }
    // The context gets the shared fault list, so whatever the kind's check finds lands beside the
    // faults of the pack itself.
    LevelContext context(folder, catalogue, scene.level, faults, checkFiles);
    kind->check(*text, context);
}

pictures::PictureCatalogue readCatalogue(const fs::path& folder, PackFaults& faults) {
    const std::string file = "pictures/catalogue.json";
    const auto text = readText(folder / file);
    // A missing catalogue adds no fault here; the level checks then run against an empty one.
    if (!text) return {};
    const auto root = parsePackJson(*text, file, faults);
    if (!root) return {};
    try {
        return pictures::PictureCatalogue::fromJson(*root);
    } catch (const nlohmann::json::exception& e) {
        faults.push_back({file, "", std::string("cannot be read: ") + e.what()});
        return {};
    }
}
}  // namespace

PackFaults checkPack(const fs::path& folder, bool checkFiles) {
    PackFaults faults;
    const auto text = readText(folder / kPackFileName);
    if (!text) {
        faults.push_back({kPackFileName, "", "is missing from " + folder.string()});
        return faults;
    }
    const pictures::PictureCatalogue catalogue = readCatalogue(folder, faults);
    const auto root = parsePackJson(*text, kPackFileName, faults);
    if (!root) return faults;
    // A bad product part is recorded and the scenes are still checked, so one run reports both.
    try {
        ProductFile::parse(*text, kPackFileName);
    } catch (const ProductFileError& e) {
        faults.push_back({kPackFileName, "", e.what()});
    }
    for (const PackScene& scene : readPackScenes(*root, faults))
        checkScene(folder, scene, catalogue, checkFiles, faults);
    return faults;
}

}  // namespace demo::pack
