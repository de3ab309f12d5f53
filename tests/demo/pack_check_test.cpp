// Damaged copies of the demo pack, each refused with the line that names its file, field and fault.
#include "content/demo/pack/pack_check.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/platform/testing/temp_folder.h"

namespace {
namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

const fs::path kDemo = VIMO_DEMO_PACK;

Json readJson(const fs::path& file) { return Json::parse(std::ifstream(file)); }
void writeJson(const fs::path& file, const Json& json) { std::ofstream(file) << json.dump(2); }

// The demo's pack files (not its media): pack.json, the levels and the picture catalogue.
void copyDemoPack(const fs::path& to) {
    fs::create_directories(to / "pictures");
    fs::copy(kDemo / "pack.json", to / "pack.json");
    fs::copy(kDemo / "levels", to / "levels");
    fs::copy(kDemo / "pictures" / "catalogue.json", to / "pictures" / "catalogue.json");
}

struct Damage {
    const char* what;
    std::function<void(Json& pack, Json& vowels, Json& letters)> change;
    const char* line;
};

TEST(PackCheck, TheDemoPackHasNoFault) {
    engine::platform::testing::TempFolder folder;
    copyDemoPack(folder.path());
    EXPECT_TRUE(demo::pack::checkPack(folder.path(), false).empty());
}

TEST(PackCheck, EachDamageIsNamedByFileFieldAndReason) {
    const Damage damages[] = {
        {"unknown kind", [](Json& p, Json&, Json&) { p["scenes"]["cap1game2"]["kind"] = "juggling"; },
         "pack.json /scenes/cap1game2/kind: unknown game kind 'juggling'"},
        {"no level file", [](Json& p, Json&, Json&) { p["scenes"]["cap1game1"]["level"] = "levels/none.json"; },
         "pack.json /scenes/cap1game1/level: the level file levels/none.json is missing"},
        {"level outside the pack", [](Json& p, Json&, Json&) { p["scenes"]["cap1game1"]["level"] = "../x.json"; },
         "pack.json /scenes/cap1game1/level: must be a .json file inside the pack"},
        {"a level for a kind without one",
         [](Json& p, Json&, Json&) { p["scenes"]["cap1game2"]["level"] = "levels/k.json"; },
         "pack.json /scenes/cap1game2/level: the kind 'kitchen' reads no level file yet"},
        {"format version", [](Json& p, Json&, Json&) { p["formatVersion"] = 2; },
         "pack.json /formatVersion: must be 1"},
        {"scenes of a wrong type", [](Json& p, Json&, Json&) { p["scenes"] = Json::array(); },
         "pack.json /scenes: must be an object"},
        {"product part", [](Json& p, Json&, Json&) { p["deployment"]["saveFileKey"] = "short"; },
         "pack.json (the file): product file pack.json: \"deployment.saveFileKey\" must be 8"},
        {"a count of a wrong type", [](Json&, Json& v, Json&) { v["hearts"] = "3"; },
         "levels/cap1game1.json /hearts: must be a whole number from 1 to 10"},
        {"more asked than words", [](Json&, Json& v, Json&) { v["picturesAsked"] = 24; },
         "levels/cap1game1.json /picturesAsked: is 24, more than the 23 words of /words"},
        {"more vowels than wands", [](Json&, Json& v, Json&) { v["wands"] = 3; },
         "levels/cap1game1.json /words/18: 'castravete' has 4 vowels, and the wands go from 1 to 3"},
        {"a word not in the catalogue", [](Json&, Json& v, Json&) { v["words"][1] = "dragon"; },
         "levels/cap1game1.json /words/1: 'dragon' is not a picture of the catalogue"},
        {"unknown background", [](Json&, Json& v, Json&) { v["background"] = "Moon"; },
         "levels/cap1game1.json /background: is 'Moon', not one of Meadow"},
        {"no instruction", [](Json&, Json& v, Json&) { v.erase("instructionClip"); },
         "levels/cap1game1.json /instructionClip: is missing"},
        {"a pace out of range", [](Json&, Json& v, Json&) { v["wandMoveSeconds"] = -1; },
         "levels/cap1game1.json /wandMoveSeconds: is -1, must be from 0.05 to 10 seconds"},
        {"a right picture without the sound", [](Json&, Json&, Json& l) { l["rightWords"][0] = "pisica"; },
         "levels/cap1game5.json /rightWords/0: 'pisica' has no sound m, and it is a right picture"},
        {"a wrong picture with the sound", [](Json&, Json&, Json& l) { l["wrongWords"][0] = "melc"; },
         "levels/cap1game5.json /wrongWords/0: 'melc' has the sound m, and it is a wrong picture"},
        {"too few wrong pictures for a set",
         [](Json&, Json&, Json& l) {
             l["wrongWords"] = {"para", "cal"};
         },
         "levels/cap1game5.json /wrongWords: has 2 pictures, fewer than the 3 wrong cards a set of 4 can have"},
    };
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.what);
        engine::platform::testing::TempFolder folder;
        copyDemoPack(folder.path());
        Json pack = readJson(folder.path() / "pack.json");
        Json vowels = readJson(folder.path() / "levels/cap1game1.json");
        Json letters = readJson(folder.path() / "levels/cap1game5.json");
        damage.change(pack, vowels, letters);
        writeJson(folder.path() / "pack.json", pack);
        writeJson(folder.path() / "levels/cap1game1.json", vowels);
        writeJson(folder.path() / "levels/cap1game5.json", letters);
        std::string lines;
        for (const auto& fault : demo::pack::checkPack(folder.path(), false)) lines += fault.line() + "\n";
        EXPECT_NE(lines.find(damage.line), std::string::npos) << lines;
    }
}

TEST(PackCheck, BrokenFilesAndMissingMediaAreFaultsNotCrashes) {
    engine::platform::testing::TempFolder folder;
    copyDemoPack(folder.path());
    std::ofstream(folder.path() / "levels/cap1game1.json") << std::string(100, '[');
    auto faults = demo::pack::checkPack(folder.path(), false);
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_EQ(faults[0].line(), "levels/cap1game1.json (the file): is nested more than 32 levels deep");

    fs::copy(kDemo / "levels/cap1game1.json", folder.path() / "levels/cap1game1.json",
             fs::copy_options::overwrite_existing);
    // The media are checked on request only: this copy has none.
    faults = demo::pack::checkPack(folder.path(), true);
    ASSERT_FALSE(faults.empty());
    EXPECT_EQ(faults[0].line(),
              "levels/cap1game1.json /instructionClip: the voice clip voice/atinge_bagheta.wav is missing");

    fs::remove(folder.path() / "pack.json");
    faults = demo::pack::checkPack(folder.path(), false);
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_EQ(faults[0].pointer, "");
}

}  // namespace
