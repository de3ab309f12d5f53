/*
 * Looks a name up among the stored sprites before turning to the maker.
 */
#include "src/magazine/sprite_atlas.h"

namespace VimoUtils::Interface::VirtualRevista {

engine::SpritePtr SpriteAtlas::GetSprite(const std::string& name) const {
    if (auto it = sprites_.find(name); it != sprites_.end()) return it->second;
    if (!maker_) return nullptr;
    if (auto alive = made_[name].lock()) return alive;
    engine::SpritePtr sprite = maker_(name);
    // Kept weakly, so callers' handles decide how long it lives.
    made_[name] = sprite;
    return sprite;
}

}  // namespace VimoUtils::Interface::VirtualRevista
