#pragma once
// A painted red heart, the lives display's picture until the content brings its own.
#include "engine/render/sprite.h"

namespace VimoUtils::GameUtil {

// A square picture `size` pixels wide, 100 pixels to the world unit.
engine::SpritePtr paintedHeart(int size = 128);

}  // namespace VimoUtils::GameUtil
