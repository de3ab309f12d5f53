/*
 * Paints the backdrop of a game's theme and puts it into the world as a grid of sprites. The
 * height comes from the main camera; tiles still in use for that theme and height are taken again,
 * otherwise one canvas is painted, cut up and remembered. The painters place their shapes as
 * fractions of the canvas, so a theme looks the same at each height, and later shapes cover
 * earlier ones. The sun or moon is the exception: it is given in world units and converted when
 * painted.
 */
#include "content/demo/games/game_backgrounds.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "content/demo/demo_sprites.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/pixel_canvas.h"
#include "engine/render/sprite_renderer.h"

namespace demo::games {

namespace {

using engine::Color;
using engine::PixelCanvas;

// 19.2 x 10.8 units, painted at the size the camera shows it (at most full HD, 100 pixels a unit), so
// it is neither magnified nor kept larger than drawn, and drawn in 8 x 5 tiles: the window's software
// renderer maps large pictures with seams. Heights are steps of 45 pixels so the tiles are whole.
constexpr int kColumns = 8, kRows = 5;
// The width is 16/9 of the height, so one step of 45 adds 80 pixels of width, and each tile grows
// by 10 x 9 pixels without a remainder. At 1080 a tile is 240 x 216.
constexpr int kHeightStep = 45, kFullHeight = 1080;
constexpr float kUnitsWide = 19.2f, kUnitsHigh = 10.8f;

struct CanvasSize {
    float w, h, u;  // u: a pixel of the 640x360 sketch the shapes were drawn on
};
// At a height of 1080 `u` is 3, so a length of 4 * u covers 12 pixels there and 4 on the sketch.
CanvasSize sizeOf(const PixelCanvas& c) {
    const auto h = static_cast<float>(c.height());
    return {static_cast<float>(c.width()), h, h / 360};
}

struct Bounds {
    float left, top, right, bottom;
};

// Like PixelCanvas::fill, but visiting only the shape's bounds, so a large canvas paints quickly.
void fill(PixelCanvas& c, Bounds b, const PixelCanvas::Distance& shape, Color color) {
    // The bounds are widened by about a pixel to take in the soft edge, then clipped to the
    // canvas, so callers may let shapes run past its borders. Bounds that are too tight would cut
    // the shape off.
    const int x0 = std::max(0, static_cast<int>(b.left) - 1), x1 = std::min(c.width(), static_cast<int>(b.right) + 2);
    const int y0 = std::max(0, static_cast<int>(b.top) - 1), y1 = std::min(c.height(), static_cast<int>(b.bottom) + 2);
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            // The distance is taken at the pixel's centre, negative inside. An edge right through
            // the centre gives half coverage; half a pixel further out gives none, half a pixel
            // further in gives full.
            const float coverage =
                std::clamp(0.5f - shape(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f), 0.f, 1.f);
            if (coverage > 0) c.blend(x, y, color, coverage);
        }
}

void rect(PixelCanvas& c, float left, float top, float right, float bottom, Color color) {
    fill(
        c, {left, top, right, bottom},
        [=](float x, float y) {
            // The largest of the four side distances is negative only for a point within all four
            // sides.
            return std::max({left - x, x - right, top - y, y - bottom});
        },
        color);
}

void circle(PixelCanvas& c, float cx, float cy, float r, Color color) {
    fill(
        c, {cx - r, cy - r, cx + r, cy + r}, [=](float x, float y) { return std::hypot(x - cx, y - cy) - r; }, color);
}

void ellipse(PixelCanvas& c, float cx, float cy, float rx, float ry, Color color) {
    // The distance is measured on a unit circle and scaled back by the shorter radius, which is
    // exact along that axis only. With radii 4 and 2, a point one pixel beyond the long end gets
    // 0.5 instead of 1, so the edge is softer there. Neither radius may be 0.
    const float k = std::min(rx, ry);
    fill(
        c, {cx - rx, cy - ry, cx + rx, cy + ry},
        [=](float x, float y) { return (std::hypot((x - cx) / rx, (y - cy) / ry) - 1) * k; }, color);
}

// A ring of the given thickness, or the part of it above its centre.
void ring(PixelCanvas& c, float cx, float cy, float r, float thickness, bool upperHalf, Color color) {
    // `r` is the middle of the band, which reaches half the thickness to either side, so these
    // bounds leave room to spare. The upper half is cut by the bounds alone; the distance still
    // describes the whole ring.
    const float outer = r + thickness;
    fill(
        c, {cx - outer, cy - outer, cx + outer, upperHalf ? cy : cy + outer},
        [=](float x, float y) { return std::abs(std::hypot(x - cx, y - cy) - r) - thickness / 2; }, color);
}

void cloud(PixelCanvas& c, float x, float y, float size) {
    const Color white{1, 1, 1, 0.9f};
    circle(c, x, y, size, white);
    circle(c, x + size * 1.1f, y + size * 0.2f, size * 0.8f, white);
    circle(c, x - size * 1.1f, y + size * 0.25f, size * 0.7f, white);
}

void sky(PixelCanvas& c, Color top, Color bottom) { c.verticalGradient(top, bottom); }

// Painted on the sky, under everything else.
void paintSkyLight(PixelCanvas& c, GameTheme theme) {
    const auto [kW, kH, kU] = sizeOf(c);
    if (const auto light = skyLight(theme)) {
        const float perUnit = kH / kUnitsHigh;
        // World units have their origin in the middle and y upwards, the canvas at the top left
        // and y downwards. On a canvas 1080 high the meadow's light at (3.6, 4.0) lands at pixel
        // (1320, 140).
        circle(c, (light->centre.x + kUnitsWide / 2) * perUnit, (kUnitsHigh / 2 - light->centre.y) * perUnit,
               light->radius * perUnit, light->color);
    }
}

void hills(PixelCanvas& c, Color back, Color front) {
    const auto [kW, kH, kU] = sizeOf(c);
    // Both hills have their centres below the canvas, so just their tops show, at about 0.63 and
    // 0.65 of the height; the front ground covers them from 0.8 down.
    ellipse(c, kW * 0.2f, kH * 1.05f, kW * 0.45f, kH * 0.42f, back);
    ellipse(c, kW * 0.85f, kH * 1.1f, kW * 0.5f, kH * 0.45f, back);
    rect(c, -1, kH * 0.8f, kW + 1, kH + 1, front);
}

void meadow(PixelCanvas& c) {
    const auto [kW, kH, kU] = sizeOf(c);
    sky(c, {0.45f, 0.72f, 0.95f, 1}, {0.8f, 0.92f, 1, 1});
    paintSkyLight(c, GameTheme::Meadow);
    cloud(c, kW * 0.2f, kH * 0.22f, kH * 0.06f);
    cloud(c, kW * 0.62f, kH * 0.14f, kH * 0.05f);
    hills(c, {0.45f, 0.75f, 0.35f, 1}, {0.36f, 0.66f, 0.28f, 1});
}

void kitchen(PixelCanvas& c) {
    const auto [kW, kH, kU] = sizeOf(c);
    sky(c, {0.99f, 0.93f, 0.82f, 1}, {0.97f, 0.86f, 0.7f, 1});
    for (int i = 0; i < 12; ++i)
        for (int j = 0; j < 3; ++j) {
            // Wall tiles are 1/14 of the width in columns of 1/12, which leaves the gaps between
            // them. The lowest row ends at about 0.67 of the height, above the worktop's edge at
            // 0.72.
            const float x = kW * (static_cast<float>(i) + 0.5f) / 12, y = kH * (0.45f + 0.09f * static_cast<float>(j));
            rect(c, x - kW / 28, y - kH / 24, x + kW / 28, y + kH / 24, {1, 1, 1, 0.45f});
        }
    rect(c, -1, kH * 0.74f, kW + 1, kH + 1, {0.7f, 0.48f, 0.3f, 1});
    rect(c, -1, kH * 0.72f, kW + 1, kH * 0.76f, {0.56f, 0.36f, 0.22f, 1});
}

void pantry(PixelCanvas& c) {
    const auto [kW, kH, kU] = sizeOf(c);
    sky(c, {0.98f, 0.95f, 0.86f, 1}, {0.93f, 0.87f, 0.74f, 1});
    for (float y : {0.42f, 0.86f}) rect(c, kW * 0.04f, kH * y, kW * 0.96f, kH * (y + 0.04f), {0.66f, 0.45f, 0.28f, 1});
}

void magic(PixelCanvas& c) {
    const auto [kW, kH, kU] = sizeOf(c);
    sky(c, {0.36f, 0.25f, 0.6f, 1}, {0.93f, 0.6f, 0.78f, 1});
    paintSkyLight(c, GameTheme::Magic);
    // Step and wrap both grow with the canvas, so the stars keep their places at each height. Star
    // 7 lies at 681.1 sketch pixels across, wrapped at 640 to 41.1, and at 291.9 down, wrapped at
    // 216 to 75.9.
    for (int i = 0; i < 40; ++i) {
        // A fixed scatter, the same in every run.
        const float x = std::fmod(static_cast<float>(i) * 97.3f * kU, kW),
                    y = std::fmod(static_cast<float>(i) * 41.7f * kU, kH * 0.6f);
        circle(c, x, y, (1.2f + static_cast<float>(i % 3) * 0.6f) * kU, {1, 1, 0.9f, 0.85f});
    }
    ellipse(c, kW * 0.5f, kH * 1.08f, kW * 0.7f, kH * 0.3f, {0.5f, 0.72f, 0.5f, 1});
}

void classroom(PixelCanvas& c) {
    const auto [kW, kH, kU] = sizeOf(c);
    sky(c, {0.85f, 0.93f, 0.98f, 1}, {0.78f, 0.88f, 0.96f, 1});
    for (int i = 0; i < 16; ++i) {
        const float x = kW * static_cast<float>(i) / 16;
        rect(c, x, -1, x + kW / 64, kH * 0.8f, {1, 1, 1, 0.35f});
    }
    rect(c, -1, kH * 0.8f, kW + 1, kH + 1, {0.85f, 0.66f, 0.45f, 1});
}

void road(PixelCanvas& c) {
    const auto [kW, kH, kU] = sizeOf(c);
    sky(c, {0.5f, 0.76f, 0.96f, 1}, {0.82f, 0.93f, 1, 1});
    cloud(c, kW * 0.75f, kH * 0.15f, kH * 0.05f);
    rect(c, -1, kH * 0.45f, kW + 1, kH + 1, {0.45f, 0.72f, 0.36f, 1});
    // The centre is far below the canvas, so the ring shows as a flat arch: its middle line peaks
    // at 0.65 of the height and the band there runs from 0.59 to 0.71.
    ring(c, kW * 0.5f, kH * 1.6f, kH * 0.95f, kH * 0.12f, true, {0.62f, 0.6f, 0.58f, 1});
}

void pitch(PixelCanvas& c) {
    const auto [kW, kH, kU] = sizeOf(c);
    // The stripes are the whole ground, with no sky beneath them. Painted widths are multiples of
    // 80, so each stripe is a whole number of pixels wide and neighbours meet without a soft gap.
    for (int i = 0; i < 10; ++i) {
        const float x = kW * static_cast<float>(i) / 10;
        const Color stripe = i % 2 ? Color{0.3f, 0.66f, 0.3f, 1} : Color{0.34f, 0.72f, 0.34f, 1};
        rect(c, x, -1, x + kW / 10, kH + 1, stripe);
    }
    const Color line{1, 1, 1, 0.9f};
    // `half` is half a line's width, so the ring, which takes a full thickness, gets twice that.
    // The top and bottom lines run on by `half` at both ends to fill the corners.
    const float half = 1.5f * kU, left = kW * 0.04f, right = kW * 0.96f, top = kH * 0.06f, bottom = kH * 0.94f;
    rect(c, kW * 0.5f - half, top, kW * 0.5f + half, bottom, line);
    ring(c, kW * 0.5f, kH * 0.5f, kH * 0.16f, 2 * half, false, line);
    rect(c, left - half, top - half, right + half, top + half, line);
    rect(c, left - half, bottom - half, right + half, bottom + half, line);
    rect(c, left - half, top, left + half, bottom, line);
    rect(c, right - half, top, right + half, bottom, line);
}

void room(PixelCanvas& c) {
    const auto [kW, kH, kU] = sizeOf(c);
    sky(c, {0.96f, 0.9f, 0.8f, 1}, {0.93f, 0.84f, 0.72f, 1});
    for (int i = 0; i < 20; ++i) {
        const float x = kW * static_cast<float>(i) / 20;
        rect(c, x, -1, x + kW / 80, kH * 0.72f, {0.85f, 0.7f, 0.6f, 0.35f});
    }
    // A window with its frame and cross bars, so it reads as a window and not as a blue patch.
    constexpr engine::Color kFrame{1, 0.98f, 0.94f, 1};
    // The frame is a rectangle one bar larger than the pane on each side, and the pane painted
    // over it leaves the border. The cross bars come after the pane, on its middle lines at 0.18
    // and 0.27.
    const float bar = kW / 160;
    rect(c, kW * 0.08f - bar, kH * 0.12f - bar, kW * 0.28f + bar, kH * 0.42f + bar, kFrame);
    rect(c, kW * 0.08f, kH * 0.12f, kW * 0.28f, kH * 0.42f, {0.7f, 0.88f, 1, 1});
    rect(c, kW * 0.18f - bar / 2, kH * 0.12f, kW * 0.18f + bar / 2, kH * 0.42f, kFrame);
    rect(c, kW * 0.08f, kH * 0.27f - bar / 2, kW * 0.28f, kH * 0.27f + bar / 2, kFrame);
    rect(c, -1, kH * 0.72f, kW + 1, kH + 1, {0.72f, 0.52f, 0.34f, 1});
}

void autumn(PixelCanvas& c) {
    const auto [kW, kH, kU] = sizeOf(c);
    sky(c, {0.98f, 0.78f, 0.5f, 1}, {1, 0.93f, 0.78f, 1});
    paintSkyLight(c, GameTheme::Autumn);
    // The order matters: the crown covers the top of the trunk, and the ground, from 0.86 down,
    // covers its foot at 0.9.
    rect(c, kW * 0.05f, kH * 0.1f, kW * 0.09f, kH * 0.9f, {0.45f, 0.3f, 0.2f, 1});
    circle(c, kW * 0.07f, kH * 0.12f, kH * 0.2f, {0.9f, 0.5f, 0.15f, 1});
    rect(c, -1, kH * 0.86f, kW + 1, kH + 1, {0.72f, 0.55f, 0.3f, 1});
}

void garden(PixelCanvas& c) {
    const auto [kW, kH, kU] = sizeOf(c);
    sky(c, {0.5f, 0.78f, 0.98f, 1}, {0.85f, 0.95f, 1, 1});
    paintSkyLight(c, GameTheme::Garden);
    cloud(c, kW * 0.7f, kH * 0.18f, kH * 0.05f);
    for (int i = 0; i < 24; ++i) {
        const float x = kW * (static_cast<float>(i) + 0.5f) / 24;
        rect(c, x - 4 * kU, kH * 0.42f, x + 4 * kU, kH * 0.62f, {0.98f, 0.96f, 0.9f, 1});
    }
    rect(c, -1, kH * 0.48f, kW + 1, kH * 0.51f, {0.98f, 0.96f, 0.9f, 1});
    // Painted last, so the grass hides the feet of the fence posts, which reach down to 0.62.
    rect(c, -1, kH * 0.6f, kW + 1, kH + 1, {0.42f, 0.72f, 0.32f, 1});
}

}  // namespace

std::optional<SkyLight> skyLight(GameTheme theme) {
    // Left of the hearts for the night sky and the garden, right of them for the meadow and autumn.
    constexpr float kSideX = 3.6f, kY = 4.0f;
    // A theme added here shows its light only if its painter also calls paintSkyLight, and the
    // painter has to do so before the clouds and the ground.
    switch (theme) {
        case GameTheme::Meadow: return SkyLight{{kSideX, kY}, 0.95f, {1, 0.86f, 0.3f, 1}};
        case GameTheme::Magic: return SkyLight{{-kSideX, kY}, 0.75f, {1, 0.97f, 0.8f, 1}};
        case GameTheme::Autumn: return SkyLight{{kSideX, kY}, 0.85f, {1, 0.95f, 0.7f, 1}};
        case GameTheme::Garden: return SkyLight{{-kSideX, kY}, 0.85f, {1, 0.88f, 0.3f, 1}};
        default: return std::nullopt;
    }
}

namespace {

// Shared while a scene shows them, painted again for a later one: kept for good, every theme played
// would stay resident (8 MB each at full HD).
std::vector<engine::TexturePtr> backgroundTiles(GameTheme theme, int height) {
    // Keyed by height as well as theme, since a window of another size needs other pixels. The
    // weak pointers leave the textures' lifetime to those who hold them; the entry itself stays
    // and is filled again later.
    static std::map<std::pair<GameTheme, int>, std::vector<std::weak_ptr<engine::Texture>>> painted;
    auto& shared = painted[{theme, height}];
    std::vector<engine::TexturePtr> tiles;
    for (const auto& shown : shared)
        if (auto tile = shown.lock()) tiles.push_back(std::move(tile));
    // The set is used again only when whole. On the first call both lists are empty, and once a
    // single tile is gone the counts differ; either way everything is painted anew.
    if (!tiles.empty() && tiles.size() == shared.size()) return tiles;
    tiles.clear();
    // The height has to be a multiple of kHeightStep. With a remainder the cutting loops below
    // would start an extra row or column and read beyond the painting.
    const int width = height * 16 / 9, tileWidth = width / kColumns, tileHeight = height / kRows;
    PixelCanvas canvas(width, height);
    switch (theme) {
        case GameTheme::Meadow: meadow(canvas); break;
        case GameTheme::Kitchen: kitchen(canvas); break;
        case GameTheme::Pantry: pantry(canvas); break;
        case GameTheme::Magic: magic(canvas); break;
        case GameTheme::Classroom: classroom(canvas); break;
        case GameTheme::Road: road(canvas); break;
        case GameTheme::Pitch: pitch(canvas); break;
        case GameTheme::Room: room(canvas); break;
        case GameTheme::Autumn: autumn(canvas); break;
        case GameTheme::Garden: garden(canvas); break;
    }
    const engine::TexturePtr whole = canvas.toTexture("game background");
    const auto& pixels = whole->pixels();
    for (int top = 0; top < height; top += tileHeight)
        for (int left = 0; left < width; left += tileWidth) {
            // Copies one tile row by row, at 4 bytes a pixel, since its rows are `width` pixels
            // apart in the whole picture. Tiles are stored left to right, then top to bottom, and
            // gameBackground relies on that order.
            std::vector<std::uint8_t> tile(static_cast<std::size_t>(tileWidth * tileHeight * 4));
            for (int row = 0; row < tileHeight; ++row)
                std::copy_n(pixels.begin() + ((top + row) * width + left) * 4, tileWidth * 4,
                            tile.begin() + row * tileWidth * 4);
            tiles.push_back(
                engine::Texture::fromPixels(tileWidth, tileHeight, std::move(tile), "game background tile"));
        }
    shared.assign(tiles.begin(), tiles.end());
    return tiles;
}

// The height the camera shows the backdrop at, in whole steps, at most full HD.
int paintedHeight(engine::World& world) {
    const engine::Camera* camera = engine::Camera::main(world);
    const float shown = camera ? camera->pixelsPerUnit() * kUnitsHigh : 0;
    // Written as a negation so that a size that is not a number takes this way too, like a missing
    // camera.
    if (!(shown > 0)) return kFullHeight;
    // Rounds up, so the painting is not smaller than shown: 700 pixels give 16 steps, 720 high.
    // The small allowance keeps a size that is a hair over 720 from rounding error at 16 steps
    // instead of 17.
    const int steps = static_cast<int>(std::ceil(shown / kHeightStep - 1e-3f));
    return std::clamp(steps * kHeightStep, kHeightStep * 4, kFullHeight);
}

}  // namespace

engine::GameObject& gameBackground(engine::World& world, GameTheme theme) {
    engine::GameObject& background = world.createObject("Background");
    const int height = paintedHeight(world);
    const auto tiles = backgroundTiles(theme, height);
    // Sprites are 100 pixels a unit; a smaller painting is drawn larger to cover the same units.
    const float scale = static_cast<float>(kFullHeight) / static_cast<float>(height);
    // At a height of 720 a tile has 160 x 144 pixels, or 1.6 x 1.44 units, and the scale of 1.5
    // brings it to the 2.4 x 2.16 units of its cell.
    const float tileW = kUnitsWide / kColumns, tileH = kUnitsHigh / kRows;
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        // Undoes the cutting order: tile 11 is column 3 of row 1, and its centre goes to (-1.2,
        // 2.16).
        const int column = static_cast<int>(i) % kColumns, row = static_cast<int>(i) / kColumns;
        const engine::Vec3 at{-kUnitsWide / 2 + tileW * (static_cast<float>(column) + 0.5f),
                              kUnitsHigh / 2 - tileH * (static_cast<float>(row) + 0.5f), 0};
        auto& sprite = spriteObject(world, "Tile" + std::to_string(i), tiles[i], at, &background.transform(), -100);
        sprite.transform().setLocalScale({scale, scale, 1});
    }
    return background;
}

}  // namespace demo::games
