/*
 * Builds screen buttons that stand for the player's own buttons. addButtonFace makes the face,
 * sends its clicks to the source button and records the pair; from then on each late update copies
 * the source's visibility to the face.
 */
#include "content/demo/player_button_face.h"

#include "engine/core/game_object.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_builder.h"
#include "src/video/controls/player_button.h"

namespace demo {

using VimoUtils::Interface::Video::PlayerButton;

void FollowPlayerButtons::lateUpdate() {
    // A face whose player button is gone is hidden. A pair whose face is gone is skipped but stays
    // in the list.
    for (auto& [source, face] : pairs)
        if (face) face->setActive(source && source->visible());
}

engine::ui::Button& addButtonFace(engine::ui::RectTransform& parent, FollowPlayerButtons& follow, PlayerButton& source,
                                  const FaceLayout& layout) {
    namespace build = engine::ui::build;
    auto& button = build::button(parent, layout.name, layout.icon ? "" : layout.label, layout.size);
    auto& rect = button.gameObject().getOrAddComponent<engine::ui::RectTransform>();
    rect.setAnchors(layout.anchor, layout.anchor);
    rect.setAnchoredPosition(layout.offset);
    if (layout.icon) {
        auto& icon = build::image(rect, "Icon", {1, 1, 1, 1});
        icon.rectTransform().stretchToParent();
        icon.rectTransform().setSizeDelta({-16, -16});
        icon.setSprite(engine::Sprite::whole(layout.icon));
        icon.setPreserveAspect(true);
        // The icon covers most of the button, so it must not catch the tap meant for the button
        // beneath.
        icon.setRaycastTarget(false);
    }
    // The click handler can outlive the player's button, so it holds a Ref and tests it on each
    // tap.
    engine::Ref<PlayerButton> target(&source);
    button.onClick.add([target] {
        if (target) target->click();
    });
    follow.pairs.emplace_back(target, engine::Ref<engine::GameObject>(button.gameObject()));
    // From the start: a scene that comes in after this frame's follow-up must not show a stray face.
    button.gameObject().setActive(source.visible());
    return button;
}

}  // namespace demo
