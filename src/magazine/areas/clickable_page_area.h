#pragma once
// One rectangular clickable area of a double page: an invisible surface that tints while the pointer
// is over it and reports click, hover and exit with the area's name.
#include <string>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "src/events/mouse_event_type.h"

namespace engine {
class GameObject;
class SpriteRenderer;
}  // namespace engine

namespace VimoUtils::Interface::VirtualRevista::Areas {

namespace Metadata {
struct AreaRect;
}

class ClickablePageArea : public engine::Component {
public:
    using MouseEventType = VimoUtils::Events::MouseEventType;
    static constexpr engine::Color OverlayColorVector{0.25f, 0.25f, 0.25f, 0.25f};
    // The packaged texture the tint surface is cut from.
    static constexpr const char* RECT_TEXTURE = "Draw/rect";

    void InitArea(const Metadata::AreaRect& rect, const std::string& metadata);
    void ShowOverlay(bool show);
    const std::string& Metadata() const { return _Metadata; }
    void HandlePointer(engine::GameObject* target, MouseEventType type);

    engine::Event<const std::string&> OnAreaClick;
    engine::Event<const std::string&> OnAreaOver;
    engine::Event<> OnAreaExit;
    // While true the area raises no events but still tints.
    bool OverrideMouseEvents = false;
    // While false the area ignores the pointer entirely.
    bool CaptureEvents = true;
    engine::Ref<engine::SpriteRenderer> AreaRenderer;

protected:
    void start() override;

private:
    std::string _Metadata;
};

}  // namespace VimoUtils::Interface::VirtualRevista::Areas
