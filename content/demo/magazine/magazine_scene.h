#pragma once
// Chapter 3's virtual magazine: a picture dictionary of double pages with hot zones, clickable areas
// that open enlarged pictures, a contents panel with the chapters and a way back to the chapter.
#include <string_view>

namespace engine {
class World;
}

namespace demo {

inline constexpr std::string_view kMagazineScene = "cap3revista5";
// Where the area files of the double pages are packaged.
inline constexpr std::string_view kMagazineAreaFolder = "Revista/areas";

void buildMagazineScene(engine::World& world);
// The scripted child turns a page, opens an enlarged picture, closes it and leaves; one step per call.
void browseMagazine(engine::World& world);

}  // namespace demo
