#pragma once
// The main menu's table of contents panel.
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "src/interface/menu/interface_canvas_element.h"

namespace VimoUtils::Interface::UI {

class CuprinsCanvas : public InterfaceCanvasElement {
public:
    // Switches pointer events off and shows the panel.
    void Activate() override;
    // Hides the panel and reports the close 0.1 s later.
    void closeMe() override;

    void remapReferences(const engine::ReferenceMap& map) override { map.remap(closeButton); }

    engine::Ref<engine::ui::Button> closeButton;

protected:
    void start() override;
};

}  // namespace VimoUtils::Interface::UI
