#pragma once
// "PictureSheet": every catalogue picture with its word on one screen, to check them by eye.
#include <string_view>

namespace engine {
class World;
}

namespace demo::pictures {

inline constexpr std::string_view kPictureSheetScene = "PictureSheet";

void buildPictureSheet(engine::World& world);

}  // namespace demo::pictures
