/*
 * Turns the pointer state of each update into calls on UI components. A cast over the canvases
 * finds the topmost graphic, and handlerFor climbs from it to the nearest component with the
 * wanted interface. A press fixes the pressed element and the drag target, which then receive the
 * drag and release events wherever the pointer goes, until the release clears both. Within one
 * update the order is hover, press, drag, release, so a press and release in the same frame still
 * work.
 */
#include "engine/ui/event_system.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/render/sorting_layers.h"
#include "engine/ui/graphic.h"
#include "engine/ui/graphic_raycaster.h"

namespace engine::ui {

EventSystem* EventSystem::current(World& world) {
    for (EventSystem* e : world.findObjectsOfType<EventSystem>())
        if (e->isActiveAndEnabled()) return e;
    return nullptr;
}

std::vector<UiHit> EventSystem::raycastAll(Vec2 screen) const {
    std::vector<Canvas*> canvases;
    for (Canvas* c : world().findObjectsOfType<Canvas>()) {
        // The same condition under which a canvas registers for drawing. Other nested canvases are
        // reached by the walk of the canvas around them and would be hit twice if listed here.
        bool drawnAlone = c->isRootCanvas() || c->overrideSorting();
        auto* rc = c->gameObject().getComponent<GraphicRaycaster>();
        if (c->isActiveAndEnabled() && drawnAlone && rc && rc->enabled()) canvases.push_back(c);
    }
    // Tuples compare from left to right: overlay, layer, order, then sequence. An overlay of order
    // 0 thus beats a camera canvas of order 500. Overlays use 0 for the layer, so their layer
    // names have no effect.
    auto rank = [](const Canvas* c) {
        bool overlay = c->rootCanvas()->renderMode() == RenderMode::ScreenSpaceOverlay;
        return std::tuple(overlay ? 1 : 0, overlay ? 0 : SortingLayers::indexOf(c->sortingLayerName()),
                          c->sortingOrder(), c->overlaySequence());
    };
    std::stable_sort(canvases.begin(), canvases.end(), [&](Canvas* a, Canvas* b) { return rank(a) > rank(b); });
    std::vector<UiHit> hits;
    for (Canvas* c : canvases) c->raycast(screen, hits);
    return hits;
}

template <class H>
Component* EventSystem::handlerFor(Graphic* hit) {
    for (Transform* t = hit ? &hit->transform() : nullptr; t; t = t->parent())
        for (auto& c : t->gameObject().components()) {
            if (!c->isActiveAndEnabled()) continue;
            if (auto* h = dynamic_cast<H*>(c.get())) {
                // A press handler that refuses the pointer is passed over, and the search goes on
                // upwards.
                if constexpr (std::is_same_v<H, PointerPressHandler>)
                    if (!h->acceptsPointer()) continue;
                return c.get();
            }
        }
    return nullptr;
}

void EventSystem::select(Component* c) {
    if (selected_.get() == c) return;
    if (auto* old = dynamic_cast<SelectHandler*>(selected_.get())) old->onDeselect();
    // A component that takes no focus, or null after a press on empty space, leaves nothing
    // selected.
    selected_.reset(dynamic_cast<SelectHandler*>(c) ? c : nullptr);
    if (auto* now = dynamic_cast<SelectHandler*>(selected_.get())) now->onSelect();
}

// Cast again only when the pointer moved or went down, so a still pointer costs nothing.
void EventSystem::hover(Vec2 p) {
    auto hits = raycastAll(p);
    Component* now = handlerFor<PointerHoverHandler>(hits.empty() ? nullptr : hits.front().graphic);
    if (hovered_.get() == now) return;
    // The old element is kept aside and the new one stored before either callback runs, with the
    // exit coming before the enter.
    Ref<Component> left = hovered_;
    hovered_.reset(now);
    if (auto* h = dynamic_cast<PointerHoverHandler*>(left.get())) h->onPointerExit();
    if (auto* h = dynamic_cast<PointerHoverHandler*>(hovered_.get())) h->onPointerEnter();
}

void EventSystem::press(Vec2 p) {
    auto hits = raycastAll(p);
    Graphic* top = hits.empty() ? nullptr : hits.front().graphic;
    pressed_.reset(handlerFor<PointerPressHandler>(top));
    // Looked up separately from the press handler, so a button inside a scroll view can be pressed
    // while the scroll view is the one to be dragged.
    dragTarget_.reset(handlerFor<DragHandler>(top));
    dragging_ = false;
    pressPosition_ = lastPosition_ = p;
    select(pressed_.get());
    PointerEventData e{p, {}, p};
    if (auto* h = dynamic_cast<PointerPressHandler*>(pressed_.get())) h->onPointerDown(e);
    // Such handlers start on the press itself, without waiting for the threshold.
    if (auto* d = dynamic_cast<DragHandler*>(dragTarget_.get()); d && d->dragsImmediately()) {
        dragging_ = true;
        d->onBeginDrag(e);
    }
}

void EventSystem::release(Vec2 p) {
    PointerEventData e{p, p - lastPosition_, pressPosition_};
    auto* h = dynamic_cast<PointerPressHandler*>(pressed_.get());
    if (h) h->onPointerUp(e);
    auto* d = dynamic_cast<DragHandler*>(dragTarget_.get());
    if (dragging_ && d) d->onEndDrag(e);
    // A drag of something else (a scroll view under a button) cancels the click.
    bool dragCancels = dragging_ && dragTarget_.get() != pressed_.get();
    if (h && !dragCancels) {
        auto hits = raycastAll(p);
        // Casting again makes sure the pointer is still over the pressed element. Handlers are
        // compared, not graphics, so pressing a button's label and releasing on its background
        // counts as a click.
        if (handlerFor<PointerPressHandler>(hits.empty() ? nullptr : hits.front().graphic) == pressed_.get())
            h->onPointerClick(e);
    }
    pressed_.reset();
    dragTarget_.reset();
    dragging_ = false;
}

void EventSystem::update() {
    Input& in = Input::of(world());
    Vec2 p = in.mousePosition();
    // The first update casts even if the pointer hasn't moved, since no position is known yet.
    if (!hoverKnown_ || p != hoverPosition_ || in.getMouseButtonDown(0)) {
        hoverKnown_ = true;
        hoverPosition_ = p;
        hover(p);
    }
    if (in.getMouseButtonDown(0)) press(p);
    if (in.getMouseButton(0) && (pressed_ || dragTarget_) && p != lastPosition_) {
        auto* d = dynamic_cast<DragHandler*>(dragTarget_.get());
        // Distance is measured from the press, not from the last frame, so slow movement adds up.
        // With a threshold of 10, a press at 100, 100 becomes a drag at 106, 108, which is exactly
        // 10 away.
        if (d && !dragging_ && (p - pressPosition_).length() >= dragThreshold_) {
            dragging_ = true;
            d->onBeginDrag({p, p - lastPosition_, pressPosition_});
            // When another element takes over the drag, the pressed one is let up at once. It
            // stays in pressed_, so that release can see the two differ and drop the click.
            if (auto* h = dynamic_cast<PointerPressHandler*>(pressed_.get()); h && pressed_.get() != dragTarget_.get())
                h->onPointerUp({p, {}, pressPosition_});
        }
        if (d && dragging_) d->onDrag({p, p - lastPosition_, pressPosition_});
        lastPosition_ = p;
    }
    if (in.getMouseButtonUp(0) && (pressed_ || dragTarget_)) release(p);
}

void EventSystem::onDisable() {
    if (auto* h = dynamic_cast<PointerHoverHandler*>(hovered_.get())) h->onPointerExit();
    hovered_.reset();
    // Forces a new cast in the first update after enabling, even with a still pointer.
    hoverKnown_ = false;
    pressed_.reset();
    dragTarget_.reset();
    dragging_ = false;
}

}  // namespace engine::ui
