/*
 * Builds an area's scene object and keeps its parts in line with one rectangle. create wires the
 * outline, name input and remove button into the component and then sets the rectangle; start adds
 * the trigger collider and the listeners and places the parts again. A change of rectangle goes
 * through SetAreaRect to placeParts, which skips whatever part or camera is absent. The name is
 * read from the input while that exists, with metadata_ as the copy that outlasts it.
 */
#include "src/magazine/areas/internal/drawn_area.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider2d.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_builder.h"
#include "src/common/vimo_cam.h"
#include "src/events/pointer_subscription.h"

namespace VimoUtils::Interface::VirtualRevista::Areas::Internal {

namespace {
constexpr engine::Vec2 kRemoveButtonSize{0.4f, 0.4f};
}  // namespace

DrawnArea& DrawnArea::create(engine::World& world, const Metadata::AreaRect& rect) {
    auto& object = world.createObject("DrawnArea");
    object.addComponent<engine::LineRenderer>();
    auto& area = object.addComponent<DrawnArea>();
    area.outline.reset(object.getComponent<engine::LineRenderer>());

    auto& canvasRect = engine::ui::build::overlayCanvas(world, "DrawnAreaCanvas", {1920, 1080}, 0.5f, 20);
    canvasRect.transform().setParent(&object.transform(), false);
    auto& canvas = *canvasRect.gameObject().getComponent<engine::ui::Canvas>();
    // Without an attached camera the canvas keeps the mode overlayCanvas gave it.
    if (auto* cam = Common::VIMOCam::Instance(); cam && cam->attachedCamera) {
        canvas.setRenderMode(engine::ui::RenderMode::ScreenSpaceCamera);
        canvas.setWorldCamera(cam->attachedCamera.get());
    }
    area.metadataInput.reset(&engine::ui::build::inputField(canvasRect, "Metadata", "metadata", {160, 36}));

    auto& remove = world.createObject("RemoveArea", &object.transform());
    remove.addComponent<engine::BoxCollider2D>().setSize(kRemoveButtonSize);
    area.removeButton.reset(&remove);
    // Comes last because placeParts only moves parts whose references are already set.
    area.SetAreaRect(rect);
    return area;
}

void DrawnArea::start() {
    auto& trigger = gameObject().getOrAddComponent<engine::BoxCollider2D>();
    trigger.setIsTrigger(true);
    trigger.setSize({rect_.width, std::fabs(rect_.height)});
    if (metadataInput) {
        SetMetadata("");
        listen(metadataInput->onValueChanged, [this](const std::string& text) { metadata_ = text; });
    }
    placeParts();
    Events::listenToPointer(
        *this, removeButton.get(),
        [this](engine::GameObject* target, VimoUtils::Events::MouseEventType type) { HandleRemove(target, type); });
}

void DrawnArea::SetAreaRect(const Metadata::AreaRect& rect) {
    rect_ = rect;
    placeParts();
}

// A rectangle at (1, -2) sized 3 by 2 gives left 1, bottom -2, right 4 and top 0, so the remove
// button sits at the lower right corner, (4, -2).
void DrawnArea::placeParts() {
    const float left = rect_.x, bottom = rect_.y, right = rect_.x + rect_.width, top = rect_.y + rect_.height;
    // The first corner is repeated to close the outline.
    if (outline)
        outline->setPositions(
            {{left, bottom, 0}, {left, top, 0}, {right, top, 0}, {right, bottom, 0}, {left, bottom, 0}});
    if (removeButton) removeButton->transform().setPosition({right, bottom, 0});
    if (!metadataInput) return;
    const Common::VIMOCam* cam = Common::VIMOCam::Instance();
    if (!cam || !cam->attachedCamera) return;
    const engine::Vec3 screen = cam->attachedCamera->worldToScreenPoint(rect_.centre());
    // The anchored position counts from the canvas centre, so a screen point of (1200, 700)
    // becomes (240, 160).
    if (auto* rect = metadataInput->gameObject().getComponent<engine::ui::RectTransform>())
        rect->setAnchoredPosition({screen.x - REFERENCE_HALF_WIDTH, screen.y - REFERENCE_HALF_HEIGHT});
}

std::string DrawnArea::Metadata() const { return metadataInput ? metadataInput->text() : metadata_; }

void DrawnArea::SetMetadata(const std::string& metadata) {
    metadata_ = metadata;
    if (metadataInput) metadataInput->setText(metadata);
}

void DrawnArea::HandleRemove(engine::GameObject*, VimoUtils::Events::MouseEventType type) {
    if (type != VimoUtils::Events::MouseEventType::CLICK) return;
    // Raised before the destroy call, so listeners get the pointer while the area still exists.
    OnDrawnAreaRemove.raise(this);
    world().destroy(gameObject());
}

}  // namespace VimoUtils::Interface::VirtualRevista::Areas::Internal
