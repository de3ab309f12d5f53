/*
 * Shows and hides a panel, raising an event after each change; closing also schedules the delayed
 * dispatchClosed report.
 */
#include "src/interface/menu/closable_panel.h"

#include "engine/core/game_object.h"
#include "src/interface/menu/menu_pointer.h"

namespace VimoUtils::Interface::UI {

namespace {
constexpr double kClosedReportDelay = 0.1;
}

void ClosablePanel::start() {
    // The button is optional: without one the panel closes only through a direct closeMe call.
    if (engine::ui::Button* button = closeButton.get()) listen(button->onClick, [this] { closeMe(); });
}

void ClosablePanel::Activate() {
    MenuPointer::get().setCaptureEvents(false);
    gameObject().setActive(true);
    opened.raise();
}

void ClosablePanel::closeMe() {
    gameObject().setActive(false);
    closed.raise();
    // Timed calls outlive the deactivation, so the report still comes.
    invoke([this] { dispatchClosed(); }, kClosedReportDelay);
}

}  // namespace VimoUtils::Interface::UI
