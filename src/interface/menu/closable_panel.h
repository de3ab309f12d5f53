#pragma once
// A main-menu panel with a close button: opening switches pointer events off, shows the panel and
// raises `opened` (where the content may speak); closing reports back to the menu.
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "src/interface/menu/interface_canvas_element.h"

namespace VimoUtils::Interface::UI {

class ClosablePanel : public InterfaceCanvasElement {
public:
    void Activate() override;
    void closeMe() override;

    void remapReferences(const engine::ReferenceMap& map) override;

    engine::Ref<engine::ui::Button> closeButton;
    engine::Event<> opened;

protected:
    void start() override;
};

}  // namespace VimoUtils::Interface::UI
