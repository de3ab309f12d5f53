/*
 * Asks the text in every update for the size it uses within its own box; without a TextMesh the
 * last value stays.
 */
#include "src/visual/actual_font_size.h"

#include "engine/core/game_object.h"
#include "engine/render/text_mesh.h"

namespace VimoUtils::Visual {

void ActualFontSize::update() {
    if (auto* text = gameObject().getComponent<engine::TextMesh>()) FontSize = text->usedFontSize(text->box());
}

}  // namespace VimoUtils::Visual
