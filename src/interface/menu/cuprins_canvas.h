#pragma once
// The main menu's table of contents panel.
#include "src/interface/menu/closable_panel.h"

namespace VimoUtils::Interface::UI {

class CuprinsCanvas : public ClosablePanel {};

}  // namespace VimoUtils::Interface::UI
