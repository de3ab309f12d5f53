#pragma once
// The painted backdrop behind each game: a few soft shapes in the mood of the game's place, wide
// enough for 16:9 windows (4:3 windows see its middle).
namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace demo::games {

enum class GameTheme { Meadow, Kitchen, Pantry, Magic, Classroom, Road, Pitch, Room, Autumn, Garden };

// The theme of game N of the first chapter (1 vowel counting ... 14 garden); Meadow for others.
GameTheme themeOfGame(int game);

// The backdrop object "Background" with its picture in tiles as children, behind everything, centred
// on the origin. Painted once per theme and kept for the run.
engine::GameObject& gameBackground(engine::World& world, GameTheme theme);

}  // namespace demo::games
