#include "src/interface/menu/menu_pointer.h"

#include <memory>

#include "engine/core/game_object.h"

namespace VimoUtils::Interface {

namespace {
std::unique_ptr<MenuPointer>& slot() {
    static std::unique_ptr<MenuPointer> pointer = std::make_unique<MenuPointer>();
    return pointer;
}
}  // namespace

MenuPointer::MenuPointer() {
    handlersOf = [](engine::GameObject& object) -> MouseHandlers& {
        return object.getOrAddComponent<PointerHandlerList>().MouseEvent;
    };
    setCaptureEvents = [this](bool on) { captureEvents = on; };
    captureHoverEvents = [this] { hoverEvents = true; };
}

MenuPointer& MenuPointer::get() { return *slot(); }

void MenuPointer::reset() { slot() = std::make_unique<MenuPointer>(); }

}  // namespace VimoUtils::Interface
