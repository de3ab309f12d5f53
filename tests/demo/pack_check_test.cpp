// Damaged copies of the demo pack, each refused with the line that names its file, field and fault.
#include "content/demo/pack/pack_check.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/platform/testing/temp_folder.h"

namespace {
namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

// Damages copies of a sound pack and compares the fault lines that come back. The source pack is
// only read: each test copies it to its own temporary folder, and the damage test parses the files
// there, changes one, writes them back and runs checkPack on the folder.
const fs::path kDemo = VIMO_DEMO_PACK;

// Throws when the file is missing or is no JSON, which ends the test. ordered_json keeps the keys
// in file order, so writing a copy back does not reorder its fields.
Json readJson(const fs::path& file) { return Json::parse(std::ifstream(file)); }
// The temporary stream closes at the end of the statement, so the text is written out before
// checkPack reads it. Folders are not created here; copyDemoPack must have made them.
void writeJson(const fs::path& file, const Json& json) { std::ofstream(file) << json.dump(2); }

// The demo's pack files (not its media): pack.json, the levels and the picture catalogue.
void copyDemoPack(const fs::path& to) {
    // Makes the target folder as well as pictures, since copying a file does not create its
    // parent. The levels copy below takes the files directly in that folder, not ones in
    // subfolders.
    fs::create_directories(to / "pictures");
    fs::copy(kDemo / "pack.json", to / "pack.json");
    fs::copy(kDemo / "levels", to / "levels");
    fs::copy(kDemo / "pictures" / "catalogue.json", to / "pictures" / "catalogue.json");
}

// The pack's files by name, read from the copy, damaged, written back.
using Files = std::map<std::string, Json>;
// A file must stand here before a case may change it: Files is a map, and asking it for a name it
// lacks adds an empty entry, so the case would write a new, nearly empty file instead of damaging
// the pack's own.
const char* const kFiles[] = {"pack.json",
                              "levels/cap1game1.json",
                              "levels/cap1game5.json",
                              "levels/cap1game6.json",
                              "levels/cap1game8.json",
                              "levels/cap1game11.json",
                              "levels/cap1game12.json",
                              "levels/cap1game13.json",
                              "levels/cap1game14.json"};

// change edits the parsed files in memory. line is searched for in the fault lines, so it may be
// just the start of a longer one.
struct Damage {
    const char* what;
    std::function<void(Files& files)> change;
    const char* line;
};

TEST(PackCheck, TheDemoPackHasNoFault) {
    engine::platform::testing::TempFolder folder;
    copyDemoPack(folder.path());
    // The damage cases rest on this: with no fault in the untouched pack, a line they find comes
    // from their own damage.
    EXPECT_TRUE(demo::pack::checkPack(folder.path(), false).empty());
}

TEST(PackCheck, EachDamageIsNamedByFileFieldAndReason) {
    // A line reads file, JSON Pointer, reason; list positions count from 0, so /words/18 is the
    // nineteenth word. Rules between two fields are broken from one side: the wands are lowered to
    // 3 while castravete keeps its a, a, e, e, 4 vowels. The product case expects only the opening
    // of its message, up to "must be 8".
    const Damage damages[] = {
        {"unknown kind", [](Files& f) { f["pack.json"]["scenes"]["cap1game2"]["kind"] = "juggling"; },
         "pack.json /scenes/cap1game2/kind: unknown game kind 'juggling'"},
        {"no level file", [](Files& f) { f["pack.json"]["scenes"]["cap1game1"]["level"] = "levels/none.json"; },
         "pack.json /scenes/cap1game1/level: the level file levels/none.json is missing"},
        {"level outside the pack", [](Files& f) { f["pack.json"]["scenes"]["cap1game1"]["level"] = "../x.json"; },
         "pack.json /scenes/cap1game1/level: must be a .json file inside the pack"},
        {"a level for a kind without one",
         [](Files& f) { f["pack.json"]["scenes"]["cap1game2"]["level"] = "levels/k.json"; },
         "pack.json /scenes/cap1game2/level: the kind 'kitchen' reads no level file yet"},
        {"format version", [](Files& f) { f["pack.json"]["formatVersion"] = 2; },
         "pack.json /formatVersion: must be 1"},
        {"scenes of a wrong type", [](Files& f) { f["pack.json"]["scenes"] = Json::array(); },
         "pack.json /scenes: must be an object"},
        {"product part", [](Files& f) { f["pack.json"]["deployment"]["saveFileKey"] = "short"; },
         "pack.json (the file): product file pack.json: \"deployment.saveFileKey\" must be 8"},
        {"a count of a wrong type", [](Files& f) { f["levels/cap1game1.json"]["hearts"] = "3"; },
         "levels/cap1game1.json /hearts: must be a whole number from 1 to 10"},
        {"more asked than words", [](Files& f) { f["levels/cap1game1.json"]["picturesAsked"] = 24; },
         "levels/cap1game1.json /picturesAsked: is 24, more than the 23 words of /words"},
        {"more vowels than wands", [](Files& f) { f["levels/cap1game1.json"]["wands"] = 3; },
         "levels/cap1game1.json /words/18: 'castravete' has 4 vowels, and the wands go from 1 to 3"},
        {"a word not in the catalogue", [](Files& f) { f["levels/cap1game1.json"]["words"][1] = "dragon"; },
         "levels/cap1game1.json /words/1: 'dragon' is not a picture of the catalogue"},
        {"unknown background", [](Files& f) { f["levels/cap1game1.json"]["background"] = "Moon"; },
         "levels/cap1game1.json /background: is 'Moon', not one of Meadow"},
        {"no instruction", [](Files& f) { f["levels/cap1game1.json"].erase("instructionClip"); },
         "levels/cap1game1.json /instructionClip: is missing"},
        {"a pace out of range", [](Files& f) { f["levels/cap1game1.json"]["wandMoveSeconds"] = -1; },
         "levels/cap1game1.json /wandMoveSeconds: is -1, must be from 0.05 to 10 seconds"},
        {"a right picture without the sound", [](Files& f) { f["levels/cap1game5.json"]["rightWords"][0] = "pisica"; },
         "levels/cap1game5.json /rightWords/0: 'pisica' has no sound m, and it is a right picture"},
        {"a wrong picture with the sound", [](Files& f) { f["levels/cap1game5.json"]["wrongWords"][0] = "melc"; },
         "levels/cap1game5.json /wrongWords/0: 'melc' has the sound m, and it is a wrong picture"},
        {"too few wrong pictures for a set",
         [](Files& f) {
             // A brace list of plain texts becomes a JSON array. A set of 4 may hold 3 wrong
             // cards, so two words are one short.
             f["levels/cap1game5.json"]["wrongWords"] = {"para", "cal"};
         },
         "levels/cap1game5.json /wrongWords: has 2 pictures, fewer than the 3 wrong cards a set of 4 can have"},
        {"too few pictures for the sorting order",
         [](Files& f) {
             f["levels/cap1game6.json"]["rightWords"] = {"mar", "para"};
         },
         "levels/cap1game6.json /rightWords: has 2 pictures, fewer than the 9 a game's order deals"},
        {"the letter to catch among the others", [](Files& f) { f["levels/cap1game13.json"]["otherLetters"][0] = "T"; },
         "levels/cap1game13.json /otherLetters: holds the letter to catch, 'T'"},
        {"a leaf look not in the catalogue", [](Files& f) { f["levels/cap1game13.json"]["leafPictures"][1] = "brad"; },
         "levels/cap1game13.json /leafPictures/1: 'brad' is not a picture of the catalogue"},
        {"the lesson's letter on a wrong signpost",
         [](Files& f) { f["levels/cap1game8.json"]["otherLetters"][2] = "m"; },
         "levels/cap1game8.json /otherLetters: holds the lesson's letter, 'm'"},
        {"a map point without its picture", [](Files& f) { f["levels/cap1game8.json"]["pointPictures"].erase(6); },
         "levels/cap1game8.json /pointPictures: has 6 pictures, the map has 7 points"},
        {"more big pictures asked than there are", [](Files& f) { f["levels/cap1game11.json"]["picturesAsked"] = 9; },
         "levels/cap1game11.json /picturesAsked: is 9, more than the 8 pictures of /pictures"},
        {"fewer pictures than cards",
         [](Files& f) {
             // Three different names, so the length is at fault and not a repeat, which the next
             // case tests.
             f["levels/cap1game11.json"]["pictures"] = {"pisica", "caine", "leu"};
         },
         "levels/cap1game11.json /pictures: has 3 pictures, fewer than the 4 cards"},
        {"two cards alike", [](Files& f) { f["levels/cap1game11.json"]["pictures"][3] = "pisica"; },
         "levels/cap1game11.json /pictures/3: 'pisica' stands twice"},
        {"a flower whose owner has no can",
         [](Files& f) {
             // Dropping a can leaves the gardens alone, so the fault is reported at the flower
             // that names the missing owner: garden 1, bed 0, both counted from 0.
             f["levels/cap1game14.json"]["cans"] = {"elf", "zana", "urs"};
         },
         "levels/cap1game14.json /gardens/1/0/owner: 'soarece' has no can in /cans"},
        {"a garden of two beds", [](Files& f) { f["levels/cap1game14.json"]["gardens"][0].erase(2); },
         "levels/cap1game14.json /gardens/0: must be a list of 3 beds"},
        {"a bed without its flower", [](Files& f) { f["levels/cap1game14.json"]["gardens"][1][2].erase("flower"); },
         "levels/cap1game14.json /gardens/1/2/flower: is missing"},
        {"a question where no mouse hides",
         [](Files& f) { f["levels/cap1game12.json"]["rooms"][2]["questions"][1]["place"] = "în coș"; },
         "levels/cap1game12.json /rooms/2/questions/1/place: 'în coș' is no place of /furniture where the mouse "
         "hides"},
        {"a question without its clip",
         [](Files& f) { f["levels/cap1game12.json"]["rooms"][1]["questions"][0].erase("clip"); },
         "levels/cap1game12.json /rooms/1/questions/0/clip: is missing"},
        {"a room without questions",
         [](Files& f) { f["levels/cap1game12.json"]["rooms"][0]["questions"] = Json::array(); },
         "levels/cap1game12.json /rooms/0/questions: must be a list of 1 to 6 questions"},
        {"furniture out of the room",
         [](Files& f) { f["levels/cap1game12.json"]["rooms"][0]["furniture"][1]["x"] = 30; },
         "levels/cap1game12.json /rooms/0/furniture/1/x: is 30, must be from -9.6 to 9.6"},
    };
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.what);
        // A new folder for each case, so no damage carries over to the next.
        engine::platform::testing::TempFolder folder;
        copyDemoPack(folder.path());
        Files files;
        for (const char* file : kFiles) files[file] = readJson(folder.path() / file);
        damage.change(files);
        for (const auto& [file, json] : files) writeJson(folder.path() / file, json);
        // One damage may raise several faults, so their lines are joined and the expected one is
        // searched for anywhere; on failure the whole list is printed.
        std::string lines;
        for (const auto& fault : demo::pack::checkPack(folder.path(), false)) lines += fault.line() + "\n";
        EXPECT_NE(lines.find(damage.line), std::string::npos) << lines;
    }
}

TEST(PackCheck, BrokenFilesAndMissingMediaAreFaultsNotCrashes) {
    engine::platform::testing::TempFolder folder;
    copyDemoPack(folder.path());
    // A hundred brackets opened and none closed: the depth limit of 32 is reached before the text
    // ends, so the fault is the nesting and not the broken syntax.
    std::ofstream(folder.path() / "levels/cap1game1.json") << std::string(100, '[');
    auto faults = demo::pack::checkPack(folder.path(), false);
    // Stops the test before faults[0] is read from an empty list, and shows that one unreadable
    // level brings no faults from the other files.
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_EQ(faults[0].line(), "levels/cap1game1.json (the file): is nested more than 32 levels deep");

    // The sound level has to be back first, or its nesting would again be a fault. Without
    // overwrite_existing the copy would throw, as the file exists.
    fs::copy(kDemo / "levels/cap1game1.json", folder.path() / "levels/cap1game1.json",
             fs::copy_options::overwrite_existing);
    // The media are checked on request only: this copy has none.
    faults = demo::pack::checkPack(folder.path(), true);
    // Only the first fault is compared; how many more are listed is left open.
    ASSERT_FALSE(faults.empty());
    EXPECT_EQ(faults[0].line(),
              "levels/cap1game1.json /instructionClip: the voice clip voice/atinge_bagheta.wav is missing");

    // With no pack.json there is one fault, and nothing about the level files still in place.
    fs::remove(folder.path() / "pack.json");
    faults = demo::pack::checkPack(folder.path(), false);
    ASSERT_EQ(faults.size(), 1u);
    // The empty JSON Pointer stands for the whole document, as no single field is to blame.
    EXPECT_EQ(faults[0].pointer, "");
}

}  // namespace
