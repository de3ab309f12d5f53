#include "content/demo/scene_parts.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider2d.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"

namespace demo {

namespace {

constexpr float kPixelsPerUnit = 100.f;

// A one-colour shape from a signed distance in pixels (negative inside), smoothed over one pixel.
template <class Distance>
engine::TexturePtr shapeTexture(int width, int height, engine::Color color, Distance distance) {
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 0);
    auto channel = [](float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f); };
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const float coverage =
                std::clamp(0.5f - distance(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f), 0.f, 1.f);
            std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4];
            p[0] = channel(color.r), p[1] = channel(color.g), p[2] = channel(color.b), p[3] = channel(color.a * coverage);
        }
    return engine::Texture::fromPixels(width, height, std::move(rgba));
}

engine::TexturePtr roundedPanel(int width, int height, engine::Color color) {
    const float halfW = static_cast<float>(width) / 2, halfH = static_cast<float>(height) / 2;
    const float corner = static_cast<float>(std::min(width, height)) / 4;
    return shapeTexture(width, height, color, [=](float x, float y) {
        const float qx = std::max(std::abs(x - halfW) - (halfW - corner - 1), 0.f);
        const float qy = std::max(std::abs(y - halfH) - (halfH - corner - 1), 0.f);
        return std::hypot(qx, qy) - corner;
    });
}

// Signed distance to a closed polygon (negative inside).
float polygonDistance(const std::vector<engine::Vec2>& polygon, engine::Vec2 p) {
    float nearest = 1e9f;
    bool inside = false;
    for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const engine::Vec2 a = polygon[j], b = polygon[i];
        const engine::Vec2 edge{b.x - a.x, b.y - a.y}, toP{p.x - a.x, p.y - a.y};
        const float t = std::clamp((toP.x * edge.x + toP.y * edge.y) / (edge.x * edge.x + edge.y * edge.y), 0.f, 1.f);
        nearest = std::min(nearest, std::hypot(toP.x - edge.x * t, toP.y - edge.y * t));
        if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) / (b.y - a.y) * edge.x) inside = !inside;
    }
    return inside ? -nearest : nearest;
}

engine::TexturePtr starTexture(int size, engine::Color color) {
    const float centre = static_cast<float>(size) / 2, outer = centre - 2, inner = outer * 0.45f;
    std::vector<engine::Vec2> points;
    for (int i = 0; i < 10; ++i) {
        const float angle = engine::kPi / 2 + static_cast<float>(i) * engine::kPi / 5;
        const float radius = i % 2 == 0 ? outer : inner;
        points.push_back({centre + radius * std::cos(angle), centre - radius * std::sin(angle)});
    }
    return shapeTexture(size, size, color, [&points](float x, float y) { return polygonDistance(points, {x, y}); });
}

engine::GameObject& spriteObject(engine::World& world, const std::string& name, engine::TexturePtr texture,
                                 engine::Vec3 position) {
    engine::GameObject& object = world.createObject(name);
    object.transform().setPosition(position);
    object.addComponent<engine::SpriteRenderer>().setSprite(engine::Sprite::whole(std::move(texture), kPixelsPerUnit));
    return object;
}

int pixels(float worldUnits) { return std::max(1, static_cast<int>(worldUnits * kPixelsPerUnit)); }

}  // namespace

void createSceneCamera(engine::World& world, engine::Color background) {
    engine::GameObject& object = world.createObject("Main Camera");
    object.setTag("MainCamera");
    object.transform().setPosition({0, 0, -10});
    auto& camera = object.addComponent<engine::Camera>();
    camera.setBackgroundColor(background);
    camera.setOrthographicSize(5);
}

engine::TextMesh& createLabel(engine::World& world, const std::string& name, const std::string& text, engine::Vec3 position,
                              float fontSize, engine::Color color) {
    engine::GameObject& object = world.createObject(name);
    object.transform().setPosition(position);
    auto& mesh = object.addComponent<engine::TextMesh>();
    mesh.setText(text);
    mesh.setFontSize(fontSize);
    mesh.setAlignment(engine::TextAnchor::MiddleCenter);
    mesh.setColor(color);
    mesh.setSortingOrder(2);
    return mesh;
}

engine::GameObject& createButton(engine::World& world, const std::string& name, const std::string& label,
                                 engine::Vec3 position, engine::Vec2 size, engine::Color color) {
    engine::GameObject& button = spriteObject(world, name, roundedPanel(pixels(size.x), pixels(size.y), color), position);
    button.addComponent<engine::BoxCollider2D>().setSize(size);
    engine::TextMesh& text = createLabel(world, name + "Label", label, position, size.y * 4, {1, 1, 1, 1});
    text.transform().setParent(&button.transform(), true);
    text.setRectSize(size);
    return button;
}

engine::GameObject& createStar(engine::World& world, const std::string& name, engine::Vec3 position, float size,
                               engine::Color color) {
    return spriteObject(world, name, starTexture(pixels(size), color), position);
}

}  // namespace demo
