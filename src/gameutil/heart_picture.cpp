#include "src/gameutil/heart_picture.h"

#include <algorithm>
#include <cmath>

#include "engine/render/shape_painter.h"

namespace VimoUtils::GameUtil {

engine::SpritePtr paintedHeart(int size) {
    // A square standing on its corner with a disc on each upper side.
    const float s = static_cast<float>(size);
    const float half = (s - 4) / (1 + std::sqrt(2.f));  // half diagonal of the square
    const float radius = half / std::sqrt(2.f);
    const float cx = s / 2;
    const float cy = (s - (half + radius + half / 2)) / 2 + radius + half / 2;
    auto distance = [=](float x, float y) {
        const float square = (std::abs(x - cx) + std::abs(y - cy) - half) / std::sqrt(2.f);
        const float left = std::hypot(x - (cx - half / 2), y - (cy - half / 2)) - radius;
        const float right = std::hypot(x - (cx + half / 2), y - (cy - half / 2)) - radius;
        return std::min({square, left, right});
    };
    return engine::Sprite::whole(engine::shapes::shape(size, {0.91f, 0.16f, 0.24f, 1}, distance, "heart"));
}

}  // namespace VimoUtils::GameUtil
