#pragma once
// UI text: the built-in default font unless another is set, size, alignment, wrapping or
// overflow, best fit (usedFontSize() tells the size drawn), rich text with clickable links.
#include <string>

#include "engine/core/event.h"
#include "engine/render/text_block.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer_handlers.h"

namespace engine::ui {

class Text : public Graphic, public TextBlock, public PointerPressHandler {
public:
    Text();
    // The size drawn in the current rectangle.
    float usedFontSize() const;
    // The link under a screen point (through the canvas's camera), or empty.
    std::string findLinkAt(Vec2 screen) const;
    // Raised with the link id when a click lands on a link.
    Event<const std::string&> linkClicked;

    void emitUi(std::vector<DrawCommand>& out, const UiDrawContext& ctx) override;
    bool acceptsPointer() const override { return !linkIds().empty(); }
    void onPointerClick(const PointerEventData& e) override;

protected:
    void textChanged() override;

private:
    Vec2 boxPoint(Vec2 screen) const;
};

}  // namespace engine::ui
