#pragma once
// What a product names but its assets lack: every registered scene built headlessly, every
// chapter's playlist (lesson videos, game scenes and their end videos), the picture catalogue's
// pictures and spoken clips, the game sounds, the language keys, the loading-text file and the
// magazine's area files.
#include <functional>
#include <string>
#include <vector>

namespace engine {
class World;
}

namespace demo {

struct ProductFile;

struct MissingContent {
    std::string kind;   // "scene", "video", "sound clip", "picture", "language key", ...
    std::string name;   // the file (relative to the assets) or the key
    std::string place;  // what names it
};

// `world` is prepared with the product (platform folders configured, scenes registered);
// `step` runs frames of it, so that a scene is built and has started.
std::vector<MissingContent> findMissingContent(engine::World& world, const ProductFile& product,
                                               const std::function<void(int frames)>& step);

}  // namespace demo
