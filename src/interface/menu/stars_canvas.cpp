/*
 * Shows and hides the stars panel, switching pointer capture off on opening and reporting the
 * close a moment after hiding.
 */
#include "src/interface/menu/stars_canvas.h"

#include "engine/core/game_object.h"
#include "src/interface/menu/menu_pointer.h"

namespace VimoUtils::Interface::UI {

namespace {
constexpr double kClosedReportDelay = 0.1;
}

void StarsCanvas::start() {
    if (engine::ui::Button* button = closeButton.get()) listen(button->onClick, [this] { closeMe(); });
}

void StarsCanvas::Activate() {
    MenuPointer::get().setCaptureEvents(false);
    gameObject().setActive(true);
    opened.raise();
}

void StarsCanvas::closeMe() {
    gameObject().setActive(false);
    // Capture is not restored here; the main menu does that once this report arrives.
    invoke([this] { dispatchClosed(); }, kClosedReportDelay);
}

void StarsCanvas::remapReferences(const engine::ReferenceMap& map) { map.remap(closeButton); }

}  // namespace VimoUtils::Interface::UI
