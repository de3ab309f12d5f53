/*
 * Decides which of two colliders lies further to the front for pointer input. The checks run from
 * coarse to fine: existing collider, pointer component, renderer, sorting layer number, then order
 * within the layer. The first difference settles the result.
 */
#include "src/events/render_order.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "engine/core/game_object.h"
#include "engine/physics/collider2d.h"
#include "engine/render/renderer.h"
#include "src/common/exceptions.h"
#include "src/events/i_mouse_event_system.h"

namespace VimoUtils::Events {

namespace {

// The cast matters because std::isdigit is undefined for negative char values.
bool isDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// Orders "has one" above "has none"; 0 when both or neither have one.
int presence(bool a, bool b) { return a == b ? 0 : (a ? 1 : -1); }

int threeWay(int a, int b) { return a < b ? -1 : (a > b ? 1 : 0); }

}  // namespace

// Takes the first run of digits, so "Layer12b7" gives 12. Parsed numbers are never negative, which
// keeps "Default" at -1 below every numbered layer.
int sortingLayerNumber(const std::string& layerName) {
    if (layerName == "Default") return -1;
    const auto first = std::find_if(layerName.begin(), layerName.end(), isDigit);
    const auto last = std::find_if_not(first, layerName.end(), isDigit);
    int number = 0;
    const char* begin = layerName.data() + (first - layerName.begin());
    const char* end = layerName.data() + (last - layerName.begin());
    // Throws both when there are no digits and when the number does not fit an int.
    if (first == last || std::from_chars(begin, end, number).ec != std::errc{})
        throw FormatException("Sorting layer \"" + layerName + "\" carries no layer number");
    return number;
}

// Positive means a is in front, negative means b is, and 0 is a tie.
int compareRenderOrder(const engine::Collider2D* a, const engine::Collider2D* b) {
    if (!a || !b) return presence(a != nullptr, b != nullptr);
    const engine::GameObject& objectA = a->gameObject();
    const engine::GameObject& objectB = b->gameObject();
    const bool clickableA = objectA.getComponent<IMouseEventSystem>() != nullptr;
    const bool clickableB = objectB.getComponent<IMouseEventSystem>() != nullptr;
    if (clickableA != clickableB) return presence(clickableA, clickableB);
    // Two objects without pointer components tie here, so their layer names are never parsed and
    // cannot throw.
    if (!clickableA) return 0;
    const auto* rendererA = objectA.getComponent<engine::Renderer>();
    const auto* rendererB = objectB.getComponent<engine::Renderer>();
    if (!rendererA || !rendererB) return presence(rendererA != nullptr, rendererB != nullptr);
    // The layer outweighs the order: layer 2 with order 0 beats layer 1 with order 50.
    if (int layers = threeWay(sortingLayerNumber(rendererA->sortingLayerName()),
                              sortingLayerNumber(rendererB->sortingLayerName())))
        return layers;
    return threeWay(rendererA->sortingOrder(), rendererB->sortingOrder());
}

}  // namespace VimoUtils::Events
