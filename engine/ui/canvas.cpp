/*
 * Turns a canvas tree into draw commands and pointer hits. Enabling the canvas puts it in one of
 * two lists of Graphics, overlay or camera, and from there emitOverlay or emit sets the sort
 * fields and hands over to draw. Drawing and raycasting both run updateLayout first and then the
 * same walk, so hits follow the same clipping and skipped branches as the picture. The root canvas
 * does the layout for its whole tree, again when the shared LayoutVersion or the pixel size has
 * changed, or when forced.
 */
#include "engine/ui/canvas.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/screen.h"
#include "engine/render/sorting_layers.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_engine.h"
#include "engine/ui/layout_version.h"
#include "engine/ui/mask.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {

namespace {
// Axis-aligned box around the four projected corners. For a rotated rectangle it is larger than
// the rectangle itself, so a rotated mask clips to this box and not to its slanted edges.
Rect screenBounds(const RectTransform& rt, const UiDrawContext& ctx) {
    auto c = rt.worldCorners();
    Vec2 p0 = ctx.toScreen(c[0]);
    float x0 = p0.x, x1 = p0.x, y0 = p0.y, y1 = p0.y;
    for (auto& w : c) {
        Vec2 p = ctx.toScreen(w);
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

// Rectangles that don't overlap give a size of zero, never a negative one: x ranges 0 to 10 and 20
// to 25 give x0 = 20 and x1 = 10, so the width is clamped to 0.
Rect intersect(Rect a, Rect b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}
}  // namespace

Canvas::Canvas() : sequence_(nextDrawSequence()) {}
// A copy takes the settings but draws a new sequence number, which keeps the order between it and
// the original defined when all else is equal. The registration and layout fields keep their
// defaults, since the copy is in no list yet.
Canvas::Canvas(const Canvas& o)
    : Component(o),
      OverlayDrawable(o),
      CameraDrawable(o),
      mode_(o.mode_),
      camera_(o.camera_),
      planeDistance_(o.planeDistance_),
      order_(o.order_),
      layer_(o.layer_),
      override_(o.override_),
      sequence_(nextDrawSequence()) {}

void Canvas::awake() { gameObject().getOrAddComponent<RectTransform>(); }
void Canvas::onEnable() { registerSelf(); }
void Canvas::onDisable() { unregisterSelf(); }

void Canvas::registerSelf() {
    // Leaving the old list first makes this callable at any time: after a change of mode or
    // override it moves the canvas to the right list, or leaves it out when it no longer
    // qualifies.
    unregisterSelf();
    if (!isActiveAndEnabled() || (!isRootCanvas() && !override_)) return;
    // Remembers which list was used, because mode_ may have changed by the time the canvas is
    // removed.
    asOverlay_ = mode_ == RenderMode::ScreenSpaceOverlay;
    if (asOverlay_) Graphics::of(world()).add(static_cast<OverlayDrawable&>(*this));
    else
        Graphics::of(world()).add(static_cast<CameraDrawable&>(*this));
    registered_ = true;
    LayoutVersion::touch(world());
}

void Canvas::unregisterSelf() {
    if (!registered_) return;
    if (asOverlay_) Graphics::of(world()).remove(static_cast<OverlayDrawable&>(*this));
    else
        Graphics::of(world()).remove(static_cast<CameraDrawable&>(*this));
    registered_ = false;
}

void Canvas::setRenderMode(RenderMode m) {
    mode_ = m;
    registerSelf();
}
void Canvas::setWorldCamera(Camera* c) {
    camera_.reset(c);
    LayoutVersion::touch(world());
}
void Canvas::setPlaneDistance(float d) {
    planeDistance_ = d;
    LayoutVersion::touch(world());
}
void Canvas::setOverrideSorting(bool o) {
    override_ = o;
    registerSelf();
}

bool Canvas::isRootCanvas() const {
    Transform* p = transform().parent();
    return !p || !p->gameObject().getComponentInParent<Canvas>();
}

Canvas* Canvas::rootCanvas() const {
    // Keeps climbing after a match, so the outermost canvas wins; a canvas with none above it
    // returns itself.
    Canvas* root = const_cast<Canvas*>(this);
    for (Transform* p = transform().parent(); p; p = p->parent())
        if (Canvas* c = p->gameObject().getComponent<Canvas>()) root = c;
    return root;
}

Camera* Canvas::effectiveCamera() const {
    // Mode and camera come from the root, so a nested canvas is seen through the same camera as
    // the tree around it.
    const Canvas* root = rootCanvas();
    if (root->mode_ == RenderMode::ScreenSpaceOverlay) return nullptr;
    return root->camera_ ? root->camera_.get() : Camera::main(world());
}

float Canvas::scaleFactor() const {
    const Canvas* root = rootCanvas();
    const CanvasScaler* scaler = root->gameObject().getComponent<CanvasScaler>();
    if (!scaler) return 1;
    Camera* cam = effectiveCamera();
    Rect px = cam ? cam->pixelRect() : Rect{0, 0, Screen::of(world()).size().x, Screen::of(world()).size().y};
    // The lower bound keeps the factor above zero, since place() divides by it.
    return std::max(0.0001f, scaler->scaleFactorFor({px.width, px.height}));
}

Vec2 Canvas::size() const { return gameObject().getComponent<RectTransform>()->size(); }

UiDrawContext Canvas::drawContext() const {
    UiDrawContext ctx;
    ctx.camera = effectiveCamera();
    ctx.pixelsPerUnit = ctx.camera ? ctx.camera->pixelsPerUnit() : 1.f;
    return ctx;
}

// Sizes and positions the root rectangle so that it covers the camera's pixel rectangle or the
// screen. With 1600x1200 pixels and a factor of 2 the root is 800x600 canvas units, and scaling by
// 2 fills the pixels again. The position is that of the pivot, hence the offset: a pivot of 0.5,
// 0.5 puts an overlay at 800, 600.
void Canvas::place() {
    RectTransform& rt = *gameObject().getComponent<RectTransform>();
    const float s = scaleFactor();
    Camera* cam = effectiveCamera();
    Rect px = cam ? cam->pixelRect() : Rect{0, 0, Screen::of(world()).size().x, Screen::of(world()).size().y};
    rt.setRootSize({px.width / s, px.height / s});
    Vec2 pivotOffset{rt.pivot().x * px.width, rt.pivot().y * px.height};
    if (!cam) {
        // A root canvas may sit under plain objects; those are assumed unscaled.
        transform().setRotationZ(0);
        transform().setLocalScale({s, s, 1});
        transform().setPosition({px.x + pivotOffset.x, px.y + pivotOffset.y, 0});
        return;
    }
    // The orthographic size is half the visible height, so size 5 over 1000 pixels gives 0.01
    // world units per pixel. The max avoids a division by zero for an empty viewport.
    const float unitsPerPixel = 2 * cam->orthographicSize() / std::max(1.f, px.height);
    Vec3 c = cam->transform().position();
    Vec3 bottomLeft = cam->screenToWorldPoint({px.x, px.y, planeDistance_});
    transform().setLocalScale({s * unitsPerPixel, s * unitsPerPixel, 1});
    transform().setPosition({bottomLeft.x + pivotOffset.x * unitsPerPixel, bottomLeft.y + pivotOffset.y * unitsPerPixel,
                             c.z + planeDistance_});
}

void Canvas::updateLayout(bool force) {
    Canvas* root = rootCanvas();
    // Nested canvases pass the request up, so only the root's version and pixel fields are used.
    if (root != this) {
        root->updateLayout(force);
        return;
    }
    Camera* cam = effectiveCamera();
    Rect px = cam ? cam->pixelRect() : Rect{0, 0, Screen::of(world()).size().x, Screen::of(world()).size().y};
    Vec2 pixels{px.width, px.height};
    auto& version = LayoutVersion::of(world());
    // The pixel size is compared as well as the version, so a resized window or viewport leads to
    // a new layout without anyone touching the version.
    if (!force && laidOutVersion_ == version.value() && pixels == laidOutPixels_) return;
    place();
    layoutTree(*gameObject().getComponent<RectTransform>());
    // Read after the pass, so that version changes made during the layout itself don't cause
    // another one on the next call.
    laidOutVersion_ = version.value();
    laidOutPixels_ = pixels;
}

void Canvas::forceUpdateCanvases(World& world) {
    for (Canvas* c : world.findObjectsOfType<Canvas>())
        if (c->isRootCanvas()) c->updateLayout(true);
}

template <class Visit>
void Canvas::walk(RectTransform& node, UiDrawContext ctx, Visit& visit, bool top) {
    GameObject& go = node.gameObject();
    if (!go.activeInHierarchy()) return;
    // An overriding canvas is registered on its own and would otherwise be drawn twice. The test
    // is left out for the node the walk starts from, or such a canvas would stop at itself.
    if (!top)
        if (Canvas* nested = go.getComponent<Canvas>(); nested && nested->isActiveAndEnabled() && nested->override_)
            return;
    Mask* mask = go.getComponent<Mask>();
    bool masking = mask && mask->isActiveAndEnabled();
    // Visited before the clip below is set, so a mask's own graphic is cut by outer masks but not
    // by itself. A hidden mask graphic is neither drawn nor hit, yet still clips.
    if (Graphic* g = go.getComponent<Graphic>(); g && g->isActiveAndEnabled() && (!masking || mask->showMaskGraphic()))
        visit(*g, ctx);
    if (masking) {
        Rect b = screenBounds(node, ctx);
        // Nested masks narrow the clip to the area they share.
        ctx.clip = ctx.clipped ? intersect(ctx.clip, b) : b;
        ctx.clipped = true;
    }
    // A child without a RectTransform ends its branch: nothing below it is visited.
    for (std::size_t i = 0; i < node.transform().childCount(); ++i)
        if (auto* child = node.transform().child(i)->gameObject().getComponent<RectTransform>())
            walk(*child, ctx, visit, false);
}

void Canvas::draw(std::vector<DrawCommand>& out, UiDrawContext ctx) {
    updateLayout();
    auto visit = [&](Graphic& g, const UiDrawContext& c) { g.emitUi(out, c); };
    walk(*gameObject().getComponent<RectTransform>(), ctx, visit, true);
}

void Canvas::emitOverlay(std::vector<DrawCommand>& out) {
    UiDrawContext ctx = drawContext();
    ctx.base.pass = -1;
    ctx.base.order = order_;
    ctx.base.sequence = sequence_;
    draw(out, ctx);
}

void Canvas::emit(std::vector<DrawCommand>& out, const Camera& camera, int pass) {
    // Each camera canvas is offered to cameras other than its own, and adds nothing for those.
    if (effectiveCamera() != &camera) return;
    UiDrawContext ctx = drawContext();
    ctx.base.pass = pass;
    ctx.base.layer = SortingLayers::indexOf(layer_);
    ctx.base.order = order_;
    ctx.base.depth = transform().position().z;
    ctx.base.sequence = sequence_;
    draw(out, ctx);
}

void Canvas::raycast(Vec2 screen, std::vector<UiHit>& hits) {
    updateLayout();
    std::vector<UiHit> mine;
    auto visit = [&](Graphic& g, const UiDrawContext& c) {
        if (g.raycastTarget() && g.containsScreenPoint(screen, c)) mine.push_back({&g, this});
    };
    walk(*gameObject().getComponent<RectTransform>(), drawContext(), visit, true);
    // The walk collects back to front, so the hits are appended in reverse. They go after those
    // already in the list, which lets the caller cast canvas by canvas from the top down.
    hits.insert(hits.end(), mine.rbegin(), mine.rend());  // drawn last is on top
}

}  // namespace engine::ui
