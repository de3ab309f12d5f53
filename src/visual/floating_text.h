#pragma once
// A short text that flies off up and to the right from where something happened (points won, hints).
#include <functional>
#include <string>

#include "engine/core/math.h"
#include "engine/render/font.h"

namespace engine {
class GameObject;
}

namespace VimoUtils::Visual {

class FloatingText {
public:
    static constexpr const char* OBJECT_NAME = "floatingT";
    static constexpr float LAUNCH_VELOCITY = 40;
    // The launch target lies this many half-sizes of the text away.
    static constexpr float LAUNCH_REACH = 6;

    // Resolves a font resource name; null means the default font. The product installs its resources here.
    static inline std::function<engine::FontPtr(const std::string&)> FontResolver;

    // Creates "floatingT" at `position` in the current world and launches it.
    static engine::GameObject& makeFloatingText(const std::string& text, engine::Vec3 position, engine::Color c,
                                                const std::string& font);
};

}  // namespace VimoUtils::Visual
