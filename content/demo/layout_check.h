#pragma once
// Where a scene's clickable and text elements sit on the screen: each one that leaves the screen,
// overlaps another clickable one, or is too small for a finger is a fault.
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace demo {

struct LayoutElement {
    std::string name;
    engine::Rect screen;  // pixels, origin bottom left
    bool clickable = false;
    int owner = -1;  // index of the clickable element this one belongs to (a button's label), or -1
};

struct LayoutFault {
    std::string element;
    std::string what;    // "leaves the screen", "overlaps NAME", "is smaller than N px"
    engine::Rect where;  // the element's rectangle
};

// A finger needs about 9 mm. The screen is taken as a 96 dpi one of 720 pixels high scaled to
// its height, so the smallest tap target is 34 pixels at 1280x720 and grows with the screen.
float smallestTapPixels(engine::Vec2 screenSize);

// Two clickable elements overlap when they are of a like size; a large tap area under small buttons
// (a side of the pitch under its players, a page under its pictures) is a backdrop, not a neighbour.
inline constexpr float kBackdropAreaRatio = 4;

std::vector<LayoutFault> findLayoutFaults(const std::vector<LayoutElement>& elements, engine::Vec2 screenSize);

// The faults found, with the element at the same place, in every one of the looks taken at several
// moments: what flies in, falls through or waits off the screen for its turn is not laid out there.
std::vector<LayoutFault> lastingFaults(const std::vector<std::vector<LayoutFault>>& looks);

// The active clickable elements of the world (colliders with pointer events, interactable UI
// controls) and its UI texts, as the main camera and the canvases show them now; with `within`,
// only those under that object (a panel, which covers what is below it).
std::vector<LayoutElement> collectLayoutElements(engine::World& world, const engine::GameObject* within = nullptr);

// The scene's root canvases that are hidden now: its panels and message boxes.
std::vector<engine::GameObject*> hiddenPanels(engine::World& world);

}  // namespace demo
