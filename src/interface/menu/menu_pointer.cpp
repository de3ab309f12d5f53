/*
 * Fills the menu's pointer table with calls to the mouse event processor and the object's event
 * component, and keeps one shared, replaceable instance.
 */
#include "src/interface/menu/menu_pointer.h"

#include <memory>

#include "engine/core/game_object.h"
#include "engine/core/process_reset.h"
#include "src/events/mouse_event_proccessor.h"
#include "src/events/mouse_event_system.h"

namespace VimoUtils::Interface {

namespace {
// Built on first use, so get() works even during static initialisation of another source file.
std::unique_ptr<MenuPointer>& slot() {
    static std::unique_ptr<MenuPointer> pointer = std::make_unique<MenuPointer>();
    return pointer;
}
}  // namespace

MenuPointer::MenuPointer() {
    using VimoUtils::Events::MouseEventProccessor;
    handlersOf = [](engine::GameObject& object) -> MouseHandlers& {
        return object.getOrAddComponent<VimoUtils::Events::MouseEventSystem>().MouseEvent;
    };
    setCaptureEvents = [](bool on) { MouseEventProccessor::Instance().setCaptureEvents(on); };
    capturesEvents = [] { return MouseEventProccessor::Instance().captureEvents(); };
    captureHoverEvents = [] { MouseEventProccessor::Instance().captureMouseMouveEvents = true; };
}

MenuPointer& MenuPointer::get() { return *slot(); }

// Destroys the old table and any replaced entries with it; references kept from get() must be
// fetched again.
void MenuPointer::reset() { slot() = std::make_unique<MenuPointer>(); }

namespace {
const engine::ProcessReset resetForNextRun(&MenuPointer::reset);
}  // namespace

}  // namespace VimoUtils::Interface
