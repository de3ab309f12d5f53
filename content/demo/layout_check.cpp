/*
 * Measures where a world's tappable things and texts lie in screen pixels and turns bad placements
 * into faults. collectLayoutElements gathers the elements, clickable ones first and texts after
 * them, each text with the index of a clickable object that holds it, if there is one.
 * findLayoutFaults works on that list alone, without the world. Callers can repeat both steps at
 * several moments and hand the results to lastingFaults, which keeps the faults that stay put. One
 * pixel of slack softens the tests for edges, overlap, movement and tap size.
 */
#include "content/demo/layout_check.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/collider2d.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "src/events/i_mouse_event_system.h"

namespace demo {

namespace {
// Rounding in layout and the outline of a text may reach a pixel past an edge.
constexpr float kSlack = 1;

bool leaves(const engine::Rect& r, engine::Vec2 screen) {
    return r.x < -kSlack || r.y < -kSlack || r.x + r.width > screen.x + kSlack || r.y + r.height > screen.y + kSlack;
}

bool moved(const engine::Rect& a, const engine::Rect& b) {
    return std::abs(a.x - b.x) > kSlack || std::abs(a.y - b.y) > kSlack || std::abs(a.width - b.width) > kSlack ||
           std::abs(a.height - b.height) > kSlack;
}

float area(const engine::Rect& r) { return r.width * r.height; }

// w and h are the sides of the common area and go negative when the rectangles lie apart. Spans 0
// to 100 and 99 to 200 share 1 pixel, which is within the slack, so neighbours that touch do not
// overlap.
bool overlap(const engine::Rect& a, const engine::Rect& b) {
    const float w = std::min(a.x + a.width, b.x + b.width) - std::max(a.x, b.x);
    const float h = std::min(a.y + a.height, b.y + b.height) - std::max(a.y, b.y);
    return w > kSlack && h > kSlack;
}

std::string pathOf(const engine::GameObject& object) {
    std::string path = object.name();
    for (const engine::Transform* up = object.transform().parent(); up; up = up->parent())
        path = up->gameObject().name() + "/" + path;
    return path;
}

// The walk starts at the object itself, so an object counts as within itself: a text on the
// button's own object still finds its owner, and a panel passed as the filter is included.
bool isWithin(const engine::GameObject& inner, const engine::GameObject& outer) {
    for (const engine::Transform* t = &inner.transform(); t; t = t->parent())
        if (&t->gameObject() == &outer) return true;
    return false;
}

engine::Rect around(const std::array<engine::Vec3, 4>& corners) {
    float x0 = corners[0].x, y0 = corners[0].y, x1 = x0, y1 = y0;
    for (const auto& c : corners) {
        x0 = std::min(x0, c.x), y0 = std::min(y0, c.y);
        x1 = std::max(x1, c.x), y1 = std::max(y1, c.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

engine::Rect onScreen(const engine::ui::RectTransform& rect) {
    auto corners = rect.worldCorners();
    const engine::ui::Canvas* canvas = rect.canvas();
    // Without a canvas or a camera for it, the world corners are taken as screen pixels already.
    if (const engine::Camera* camera = canvas ? canvas->effectiveCamera() : nullptr)
        for (auto& c : corners) c = camera->worldToScreenPoint(c);
    return around(corners);
}
}  // namespace

float smallestTapPixels(engine::Vec2 screenSize) {
    constexpr float kMillimetres = 9, kDpi = 96, kReferenceHeight = 720;
    return kMillimetres / 25.4f * kDpi * screenSize.y / kReferenceHeight;
}

std::vector<LayoutFault> findLayoutFaults(const std::vector<LayoutElement>& elements, engine::Vec2 screenSize) {
    std::vector<LayoutFault> faults;
    const float smallest = smallestTapPixels(screenSize);
    for (std::size_t i = 0; i < elements.size(); ++i) {
        const auto& e = elements[i];
        if (leaves(e.screen, screenSize)) faults.push_back({e.name, "leaves the screen", e.screen});
        // The shorter side decides, so a 200x20 button fails at a height of 720. The size goes
        // into the text, and lastingFaults compares texts, so a control whose whole-pixel size
        // changes between looks yields different faults.
        if (e.clickable && std::min(e.screen.width, e.screen.height) < smallest - kSlack)
            faults.push_back({e.name,
                              "is smaller than " + std::to_string(static_cast<int>(std::lround(smallest))) + " px (" +
                                  std::to_string(static_cast<int>(e.screen.width)) + "x" +
                                  std::to_string(static_cast<int>(e.screen.height)) + ")",
                              e.screen});
        for (std::size_t j = 0; j < elements.size(); ++j) {
            const auto& other = elements[j];
            // Two clickable ones are reported once; a label overlaps its own button by design.
            if (j == i || !other.clickable || (e.clickable && j < i)) continue;
            // An owner is an index into this same vector; sorting or filtering the elements before
            // this call would tie labels to the wrong buttons.
            if (e.owner == static_cast<int>(j) || other.owner == static_cast<int>(i)) continue;
            const float larger = std::max(area(e.screen), area(other.screen));
            const float smaller = std::min(area(e.screen), area(other.screen));
            // Only pairs of clickable elements get the backdrop exemption: 400x300 against 100x100
            // is 12 times the area and is skipped, 150x100 against 100x100 is 1.5 times and goes
            // on to the overlap test. A text over a foreign button is tested whatever the sizes.
            if (e.clickable && larger >= kBackdropAreaRatio * smaller) continue;
            if (overlap(e.screen, other.screen)) faults.push_back({e.name, "overlaps " + other.name, e.screen});
        }
    }
    return faults;
}

std::vector<LayoutFault> lastingFaults(const std::vector<std::vector<LayoutFault>>& looks) {
    if (looks.empty()) return {};
    std::vector<LayoutFault> lasting;
    // A lasting fault must also be in the last look, so that look supplies the candidates. Places
    // are compared with the last look, not with the look before: an x of 0, 0.8 and 1.6 has moved
    // 1.6 in all and drops out.
    for (const auto& fault : looks.back()) {
        const auto same = [&fault](const LayoutFault& f) {
            return f.element == fault.element && f.what == fault.what && !moved(f.where, fault.where);
        };
        if (std::all_of(looks.begin(), looks.end(),
                        [&](const auto& look) { return std::any_of(look.begin(), look.end(), same); }))
            lasting.push_back(fault);
    }
    return lasting;
}

std::vector<engine::GameObject*> hiddenPanels(engine::World& world) {
    std::vector<engine::GameObject*> panels;
    for (auto* canvas : world.findObjectsOfType<engine::ui::Canvas>(true)) {
        engine::GameObject& object = canvas->gameObject();
        if (!object.transform().parent() && !object.activeSelf()) panels.push_back(&object);
    }
    return panels;
}

std::vector<LayoutElement> collectLayoutElements(engine::World& world, const engine::GameObject* within) {
    // Rectangles are read below, so pending layout has to be applied first.
    engine::ui::Canvas::forceUpdateCanvases(world);
    std::vector<LayoutElement> elements;
    std::vector<const engine::GameObject*> objects;
    const engine::Camera* camera = engine::Camera::main(world);
    if (camera)
        for (auto* events : world.findObjectsOfType<VimoUtils::Events::IMouseEventSystem>()) {
            const auto* collider = events->gameObject().getComponent<engine::Collider2D>();
            if (!events->isActiveAndEnabled() || !collider || !collider->isActiveAndEnabled()) continue;
            if (within && !isWithin(events->gameObject(), *within)) continue;
            const auto bounds = collider->bounds();
            const auto a = camera->worldToScreenPoint({bounds.min.x, bounds.min.y, 0});
            const auto b = camera->worldToScreenPoint({bounds.max.x, bounds.max.y, 0});
            elements.push_back({pathOf(events->gameObject()),
                                {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)},
                                true});
            // objects runs parallel to elements for the clickable part; without this partner push
            // the owner search would compare the wrong object.
            objects.push_back(&events->gameObject());
        }
    for (auto* control : world.findObjectsOfType<engine::ui::Selectable>()) {
        const auto* rect = control->gameObject().getComponent<engine::ui::RectTransform>();
        if (!control->interactable() || !control->isActiveAndEnabled() || !rect) continue;
        if (within && !isWithin(control->gameObject(), *within)) continue;
        elements.push_back({pathOf(control->gameObject()), onScreen(*rect), true});
        objects.push_back(&control->gameObject());
    }
    // Texts are appended to the same vector, so the count is taken now: indexes below it have an
    // entry in objects, later ones do not.
    const std::size_t clickable = elements.size();
    for (auto* text : world.findObjectsOfType<engine::ui::Text>()) {
        const auto* rect = text->gameObject().getComponent<engine::ui::RectTransform>();
        if (!text->isActiveAndEnabled() || !rect || text->text().empty()) continue;
        if (within && !isWithin(text->gameObject(), *within)) continue;
        LayoutElement element{pathOf(text->gameObject()) + " (text)", onScreen(*rect), false};
        // There is no break: when a text lies within several clickable objects the highest index
        // wins, and controls come after colliders.
        for (std::size_t i = 0; i < clickable; ++i)
            if (isWithin(text->gameObject(), *objects[i])) element.owner = static_cast<int>(i);
        elements.push_back(std::move(element));
    }
    return elements;
}

}  // namespace demo
