#include "src/interface/settings/version_display_utility.h"

#include <array>
#include <memory>
#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/platform/platform_services.h"
#include "engine/render/font.h"
#include "engine/render/text_anchor.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "src/interface/log/interface_log.h"
#include "src/interface/startup/product_config.h"

namespace VimoUtils::Interface::UI {

namespace {

constexpr engine::Vec2 kTextBox{320, 32};
// Off the window's edges, so the text does not touch the corner (or a rounded screen's cut).
constexpr float kCornerMargin = 12;

// One point serves as both anchor and pivot, so the box's own corner lands on the matching canvas
// corner.
struct Placement {
    engine::TextAnchor alignment;
    engine::Vec2 corner;  // anchor and pivot
};

Placement placementFor(VersionDisplayAlignment alignment) {
    switch (alignment) {
        case VersionDisplayAlignment::TopLeft: return {engine::TextAnchor::UpperLeft, {0, 1}};
        case VersionDisplayAlignment::TopRight: return {engine::TextAnchor::UpperRight, {1, 1}};
        case VersionDisplayAlignment::BottomLeft: return {engine::TextAnchor::LowerLeft, {0, 0}};
        case VersionDisplayAlignment::BottomRight: return {engine::TextAnchor::LowerRight, {1, 0}};
    }
    // Covers a number outside the enumeration, which a configuration value could hold.
    return {engine::TextAnchor::UpperRight, {1, 1}};
}

}  // namespace

// Outside the unnamed namespace: the record's generated writer is never called, and clang would call it
// unused there.
struct OutlineMaterial {
    std::array<float, 4> faceColor{1, 1, 1, 1};
    std::array<float, 4> outlineColor{0, 0, 0, 1};
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(OutlineMaterial, faceColor, outlineColor)

namespace {

engine::Color colorOf(const std::array<float, 4>& c) { return {c[0], c[1], c[2], c[3]}; }

void applyOutlineMaterial(engine::platform::Resources& resources, engine::ui::Text& text) {
    text.setOutlineWidth(VersionDisplayUtility::OUTLINE_WIDTH);
    if (!resources.findFile(VersionDisplayUtility::OUTLINE_MATERIAL_RESOURCE, {".json"})) return;
    if (auto material = resources.loadRecord<OutlineMaterial>(VersionDisplayUtility::OUTLINE_MATERIAL_RESOURCE)) {
        text.setColor(colorOf(material->faceColor));
        text.setOutlineColor(colorOf(material->outlineColor));
    }
}

std::shared_ptr<const engine::Font> loadFont(engine::platform::Resources& resources) {
    // The engine has no font loader of its own; registering again only replaces the same one.
    resources.registerLoader<engine::Font>(
        {".ttf", ".otf"}, [](const std::filesystem::path& file) { return engine::Font::load(file.string()); });
    return resources.load<engine::Font>(VersionDisplayUtility::FONT_RESOURCE);
}

}  // namespace

void VersionDisplayUtility::ShowAppVersion(engine::World& world) {
    auto& platform = engine::platform::PlatformServices::of(world);
    if (!platform.configured()) {
        navError("Cannot show the version: the platform services are not configured.");
        return;
    }

    engine::GameObject& canvasObject = world.createObject(CANVAS_NAME);
    auto& canvas = canvasObject.addComponent<engine::ui::Canvas>();
    // An overlay with the highest order stands above every camera's picture and the other panels, as a
    // canvas on the framework camera's last sorting layer would; the window back-ends do not draw text
    // on camera canvases yet.
    canvas.setRenderMode(engine::ui::RenderMode::ScreenSpaceOverlay);
    canvas.setSortingOrder(SORTING_ORDER);

    engine::GameObject& textObject = world.createObject(TEXT_NAME, &canvasObject.transform());
    auto& rect = textObject.addComponent<engine::ui::RectTransform>();
    auto& text = textObject.addComponent<engine::ui::Text>();
    auto font = loadFont(platform.resources());
    if (!font) {
        navError("Font asset not found!");
        return;
    }
    text.setFont(std::const_pointer_cast<engine::Font>(font));
    text.setFontSize(FONT_SIZE);
    text.setRaycastTarget(false);
    text.setWrapping(false);
    applyOutlineMaterial(platform.resources(), text);

    const ProductConfig* config = ProductConfig::getInstance();
    const Placement placement =
        placementFor(config ? config->versionDisplayAlignment : VersionDisplayAlignment::BottomRight);
    text.setAlignment(placement.alignment);
    rect.setAnchors(placement.corner, placement.corner);
    rect.setPivot(placement.corner);
    rect.setSizeDelta(kTextBox);

    text.setText("v" + platform.application().version());
    // Inwards from the corner: right and top corners move left and down.
    rect.setAnchoredPosition({placement.corner.x > 0 ? -kCornerMargin : kCornerMargin,
                              placement.corner.y > 0 ? -kCornerMargin : kCornerMargin});
}

}  // namespace VimoUtils::Interface::UI
