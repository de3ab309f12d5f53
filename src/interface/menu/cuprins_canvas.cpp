/*
 * Opens and closes the contents panel: opening takes pointer events away from the menu, and the
 * delayed close report lets the menu give them back.
 */
#include "src/interface/menu/cuprins_canvas.h"

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "src/interface/menu/menu_pointer.h"

namespace VimoUtils::Interface::UI {

namespace {
constexpr double kClosedReportDelay = 0.1;
}

// Without a close button nothing is subscribed, and closeMe() has to be called by other code.
void CuprinsCanvas::start() {
    if (engine::ui::Button* button = closeButton.get()) listen(button->onClick, [this] { closeMe(); });
}

void CuprinsCanvas::Activate() {
    MenuPointer::get().setCaptureEvents(false);
    gameObject().setActive(true);
}

void CuprinsCanvas::closeMe() {
    gameObject().setActive(false);
    // Timed calls outlive the deactivation, so the report still comes.
    invoke([this] { dispatchClosed(); }, kClosedReportDelay);
}

}  // namespace VimoUtils::Interface::UI
