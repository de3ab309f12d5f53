/*
 * Keeps the scores of one profile in a save file, one entry per game name, behind a single shared
 * instance. createInstance has to run before getInstance, and a further call switches the profile.
 * Each accepted score is flushed at once. The list queries go through one collector, which lets
 * the name handler parse each matching key and places the score by its game number.
 */
#include "src/interface/game/scorekeeping/score_keeper.h"

#include <algorithm>
#include <exception>

#include "src/common/exceptions.h"
#include "src/data/plain_file_name.h"
#include "src/data/save_file.h"
#include "src/data/settings_services.h"
#include "src/interface/game/scorekeeping/default_scene_name_handler.h"
#include "src/interface/log/interface_log.h"
#include "src/interface/startup/product_config.h"

namespace VimoUtils::Interface::Scorekeeping {

namespace {

// This entry shares the file with the scores, so no game may use it as its name.
constexpr const char* kProfileKey = "profile";

std::string scoreFileName(const std::string& profileName) {
    // The cast matters where char is signed: bytes from 0x80 up, as in UTF-8 letters, would be
    // negative and count as control characters.
    const bool hasControl = std::any_of(profileName.begin(), profileName.end(),
                                        [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; });
    if (hasControl) throw ArgumentException("The profile name holds a control character.", "profileName");
    std::string fileName = profileName + "_points.sav";
    // Checks the finished name, suffix included: the profile Ana gives Ana_points.sav.
    Data::requirePlainFileName(fileName, "profileName");
    return fileName;
}

std::string saveFolderName() {
    // The product's configuration takes precedence over the folder name in the settings services.
    if (const ProductConfig* config = ProductConfig::getInstance()) return config->SAVEFILE_FOLDER_NAME;
    return Data::settingsServices().saveFileFolderName;
}

}  // namespace

ScoreKeeper& ScoreKeeper::createInstance(const std::string& profileName, bool saveHighScoreOnly,
                                         std::shared_ptr<ISceneNameHandler> handler) {
    if (!handler) handler = std::make_shared<DefaultSceneNameHandler>();
    // The new keeper is built before the old one is destroyed, so if its construction throws, the
    // old one stays. After a successful switch, references to the old keeper are invalid.
    instance.reset(new ScoreKeeper(profileName, saveHighScoreOnly, std::move(handler)));
    return *instance;
}

ScoreKeeper& ScoreKeeper::getInstance() {
    if (!instance) throw InvalidOperationException("ScoreKeeper not initalized!");
    return *instance;
}

void ScoreKeeper::CleanUp() { instance.reset(); }

ScoreKeeper::ScoreKeeper(std::string profile, bool saveHighScoreOnly, std::shared_ptr<ISceneNameHandler> handler)
    : profileName(std::move(profile)), highScoreOnly(saveHighScoreOnly), sceneNameHandler(std::move(handler)) {
    open(false);
}

ScoreKeeper::~ScoreKeeper() = default;

void ScoreKeeper::open(bool forceNew) {
    // Releases the current file object before another is opened under the same name.
    saveFile.reset();
    saveFile =
        std::make_unique<Data::SaveFile>(saveFolderName(), scoreFileName(profileName), true, forceNew, nullptr, false);
    (*saveFile)[kProfileKey] = profileName;
    saveFile->Flush();
}

void ScoreKeeper::setScore(const std::string& game, float score) {
    // A first score is stored whatever its value. In high-score mode with 75 stored, 50 and 75 are
    // dropped and 100 replaces it; the negated comparison also drops a NaN.
    if (saveFile->HasFlag(game) && highScoreOnly && !(score > (*saveFile)[game].AsFloat())) return;
    (*saveFile)[game] = score;
    saveFile->Flush();
}

float ScoreKeeper::getScore(const std::string& game) {
    // A game without a score gives 0, the same as a stored 0.
    return saveFile->HasFlag(game) ? (*saveFile)[game].AsFloat() : 0.0f;
}

std::vector<float> ScoreKeeper::getScoresForCap(int cap, int expected) {
    // Matching the parsed chapter keeps chapter 1 apart from chapters 10 to 19.
    return collectScores(
        "cap", [cap](const std::array<int, 2>& numbers) { return numbers[0] == cap; }, expected);
}

std::vector<float> ScoreKeeper::getScoresStartingWith(const std::string& startWith, int expectedCount) {
    // The filter accepts every chapter, so the prefix alone decides: "cap1" also matches
    // cap10game2.
    return collectScores(
        startWith, [](const std::array<int, 2>&) { return true; }, expectedCount);
}

std::vector<float> ScoreKeeper::collectScores(const std::string& keyStart, const KeyFilter& keep, int expectedCount) {
    // A negative count becomes 0 here, since casting it directly would ask for a huge list.
    const std::size_t expected = static_cast<std::size_t>(std::max(expectedCount, 0));
    std::vector<float> scores(expected, 0.0f);
    for (const std::string& key : saveFile->Flags()) {
        // Searching backwards from position 0 can match only there, which makes this a starts-with
        // test; an empty prefix matches every key.
        if (key.rfind(keyStart, 0) != 0) continue;
        std::array<int, 2> numbers{};
        try {
            numbers = sceneNameHandler->parse(key);
        } catch (const std::exception&) {
            // One unreadable key costs only its own score, and the remaining keys are still
            // collected.
            navWarning("Skipping saved score " + key + ": its name does not give a game number.");
            continue;
        }
        if (!keep(numbers)) continue;
        // Game numbers start at 1; a 0 would make the index below wrap around.
        if (numbers[1] < 1) {
            navWarning("Skipping saved score " + key + ": its game number is below 1.");
            continue;
        }
        const auto position = static_cast<std::size_t>(numbers[1]);
        // Keys may come in any order, so the list grows when needed and gaps hold 0. With 3
        // expected, game 1 at 50 and game 5 at 100 give 50, 0, 0, 0, 100.
        if (scores.size() < position) scores.resize(position, 0.0f);
        // If two keys carry the same game number, the one read last wins.
        scores[position - 1] = (*saveFile)[key].AsFloat();
    }
    // The list never shrinks, so this warns only about a game number above the expected count;
    // missing scores just stay 0.
    if (scores.size() != expected) navWarning("Saved scores count and expectedCount do not match!");
    return scores;
}

void ScoreKeeper::ClearSavedData() {
    // A new file overwrites every stored copy, wherever the storage back-ends keep them.
    open(true);
}

}  // namespace VimoUtils::Interface::Scorekeeping
