#pragma once
// Base of visible UI elements (images, texts): colour, whether it catches pointer rays, and a
// tint set by selectables for their states. Needs (and adds) a RectTransform.
#include <vector>

#include "engine/core/component.h"
#include "engine/render/draw_command.h"
#include "engine/render/tintable.h"
#include "engine/ui/ui_draw_context.h"

namespace engine {
class Texture;
}

namespace engine::ui {

class RectTransform;

class Graphic : public Component, public Tintable {
public:
    Color color() const override { return color_; }
    void setColor(Color c) override { color_ = c; }
    bool raycastTarget() const { return raycastTarget_; }
    void setRaycastTarget(bool on) { raycastTarget_ = on; }
    Color stateTint() const { return tint_; }
    void setStateTint(Color c) { tint_ = c; }
    // The colour drawn: own colour times state tint.
    Color drawColor() const;

    RectTransform& rectTransform() const;
    // Whether a screen point falls inside the rectangle (rotation and scale included).
    bool containsScreenPoint(Vec2 screen, const UiDrawContext& ctx) const;
    // Screen point to this element's local coordinates (origin at the pivot).
    Vec2 screenToLocal(Vec2 screen, const UiDrawContext& ctx) const;

    virtual void emitUi(std::vector<DrawCommand>& out, const UiDrawContext& ctx) = 0;

protected:
    void awake() override;
    // A quad over `local` (this element's coordinates) showing `region` of `texture` (null: solid).
    void emitQuad(std::vector<DrawCommand>& out, const UiDrawContext& ctx, const Texture* texture, Rect region,
                  Rect local, Color color) const;

private:
    Color color_;
    Color tint_;
    bool raycastTarget_ = true;
};

}  // namespace engine::ui
