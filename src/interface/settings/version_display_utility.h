#pragma once
// Draws "v" and the installed version in the corner the product configuration names, above
// everything else of the scene it is created in.
namespace engine {
class World;
}

namespace VimoUtils::Interface::UI {

class VersionDisplayUtility {
public:
    static constexpr const char* CANVAS_NAME = "VersionCanvas";
    static constexpr const char* TEXT_NAME = "VersionText";
    // The rich text's default font, by resource path.
    static constexpr const char* FONT_RESOURCE = "Fonts/LiberationSans";
    // The font's outline material (JSON: "faceColor" and "outlineColor", each [r, g, b, a]); optional.
    static constexpr const char* OUTLINE_MATERIAL_RESOURCE = "Fonts/LiberationSans-Outline";
    static constexpr float OUTLINE_WIDTH = 0.24f;
    static constexpr int SORTING_ORDER = 9999;
    static constexpr float FONT_SIZE = 20;

    // Logs "Font asset not found!" and shows nothing when the font is missing.
    static void ShowAppVersion(engine::World& world);
};

}  // namespace VimoUtils::Interface::UI
