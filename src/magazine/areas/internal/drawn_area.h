#pragma once
// An area drawn over a double page while authoring its area file: an outline, a text input for the
// area's name placed at its centre, and a button that removes it.
#include <string>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "src/events/mouse_event_type.h"
#include "src/magazine/areas/internal/draw_area_side.h"
#include "src/magazine/areas/metadata/area_rect.h"

namespace engine {
class GameObject;
class LineRenderer;
class World;
}  // namespace engine
namespace engine::ui {
class InputField;
}

namespace VimoUtils::Interface::VirtualRevista::Areas::Internal {

class DrawnArea : public engine::Component {
public:
    // Half the 1920 x 1080 reference canvas, which is anchored at its centre.
    static constexpr float REFERENCE_HALF_WIDTH = 960, REFERENCE_HALF_HEIGHT = 540;

    // An object with its canvas, outline, name input and remove button, drawn around `rect`.
    static DrawnArea& create(engine::World& world, const Metadata::AreaRect& rect);

    void SetAreaRect(const Metadata::AreaRect& rect);
    const Metadata::AreaRect& AreaRect() const { return rect_; }
    DrawAreaSide Side() const { return rect_.x > 0 ? DrawAreaSide::Right : DrawAreaSide::Left; }
    std::string Metadata() const;
    void SetMetadata(const std::string& metadata);
    void HandleRemove(engine::GameObject* target, VimoUtils::Events::MouseEventType type);

    engine::Event<DrawnArea*> OnDrawnAreaRemove;

    engine::Ref<engine::ui::InputField> metadataInput;
    engine::Ref<engine::LineRenderer> outline;
    engine::Ref<engine::GameObject> removeButton;

protected:
    void start() override;

private:
    void placeParts();

    Metadata::AreaRect rect_;
    std::string metadata_;
};

}  // namespace VimoUtils::Interface::VirtualRevista::Areas::Internal
