#pragma once
// Chapter 2's song: a picture, the song player's buttons and sliders, and a way back to the chapter.
#include <string_view>

namespace engine {
class World;
}

namespace demo {

inline constexpr std::string_view kSongScene = "cap2song4";

void buildSongScene(engine::World& world);
// The scripted child listens a moment and goes back to the chapter screen.
void leaveSongScene(engine::World& world);

}  // namespace demo
