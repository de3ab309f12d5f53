/*
 * Reduces a frame's draw list to a key that can be compared, and finds from two keys the screen
 * rectangles whose pixels may differ. describeFrame copies each command's state and has
 * commandArea work out which pixels it may touch. changedAreas skips the equal commands at both
 * ends and passes the areas of the others to add, which merges them. Old and new areas both count,
 * because a quad that moved must vanish from its former place too. The result speaks for the
 * commands alone, so sameSetting has to hold for the two keys first.
 */
#include "engine/render/frame_changes.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "engine/render/draw_command.h"
#include "engine/render/text_run.h"
#include "engine/render/texture.h"

namespace engine {

namespace {
constexpr std::size_t kMaxAreas = 8;
// Filtering may bleed a pixel past a quad's edge.
constexpr float kBleed = 1;

// The test is strict, so rectangles that only share an edge give the default Rect: 0..10 against
// 10..20 leaves x0 = x1 = 10.
Rect intersect(Rect a, Rect b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    return x1 > x0 && y1 > y0 ? Rect{x0, y0, x1 - x0, y1 - y0} : Rect{};
}

Rect unite(Rect a, Rect b) {
    const float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    const float x1 = std::max(a.x + a.width, b.x + b.width), y1 = std::max(a.y + a.height, b.y + b.height);
    return {x0, y0, x1 - x0, y1 - y0};
}

bool empty(Rect r) { return r.width <= 0 || r.height <= 0; }

// The comparisons include equality, so rectangles that merely share an edge or corner count as
// touching and get merged.
bool touching(Rect a, Rect b) {
    return a.x <= b.x + b.width && b.x <= a.x + a.width && a.y <= b.y + b.height && b.y <= a.y + a.height;
}

// Takes the bounding box of the corners, grows it by the bleed and cuts it down to the screen, the
// pass's viewport and the clip. Corners from x = 10.2 to 20.5 give floor(9.2) = 9 to ceil(21.5) =
// 22.
Rect commandArea(const DrawCommand& c, const RenderFrame& f) {
    float x0 = c.corners[0].x, x1 = x0, y0 = c.corners[0].y, y1 = y0;
    for (const Vec2& p : c.corners)
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    x0 = std::floor(x0 - kBleed), y0 = std::floor(y0 - kBleed), x1 = std::ceil(x1 + kBleed),
    y1 = std::ceil(y1 + kBleed);
    Rect area =
        intersect({x0, y0, x1 - x0, y1 - y0}, {0, 0, static_cast<float>(f.width), static_cast<float>(f.height)});
    // A pass index outside the list leaves the area limited by the screen and clip only.
    if (c.pass >= 0 && c.pass < static_cast<int>(f.passes.size()))
        area = intersect(area, f.passes[static_cast<std::size_t>(c.pass)].viewport);
    if (c.clipped) area = intersect(area, c.clip);
    if (empty(area)) return {};
    // Whole pixels, as the clip rectangles the device sets.
    const float ax0 = std::floor(area.x), ay0 = std::floor(area.y);
    // Viewport and clip edges may be fractional, so the result is rounded outwards again: x = 3.5
    // with width 4 becomes x = 3 with width 5.
    return {ax0, ay0, std::ceil(area.x + area.width) - ax0, std::ceil(area.y + area.height) - ay0};
}

void add(std::vector<Rect>& areas, Rect r) {
    if (empty(r)) return;
    // Merge until no two touch, so a pixel is drawn again once at most.
    for (bool merged = true; merged;) {
        merged = false;
        for (auto it = areas.begin(); it != areas.end(); ++it)
            if (touching(*it, r)) {
                // The union can reach rectangles that neither part touched, so the scan starts
                // over after each merge. It ends because every merge takes one rectangle out of
                // the list; the break is needed as erase invalidates the iterator.
                r = unite(*it, r);
                areas.erase(it);
                merged = true;
                break;
            }
    }
    areas.push_back(r);
}
}  // namespace

// firstOverlay belongs here because the picture lies between camera commands and overlays. Adding
// or removing a camera command shifts it, so that alone makes the settings differ.
bool FrameKey::sameSetting(const FrameKey& o) const {
    return width == o.width && height == o.height && passes == o.passes && firstOverlay == o.firstOverlay &&
           picture == o.picture && pictureVersion == o.pictureVersion && pictureRect == o.pictureRect;
}

void describeFrame(const RenderFrame& f, FrameKey& k) {
    k.width = f.width;
    k.height = f.height;
    k.passes.clear();
    for (auto& p : f.passes) k.passes.push_back({p.viewport, p.background, p.clear});
    k.commands.clear();
    for (auto& c : f.commands) {
        CommandKey ck;
        if (c.texture) ck.texture = c.texture->id(), ck.version = c.texture->version();
        // The text is kept as a bare address; the hash of its string and size lets a change made
        // in place show up too.
        if (c.text)
            ck.text = c.text,
            ck.textHash = std::hash<std::string>{}(c.text->text()) ^ static_cast<std::size_t>(c.text->pixelSize());
        ck.pass = c.pass;
        ck.region = c.region;
        ck.clip = c.clip;
        ck.corners = c.corners;
        ck.color = c.color;
        ck.effects = c.effects;
        ck.flipX = c.flipX, ck.flipY = c.flipY, ck.clipped = c.clipped;
        ck.area = commandArea(c, f);
        k.commands.push_back(ck);
    }
    k.firstOverlay = f.firstOverlay;
    k.picture = f.picture.texture ? f.picture.texture->id() : 0;
    k.pictureVersion = f.picture.texture ? f.picture.texture->version() : 0;
    k.pictureRect = f.picture.destination;
}

std::vector<Rect> changedAreas(const FrameKey& before, const FrameKey& after) {
    const auto& a = before.commands;
    const auto& b = after.commands;
    // The same commands at the start and at the end of both lists are left out.
    std::size_t head = 0;
    while (head < a.size() && head < b.size() && a[head] == b[head]) ++head;
    // The limits leave out the head, so no command is counted twice: for A before and A A after,
    // head is 1 and tail stays 0, which leaves the second A as the change.
    std::size_t tail = 0;
    while (tail < a.size() - head && tail < b.size() - head && a[a.size() - 1 - tail] == b[b.size() - 1 - tail]) ++tail;
    const std::size_t aEnd = a.size() - tail, bEnd = b.size() - tail;
    std::vector<Rect> areas;
    if (aEnd - head == bEnd - head) {
        // As many commands in between: those equal at the same place keep their pixels.
        for (std::size_t i = head; i < aEnd; ++i)
            if (!(a[i] == b[i])) add(areas, a[i].area), add(areas, b[i].area);
    } else {
        // With different counts the positions no longer pair up, so everything in between counts.
        // For A B C before and A C after, head and tail are both 1 and only B's area is added.
        for (std::size_t i = head; i < aEnd; ++i) add(areas, a[i].area);
        for (std::size_t i = head; i < bEnd; ++i) add(areas, b[i].area);
    }
    // Beyond the limit one bounding rectangle replaces them all, trading some extra redrawing for
    // a short list.
    if (areas.size() > kMaxAreas) {
        Rect all = areas.front();
        for (const Rect& r : areas) all = unite(all, r);
        areas = {all};
    }
    return areas;
}

}  // namespace engine
