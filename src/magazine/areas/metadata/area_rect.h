#pragma once
// An area's rectangle in world units of the magazine scene (origin in the middle of the double page):
// lower-left corner and size. `position` travels in the file but is not used at run time.
#include "engine/core/math.h"

namespace VimoUtils::Interface::VirtualRevista::Areas::Metadata {

struct AreaRect {
    AreaRect() = default;
    AreaRect(float x, float y, float width, float height, engine::Vec3 position)
        : x(x), y(y), width(width), height(height), position(position) {}

    float x = 0, y = 0, width = 0, height = 0;
    engine::Vec3 position;

    engine::Vec3 centre() const { return {x + width / 2, y + height / 2, 0}; }
    bool operator==(const AreaRect& o) const {
        return x == o.x && y == o.y && width == o.width && height == o.height && position.x == o.position.x &&
               position.y == o.position.y && position.z == o.position.z;
    }
};

}  // namespace VimoUtils::Interface::VirtualRevista::Areas::Metadata
