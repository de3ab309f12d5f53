#pragma once
// Stand-in for the settings panel until it lands; it sits in its owner's namespace with the name the
// menu uses, so the real class replaces it and the menu stays.
#include "src/interface/menu/interface_canvas_element.h"

namespace VimoUtils::Interface::UI {

class SettingsCanvas : public InterfaceCanvasElement {};

}  // namespace VimoUtils::Interface::UI
