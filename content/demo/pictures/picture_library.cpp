/*
 * Finds a picture by name, from memory if a sprite still holds it, else from its file, else as a
 * painted tile. The sprite builder relies on always getting a texture, because it reads the height
 * to work out the scale.
 */
#include "content/demo/pictures/picture_library.h"

#include <filesystem>
#include <map>
#include <memory>

#include "content/demo/demo_sprites.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/platform/platform_services.h"
#include "engine/render/shape_painter.h"
#include "engine/render/sprite_renderer.h"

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

}  // namespace

engine::TexturePtr picture(engine::World& world, std::string_view name) {
    auto* platform = world.findService<engine::platform::PlatformServices>();
    if (!platform || !platform->configured()) return standIn(name);
    const std::filesystem::path file = platform->folders().assets / "pictures" / (std::string(name) + ".png");
    // Main thread only, like every scene builder; entries of released pictures are reused.
    static std::map<std::filesystem::path, std::weak_ptr<engine::Texture>> loaded;
    // An unknown file and a released texture both give null here, so both go on to load. The weak
    // pointer lets a texture be freed with its last user.
    if (auto shared = loaded[file].lock()) return shared;
    engine::TexturePtr texture = std::filesystem::exists(file) ? engine::Texture::load(file.string()) : nullptr;
    if (!texture) return standIn(name);
    loaded[file] = texture;
    return texture;
}

engine::SpriteRenderer& pictureObject(engine::World& world, std::string_view pictureName, const std::string& objectName,
                                      engine::Vec3 position, float height, engine::Transform* parent, int order) {
    engine::TexturePtr texture = picture(world, pictureName);
    // At 100 pixels per world unit, a 256-pixel picture wanted 1.28 units tall gets a scale of
    // 0.5. The height must be read before the texture is moved away below.
    const float scale = height * 100.f / static_cast<float>(texture->height());
    engine::SpriteRenderer& renderer = spriteObject(world, objectName, std::move(texture), position, parent, order);
    renderer.transform().setLocalScale({scale, scale, 1});
    return renderer;
}

}  // namespace demo::pictures
