#pragma once
// A main-menu panel with a close button: opening switches the menu's pointer events off and shows it,
// closing hides it and reports the close 0.1 s later, so the menu takes pointer events back.
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "src/interface/menu/interface_canvas_element.h"

namespace VimoUtils::Interface::UI {

class ClosablePanel : public InterfaceCanvasElement {
public:
    void Activate() override;
    void closeMe() override;

    void remapReferences(const engine::ReferenceMap& map) override { map.remap(closeButton); }

    engine::Ref<engine::ui::Button> closeButton;
    // Raised once the panel shows (where the content may say what it shows).
    engine::Event<> opened;
    // Raised as it hides (where the content may let go of what it showed).
    engine::Event<> closed;

protected:
    void start() override;
};

}  // namespace VimoUtils::Interface::UI
