#include "content/demo/pictures/picture_library.h"

#include <cmath>
#include <filesystem>
#include <map>
#include <memory>
#include <utility>

#include "content/demo/demo_sprites.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/platform/platform_services.h"
#include "engine/render/shape_painter.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture_shrink.h"

namespace demo::pictures {

namespace {

// One painted tile per letter, kept for the run: a scene full of missing pictures paints few.
engine::TexturePtr standIn(std::string_view name) {
    // Only a to z are raised to capitals, and an empty name gives "?". Names with the same first
    // letter share one tile.
    const char first = name.empty() ? '?' : name[0];
    const char letter = first >= 'a' && first <= 'z' ? static_cast<char>(first - 'a' + 'A') : first;
    static std::map<char, engine::TexturePtr> tiles;
    engine::TexturePtr& tile = tiles[letter];
    if (!tile) tile = engine::shapes::letterTile(std::string(1, letter), 128, {0.55f, 0.6f, 0.7f, 1});
    return tile;
}

// Pixels kept for a picture `height` units tall: its size at full HD (100 pixels a unit), with room
// for the pulses and zooms that enlarge a picture a little, in steps so near sizes share one copy.
int keptHeight(float height) {
    constexpr float kRoom = 1.25f;
    constexpr int kStep = 16;
    const int wanted = static_cast<int>(std::ceil(height * 100.f * kRoom));
    return (wanted + kStep - 1) / kStep * kStep;
}

// Where the named picture's file would be; empty without configured folders.
std::filesystem::path pictureFile(engine::World& world, std::string_view name) {
    auto* platform = world.findService<engine::platform::PlatformServices>();
    if (!platform || !platform->configured()) return {};
    return platform->folders().assets / "pictures" / (std::string(name) + ".png");
}

// The picture shrunk to `pixels` tall when it is taller; shared while any sprite shows it, and the
// whole decoded file let go at once.
engine::TexturePtr pictureAtMost(engine::World& world, std::string_view name, int pixels) {
    static std::map<std::pair<std::filesystem::path, int>, std::weak_ptr<engine::Texture>> shrunk;
    const auto key = std::make_pair(pictureFile(world, name), pixels);
    if (!key.first.empty())
        if (auto shared = shrunk[key].lock()) return shared;
    engine::TexturePtr whole = picture(world, name);
    if (key.first.empty() || !whole || whole->height() <= pixels) return whole;
    engine::TexturePtr small = engine::shrunkToHeight(whole, pixels);
    shrunk[key] = small;
    return small;
}

}  // namespace

engine::TexturePtr picture(engine::World& world, std::string_view name) {
    const std::filesystem::path file = pictureFile(world, name);
    if (file.empty()) return standIn(name);
    // Main thread only, like every scene builder; entries of released pictures are reused.
    static std::map<std::filesystem::path, std::weak_ptr<engine::Texture>> loaded;
    if (auto shared = loaded[file].lock()) return shared;
    engine::TexturePtr texture = std::filesystem::exists(file) ? engine::Texture::load(file.string()) : nullptr;
    if (!texture) return standIn(name);
    loaded[file] = texture;
    return texture;
}

engine::SpriteRenderer& pictureObject(engine::World& world, std::string_view pictureName, const std::string& objectName,
                                      engine::Vec3 position, float height, engine::Transform* parent, int order) {
    engine::TexturePtr texture =
        height > 0 ? pictureAtMost(world, pictureName, keptHeight(height)) : picture(world, pictureName);
    const float scale = height * 100.f / static_cast<float>(texture->height());
    engine::SpriteRenderer& renderer = spriteObject(world, objectName, std::move(texture), position, parent, order);
    renderer.transform().setLocalScale({scale, scale, 1});
    return renderer;
}

}  // namespace demo::pictures
