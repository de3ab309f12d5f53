#pragma once
// Pictures packed under names, an alternative to separate picture resources. An atlas may also make
// an entry when it is first asked for (pictures composed in code); what it made is shared while in use.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/render/sprite.h"

namespace VimoUtils::Interface::VirtualRevista {

class SpriteAtlas {
public:
    using Maker = std::function<engine::SpritePtr(const std::string& name)>;

    void add(std::string name, engine::SpritePtr sprite) { sprites_[std::move(name)] = std::move(sprite); }
    void setMaker(Maker maker) { maker_ = std::move(maker); }
    // Null when the atlas has no entry of that name and cannot make one.
    engine::SpritePtr GetSprite(const std::string& name) const;

private:
    std::map<std::string, engine::SpritePtr> sprites_;
    Maker maker_;
    mutable std::map<std::string, std::weak_ptr<engine::Sprite>> made_;
};

}  // namespace VimoUtils::Interface::VirtualRevista
