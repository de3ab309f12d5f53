/*
 * Looks up the panel's own Canvas on waking, and passes the panel itself to ElementClosed so
 * listeners know which one closed.
 */
#include "src/interface/menu/interface_canvas_element.h"

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"

namespace VimoUtils::Interface::UI {

void InterfaceCanvasElement::awake() { canvas.reset(gameObject().getComponent<engine::ui::Canvas>()); }

void InterfaceCanvasElement::dispatchClosed() { ElementClosed.raise(this); }

}  // namespace VimoUtils::Interface::UI
