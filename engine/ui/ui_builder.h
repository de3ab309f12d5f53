#pragma once
// Builds common UI element trees from code (the way scenes and dialogs are written here).
//   auto& canvas = engine::ui::build::overlayCanvas(world, "Menu", {1024, 720}, 0);
//   auto& ok = engine::ui::build::button(canvas, "Ok", "OK");
#include <string>

#include "engine/core/math.h"

namespace engine {
class World;
class GameObject;
}  // namespace engine

namespace engine::ui {

class RectTransform;
class Image;
class Text;
class Button;
class Slider;
class Toggle;
class ScrollRect;
class InputField;

namespace build {

// A screen overlay canvas with a scaler (scale with screen size, the reference kept inside) and a
// raycaster.
RectTransform& overlayCanvas(World& world, const std::string& name, Vec2 referenceResolution, float matchWidthOrHeight,
                             int sortingOrder = 0);
// An object "EventSystem" with an event system, unless the world has one.
void ensureEventSystem(World& world);
RectTransform& element(RectTransform& parent, const std::string& name, Vec2 size = {100, 100});
Image& image(RectTransform& parent, const std::string& name, Color color, Vec2 size = {100, 100});
Text& text(RectTransform& parent, const std::string& name, const std::string& content, float fontSize,
           Vec2 size = {160, 30});
// An image with a stretched "Label" text child.
Button& button(RectTransform& parent, const std::string& name, const std::string& label, Vec2 size = {160, 40});
// "Background", "Fill Area/Fill", "Handle Slide Area/Handle".
Slider& slider(RectTransform& parent, const std::string& name, Vec2 size = {200, 20});
// "Background/Checkmark" and a "Label".
Toggle& toggle(RectTransform& parent, const std::string& name, const std::string& label, Vec2 size = {200, 28});
InputField& inputField(RectTransform& parent, const std::string& name, const std::string& placeholder,
                       Vec2 size = {200, 32});
// "Viewport" (masked) holding "Content": a vertical layout that grows to its children.
ScrollRect& verticalScrollView(RectTransform& parent, const std::string& name, Vec2 size = {240, 200});

}  // namespace build
}  // namespace engine::ui
