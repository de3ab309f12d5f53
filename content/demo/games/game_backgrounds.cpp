#include "content/demo/games/game_backgrounds.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "content/demo/demo_sprites.h"
#include "engine/core/game_object.h"
#include "engine/render/pixel_canvas.h"
#include "engine/render/sprite_renderer.h"

namespace demo::games {

namespace {

using engine::Color;
using engine::PixelCanvas;

// Painted small and drawn three times larger: soft shapes need no more pixels.
constexpr int kWidth = 640, kHeight = 360;
constexpr float kW = kWidth, kH = kHeight;
constexpr float kScale = 3;  // 640 pixels at 100 per unit, three times: 19.2 x 10.8 units

PixelCanvas::Distance box(float left, float top, float right, float bottom) {
    return [=](float x, float y) { return std::max({left - x, x - right, top - y, y - bottom}); };
}

void cloud(PixelCanvas& c, float x, float y, float size) {
    const Color white{1, 1, 1, 0.9f};
    c.circle(x, y, size, white);
    c.circle(x + size * 1.1f, y + size * 0.2f, size * 0.8f, white);
    c.circle(x - size * 1.1f, y + size * 0.25f, size * 0.7f, white);
}

void sky(PixelCanvas& c, Color top, Color bottom) { c.verticalGradient(top, bottom); }

void hills(PixelCanvas& c, Color back, Color front) {
    c.ellipse(kW * 0.2f, kH * 1.05f, kW * 0.45f, kH * 0.42f, back);
    c.ellipse(kW * 0.85f, kH * 1.1f, kW * 0.5f, kH * 0.45f, back);
    c.fill(box(-1, kH * 0.8f, kW + 1, kH + 1), front);
}

void meadow(PixelCanvas& c) {
    sky(c, {0.45f, 0.72f, 0.95f, 1}, {0.8f, 0.92f, 1, 1});
    c.circle(kW * 0.88f, kH * 0.2f, kH * 0.09f, {1, 0.86f, 0.3f, 1});
    cloud(c, kW * 0.2f, kH * 0.22f, kH * 0.06f);
    cloud(c, kW * 0.62f, kH * 0.14f, kH * 0.05f);
    hills(c, {0.45f, 0.75f, 0.35f, 1}, {0.36f, 0.66f, 0.28f, 1});
}

void kitchen(PixelCanvas& c) {
    sky(c, {0.99f, 0.93f, 0.82f, 1}, {0.97f, 0.86f, 0.7f, 1});
    for (int i = 0; i < 12; ++i)
        for (int j = 0; j < 3; ++j) {
            const float x = kW * (static_cast<float>(i) + 0.5f) / 12, y = kH * (0.45f + 0.09f * static_cast<float>(j));
            c.fill(box(x - kW / 28, y - kH / 24, x + kW / 28, y + kH / 24), {1, 1, 1, 0.45f});
        }
    c.fill(box(-1, kH * 0.74f, kW + 1, kH + 1), {0.7f, 0.48f, 0.3f, 1});
    c.fill(box(-1, kH * 0.72f, kW + 1, kH * 0.76f), {0.56f, 0.36f, 0.22f, 1});
}

void pantry(PixelCanvas& c) {
    sky(c, {0.98f, 0.95f, 0.86f, 1}, {0.93f, 0.87f, 0.74f, 1});
    for (float y : {0.42f, 0.86f}) c.fill(box(kW * 0.04f, kH * y, kW * 0.96f, kH * (y + 0.04f)), {0.66f, 0.45f, 0.28f, 1});
}

void magic(PixelCanvas& c) {
    sky(c, {0.36f, 0.25f, 0.6f, 1}, {0.93f, 0.6f, 0.78f, 1});
    c.circle(kW * 0.12f, kH * 0.18f, kH * 0.07f, {1, 0.97f, 0.8f, 1});
    for (int i = 0; i < 40; ++i) {
        // A fixed scatter, the same in every run.
        const float x = std::fmod(static_cast<float>(i) * 97.3f, kW), y = std::fmod(static_cast<float>(i) * 41.7f, kH * 0.6f);
        c.circle(x, y, 1.2f + static_cast<float>(i % 3) * 0.6f, {1, 1, 0.9f, 0.85f});
    }
    c.ellipse(kW * 0.5f, kH * 1.08f, kW * 0.7f, kH * 0.3f, {0.5f, 0.72f, 0.5f, 1});
}

void classroom(PixelCanvas& c) {
    sky(c, {0.85f, 0.93f, 0.98f, 1}, {0.78f, 0.88f, 0.96f, 1});
    for (int i = 0; i < 16; ++i) {
        const float x = kW * static_cast<float>(i) / 16;
        c.fill(box(x, -1, x + kW / 64, kH * 0.8f), {1, 1, 1, 0.35f});
    }
    c.fill(box(-1, kH * 0.8f, kW + 1, kH + 1), {0.85f, 0.66f, 0.45f, 1});
}

void road(PixelCanvas& c) {
    sky(c, {0.5f, 0.76f, 0.96f, 1}, {0.82f, 0.93f, 1, 1});
    cloud(c, kW * 0.75f, kH * 0.15f, kH * 0.05f);
    c.fill(box(-1, kH * 0.45f, kW + 1, kH + 1), {0.45f, 0.72f, 0.36f, 1});
    c.arc(kW * 0.5f, kH * 1.6f, kH * 0.95f, -engine::kPi, 0, kH * 0.12f, {0.62f, 0.6f, 0.58f, 1});
}

void pitch(PixelCanvas& c) {
    for (int i = 0; i < 10; ++i) {
        const float x = kW * static_cast<float>(i) / 10;
        const Color stripe = i % 2 ? Color{0.3f, 0.66f, 0.3f, 1} : Color{0.34f, 0.72f, 0.34f, 1};
        c.fill(box(x, -1, x + kW / 10, kH + 1), stripe);
    }
    const Color line{1, 1, 1, 0.9f};
    c.fill(box(kW * 0.5f - 1.5f, kH * 0.06f, kW * 0.5f + 1.5f, kH * 0.94f), line);
    c.arc(kW * 0.5f, kH * 0.5f, kH * 0.16f, -engine::kPi, engine::kPi, 3, line);
    c.fill([](float x, float y) {
        return std::abs(std::max({kW * 0.04f - x, x - kW * 0.96f, kH * 0.06f - y, y - kH * 0.94f})) - 1.5f;
    }, line);
}

void room(PixelCanvas& c) {
    sky(c, {0.96f, 0.9f, 0.8f, 1}, {0.93f, 0.84f, 0.72f, 1});
    for (int i = 0; i < 20; ++i) {
        const float x = kW * static_cast<float>(i) / 20;
        c.fill(box(x, -1, x + kW / 80, kH * 0.72f), {0.85f, 0.7f, 0.6f, 0.35f});
    }
    c.fill(box(kW * 0.08f, kH * 0.12f, kW * 0.28f, kH * 0.42f), {0.7f, 0.88f, 1, 1});
    c.fill(box(-1, kH * 0.72f, kW + 1, kH + 1), {0.72f, 0.52f, 0.34f, 1});
}

void autumn(PixelCanvas& c) {
    sky(c, {0.98f, 0.78f, 0.5f, 1}, {1, 0.93f, 0.78f, 1});
    c.fill(box(kW * 0.05f, kH * 0.1f, kW * 0.09f, kH * 0.9f), {0.45f, 0.3f, 0.2f, 1});
    c.circle(kW * 0.07f, kH * 0.12f, kH * 0.2f, {0.9f, 0.5f, 0.15f, 1});
    c.circle(kW * 0.93f, kH * 0.2f, kH * 0.08f, {1, 0.95f, 0.7f, 1});
    c.fill(box(-1, kH * 0.86f, kW + 1, kH + 1), {0.72f, 0.55f, 0.3f, 1});
}

void garden(PixelCanvas& c) {
    sky(c, {0.5f, 0.78f, 0.98f, 1}, {0.85f, 0.95f, 1, 1});
    c.circle(kW * 0.1f, kH * 0.16f, kH * 0.08f, {1, 0.88f, 0.3f, 1});
    cloud(c, kW * 0.7f, kH * 0.18f, kH * 0.05f);
    for (int i = 0; i < 24; ++i) {
        const float x = kW * (static_cast<float>(i) + 0.5f) / 24;
        c.fill(box(x - 4, kH * 0.42f, x + 4, kH * 0.62f), {0.98f, 0.96f, 0.9f, 1});
    }
    c.fill(box(-1, kH * 0.48f, kW + 1, kH * 0.51f), {0.98f, 0.96f, 0.9f, 1});
    c.fill(box(-1, kH * 0.6f, kW + 1, kH + 1), {0.42f, 0.72f, 0.32f, 1});
}

}  // namespace

GameTheme themeOfGame(int game) {
    switch (game) {
        case 2: return GameTheme::Kitchen;
        case 3: return GameTheme::Pantry;
        case 4: case 8: return GameTheme::Magic;
        case 5: case 6: return GameTheme::Classroom;
        case 7: return GameTheme::Road;
        case 9: return GameTheme::Pitch;
        case 10: case 12: return GameTheme::Room;
        case 13: return GameTheme::Autumn;
        case 14: return GameTheme::Garden;
        default: return GameTheme::Meadow;
    }
}

engine::TexturePtr backgroundPicture(GameTheme theme) {
    static std::map<GameTheme, engine::TexturePtr> painted;
    engine::TexturePtr& picture = painted[theme];
    if (picture) return picture;
    PixelCanvas canvas(kWidth, kHeight);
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
    picture = canvas.toTexture("game background");
    return picture;
}

engine::SpriteRenderer& gameBackground(engine::World& world, GameTheme theme) {
    engine::SpriteRenderer& renderer = spriteObject(world, "Background", backgroundPicture(theme), {0, 0, 0}, nullptr, -100);
    renderer.transform().setLocalScale({kScale, kScale, 1});
    return renderer;
}

}  // namespace demo::games
