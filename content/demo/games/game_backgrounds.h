#pragma once
// The painted backdrop behind each game: a few soft shapes in the mood of the game's place, wide
// enough for 16:9 windows (4:3 windows see its middle).
#include <optional>

#include "engine/core/math.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace demo::games {

enum class GameTheme { Meadow, Kitchen, Pantry, Magic, Classroom, Road, Pitch, Room, Autumn, Garden };

// The sun or the moon of a theme's sky, in world units around the backdrop's centre. It stands between
// the top corners' buttons and the hearts, so none of them hides it in a 16:9 or a 4:3 window.
struct SkyLight {
    engine::Vec2 centre;
    float radius;
    engine::Color color;
};
std::optional<SkyLight> skyLight(GameTheme theme);

// The backdrop object "Background" with its picture in tiles as children, behind everything, centred
// on the origin. Painted at the size the main camera shows it, shared while scenes show it.
engine::GameObject& gameBackground(engine::World& world, GameTheme theme);

}  // namespace demo::games
