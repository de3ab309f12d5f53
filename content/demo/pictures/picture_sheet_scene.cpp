#include "content/demo/pictures/picture_sheet_scene.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "content/demo/demo_sprites.h"
#include "content/demo/pictures/picture_catalogue.h"
#include "content/demo/pictures/picture_library.h"
#include "content/demo/scene_parts.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/text_mesh.h"

namespace demo::pictures {

namespace {

constexpr engine::Color kPaper{0.97f, 0.96f, 0.92f, 1};
constexpr engine::Color kInk{0.12f, 0.12f, 0.2f, 1};
constexpr float kLabelShare = 0.3f;  // of a cell's height
constexpr float kLabelPoints = 2.2f;

// A word that does not fit its cell is split at its blank or hyphen, then made smaller if still too wide.
void fitLabel(engine::TextMesh& label, float width) {
    const float limit = width * engine::TextMesh::kPointsPerUnit;
    if (label.preferredSize(0).x <= limit) return;
    const std::string text = label.text();
    const auto split = text.find_first_of(" -");
    if (split != std::string::npos) {
        const std::size_t keep = text[split] == '-' ? split + 1 : split;  // the hyphen stays, the blank goes
        label.setText(text.substr(0, keep) + "\n" + text.substr(split + 1));
    }
    // Text width does not grow evenly with the size (glyphs snap to whole pixels): shrink until it fits.
    for (int tries = 0; tries < 8; ++tries) {
        const float wide = label.preferredSize(0).x;
        if (wide <= limit) break;
        label.setFontSize(label.fontSize() * limit / wide * 0.97f);
    }
}

}  // namespace

void buildPictureSheet(engine::World& world) {
    createSceneCamera(world, kPaper);
    const PictureCatalogue catalogue = PictureCatalogue::fromAssets(world);
    const auto& entries = catalogue.entries();
    if (entries.empty()) {
        createLabel(world, "Empty", "Catalogul de imagini lipsește.", {}, 5, kInk);
        return;
    }
    engine::Camera* camera = engine::Camera::main(world);
    const float aspect = camera ? camera->aspect() : 16.f / 9;
    const float halfHeight = camera ? camera->orthographicSize() : 5;
    const float viewWidth = 2 * halfHeight * aspect, viewHeight = 2 * halfHeight;
    // Cells about as wide as high, as many as the pictures.
    const int count = static_cast<int>(entries.size());
    const int columns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count) * aspect)));
    const int rows = (count + columns - 1) / columns;
    const float cellWidth = viewWidth / static_cast<float>(columns), cellHeight = viewHeight / static_cast<float>(rows);
    const engine::Vec2 origin = camera ? camera->transform().position().xy() : engine::Vec2{};
    for (int i = 0; i < count; ++i) {
        const CatalogueEntry& entry = entries[static_cast<std::size_t>(i)];
        const float x = origin.x - viewWidth / 2 + cellWidth * (static_cast<float>(i % columns) + 0.5f);
        const float top = origin.y + viewHeight / 2 - cellHeight * static_cast<float>(i / columns);
        const float pictureHeight = cellHeight * (1 - kLabelShare) * 0.9f;
        pictureObject(world, entry.name, "Picture_" + entry.name, {x, top - cellHeight * (1 - kLabelShare) / 2, 0},
                      pictureHeight);
        engine::TextMesh& word = label(world, "Word_" + entry.name, entry.word,
                                       {x, top - cellHeight * (1 - kLabelShare / 2), 0}, kLabelPoints, kInk);
        word.setRectSize({cellWidth, cellHeight * kLabelShare});
        word.setWrapping(false);
        fitLabel(word, cellWidth * 0.86f);  // drawn glyphs run a little wider than measured
    }
}

}  // namespace demo::pictures
