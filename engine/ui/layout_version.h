#pragma once
// Counts changes that can move UI rectangles; canvases re-lay themselves out when it moved on
// (or the screen changed), so idle UI costs no layout work. A world service.
#include <cstdint>

namespace engine {
class World;
}

namespace engine::ui {

class LayoutVersion {
public:
    explicit LayoutVersion(World&) {}
    static LayoutVersion& of(World& world);
    static void touch(World& world) { ++of(world).version_; }
    std::uint64_t value() const { return version_; }

private:
    std::uint64_t version_ = 1;
};

}  // namespace engine::ui
