#include "src/magazine/picture_resources.h"

#include <memory>

#include "engine/core/world.h"
#include "engine/platform/platform_services.h"
#include "engine/render/image_file.h"
#include "engine/render/texture.h"

namespace VimoUtils::Interface::VirtualRevista {

engine::SpritePtr loadPictureResource(engine::World& world, std::string_view resourcePath) {
    auto* platform = world.findService<engine::platform::PlatformServices>();
    if (!platform || !platform->configured()) return nullptr;
    auto& resources = platform->resources();
    // The engine has no picture loader of its own; registering again only replaces the same one.
    resources.registerLoader<engine::Sprite>({".png", ".jpg"},
                                             [](const std::filesystem::path& file) -> std::shared_ptr<engine::Sprite> {
                                                 engine::TexturePtr texture = engine::loadImageFile(file.string());
                                                 return texture ? engine::Sprite::whole(std::move(texture)) : nullptr;
                                             });
    // Sprites are never changed after they are made, so the shared constant one may be handed on.
    return std::const_pointer_cast<engine::Sprite>(resources.load<engine::Sprite>(resourcePath));
}

}  // namespace VimoUtils::Interface::VirtualRevista
