#pragma once
// "ParentView": what the current child did, for a parent (opened behind the parent gate): minutes a
// day over two weeks, each game with its picture, plays, wins, mistakes and last play, and the last
// mistakes of the most played game; "Exportă" writes every result into the Documents folder.
namespace engine {
class World;
}

namespace demo {

inline constexpr const char* kParentViewScene = "ParentView";
void buildParentViewScene(engine::World& world);

}  // namespace demo
