#pragma once
// Stand-ins for the settings panel and the scene's message box until they land; each sits in its
// owner's namespace with the names the menu uses, so the real class replaces it and the menu stays.
#include <functional>
#include <string>

#include "engine/core/event.h"
#include "src/interface/menu/interface_canvas_element.h"

namespace VimoUtils::Interface::UI {

class SettingsCanvas : public InterfaceCanvasElement {};

class MessageBox : public InterfaceCanvasElement {
public:
    enum class MessageBoxType { YES_NO_TIMEOUT = 0, YES_NO = 1, OK = 2 };
    enum class MessageBoxButton { YES = 0, NO = 1, OK = 2 };
    using MessageBoxButtonDeleage = std::function<void(MessageBoxButton pressed)>;

    // Every opening drops the handlers, so callers subscribe after Activate.
    engine::Event<MessageBoxButton> MessageBoxButtonPressed;

    using InterfaceCanvasElement::Activate;
    // For YES_NO_TIMEOUT, running out of `seconds` answers NO.
    virtual void Activate(MessageBoxType type, std::string message, int seconds) = 0;
};

}  // namespace VimoUtils::Interface::UI
