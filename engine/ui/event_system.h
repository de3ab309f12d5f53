#pragma once
// Routes the pointer (first touch or mouse, button 0) to the topmost UI element under it:
// hover, press, release, click, drags and focus. Disable the component to switch UI input off.
// Overlay canvases are above camera canvases; higher sorting first; later siblings on top.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer_handlers.h"

namespace engine::ui {

class EventSystem : public Component {
public:
    // The first enabled event system of the world, or null.
    static EventSystem* current(World& world);

    // Graphics under a screen point, topmost first (canvases with a GraphicRaycaster only).
    std::vector<UiHit> raycastAll(Vec2 screen) const;
    bool isPointerOverUI(Vec2 screen) const { return !raycastAll(screen).empty(); }
    // Movement before a press becomes a drag, in pixels.
    float dragThreshold() const { return dragThreshold_; }
    void setDragThreshold(float px) { dragThreshold_ = px; }
    Component* selected() const { return selected_.get(); }

protected:
    void update() override;
    void onDisable() override;

private:
    template <class H>
    static Component* handlerFor(Graphic* hit);
    void press(Vec2 p);
    void release(Vec2 p);
    void select(Component* c);
    void hover(Vec2 p);

    float dragThreshold_ = 10;
    Ref<Component> pressed_, dragTarget_, selected_, hovered_;
    bool hoverKnown_ = false;
    bool dragging_ = false;
    Vec2 pressPosition_, lastPosition_, hoverPosition_;
};

}  // namespace engine::ui
