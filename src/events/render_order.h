#pragma once
// Which of two pointer hits is drawn above the other.
#include <string>

namespace engine {
class Collider2D;
}

namespace VimoUtils::Events {

// -1 for "Default", else the number formed by the first run of digits in the name. A name without
// digits (or with a number out of range) throws FormatException naming the layer.
int sortingLayerNumber(const std::string& layerName);

// Negative when `a` is below `b`, positive when above, 0 when neither is. Either may be null.
int compareRenderOrder(const engine::Collider2D* a, const engine::Collider2D* b);

}  // namespace VimoUtils::Events
