#pragma once
// The scores of one profile's games, kept in the encrypted save file profile + "_points.sav".
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "src/interface/game/scorekeeping/i_scene_name_handler.h"

namespace VimoUtils::Data {
class SaveFile;
}

namespace VimoUtils::Interface::Scorekeeping {

class ScoreKeeper {
public:
    // Opens (or creates) the profile's score file and makes the keeper the singleton. Throws
    // ArgumentException for a profile name holding a path separator, "..", or a control character.
    // Without a handler the DefaultSceneNameHandler reads the keys.
    static ScoreKeeper& createInstance(const std::string& profileName, bool saveHighScoreOnly,
                                       std::shared_ptr<ISceneNameHandler> handler = nullptr);
    // Throws InvalidOperationException("ScoreKeeper not initalized!") before createInstance.
    static ScoreKeeper& getInstance();
    static void CleanUp();
    ~ScoreKeeper();
    ScoreKeeper(const ScoreKeeper&) = delete;
    ScoreKeeper& operator=(const ScoreKeeper&) = delete;

    // With highScoreOnly a score not above the stored one is dropped.
    void setScore(const std::string& game, float score);
    void setScore(const std::string& game, int score) { setScore(game, static_cast<float>(score)); }
    // 0 when the game has no score.
    float getScore(const std::string& game);
    // The scores of the chapter's games at positions game - 1; the list grows past `expected` for
    // higher game numbers (with a warning).
    std::vector<float> getScoresForCap(int cap, int expected);
    // The same for every key beginning with `startWith`.
    std::vector<float> getScoresStartingWith(const std::string& startWith, int expectedCount);
    // Empties both stored copies of the score file, keeping only the profile name.
    void ClearSavedData();

    const std::string profileName;
    const bool highScoreOnly;
    const std::shared_ptr<ISceneNameHandler> sceneNameHandler;
    std::unique_ptr<Data::SaveFile> saveFile;

private:
    using KeyFilter = std::function<bool(const std::array<int, 2>& chapterAndGame)>;
    ScoreKeeper(std::string profileName, bool highScoreOnly, std::shared_ptr<ISceneNameHandler> handler);
    void open(bool forceNew);
    std::vector<float> collectScores(const std::string& keyStart, const KeyFilter& keep, int expectedCount);

    static inline std::unique_ptr<ScoreKeeper> instance;
};

}  // namespace VimoUtils::Interface::Scorekeeping
