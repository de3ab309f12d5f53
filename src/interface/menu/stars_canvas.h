#pragma once
// The main menu's "my stars" panel: what the current child earned, said aloud when it opens.
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "src/interface/menu/interface_canvas_element.h"

namespace VimoUtils::Interface::UI {

class StarsCanvas : public InterfaceCanvasElement {
public:
    // Switches pointer events off, shows the panel and raises `opened` (where the content says its total).
    void Activate() override;
    void closeMe() override;

    void remapReferences(const engine::ReferenceMap& map) override;

    engine::Ref<engine::ui::Button> closeButton;
    engine::Event<> opened;

protected:
    void start() override;
};

}  // namespace VimoUtils::Interface::UI
