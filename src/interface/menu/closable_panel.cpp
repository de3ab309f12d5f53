#include "src/interface/menu/closable_panel.h"

#include "engine/core/game_object.h"
#include "src/interface/menu/menu_pointer.h"

namespace VimoUtils::Interface::UI {

namespace {
constexpr double kClosedReportDelay = 0.1;
}

void ClosablePanel::start() {
    if (engine::ui::Button* button = closeButton.get()) listen(button->onClick, [this] { closeMe(); });
}

void ClosablePanel::Activate() {
    MenuPointer::get().setCaptureEvents(false);
    gameObject().setActive(true);
    opened.raise();
}

void ClosablePanel::closeMe() {
    gameObject().setActive(false);
    invoke([this] { dispatchClosed(); }, kClosedReportDelay);
}

void ClosablePanel::remapReferences(const engine::ReferenceMap& map) { map.remap(closeButton); }

}  // namespace VimoUtils::Interface::UI
