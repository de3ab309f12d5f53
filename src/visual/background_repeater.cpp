/*
 * Computes the position from the start position and total game time instead of adding steps, so
 * rounding errors do not build up.
 */
#include "src/visual/background_repeater.h"

#include <cmath>

#include "engine/core/transform.h"
#include "engine/core/world.h"

namespace VimoUtils::Visual {

void BackgroundRepeater::start() { startPosition = transform().position(); }

void BackgroundRepeater::update() {
    float shift = 0;
    if (tileSizeZ > 0) {
        double travelled = world().time().time * scrollSpeed;
        double t = std::fmod(travelled, static_cast<double>(tileSizeZ));
        // fmod keeps the sign of the travelled distance, so a negative speed needs this: with a
        // tile of 10, -3 becomes 7.
        if (t < 0) t += tileSizeZ;
        shift = static_cast<float>(t);
        // Narrowing to float can round a value just below the tile length up to it.
        if (shift >= tileSizeZ) shift = 0;
    }
    transform().setPosition(startPosition - engine::Vec3{shift, 0, 0});
}

}  // namespace VimoUtils::Visual
