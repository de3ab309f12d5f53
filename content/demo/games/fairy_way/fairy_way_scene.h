#pragma once
// A fairy way scene: the fairy crosses a map from point to point; at each point two signposts fly out
// and the child taps the one with the lesson's letter to show her the way. Its letters, pictures,
// hearts and pace come from its level file (fairy_way_level.h); the map's shape is the scene's.
#include <filesystem>
#include <string>

#include "content/demo/games/fairy_way/fairy_way_level.h"

namespace engine {
class World;
}

namespace demo::games::fairy_way {

inline constexpr int kFairyWayPointsToGoal = 3;  // signposts the fairy follows from a first point

// The signpost child that shows the lesson's letter: after the other letters.
inline int lessonLetterIndex(const FairyWayLevel& level) { return static_cast<int>(level.otherLetters.size()); }

// `level`: the level file, relative to the pack folder (the world's assets).
void buildFairyWayScene(engine::World& world, const std::string& level);
void buildFairyWayLevel(engine::World& world, const FairyWayLevel& level);
// Throws std::runtime_error naming the file and its first fault.
FairyWayLevel readFairyWayLevelFile(const std::filesystem::path& file);

}  // namespace demo::games::fairy_way
