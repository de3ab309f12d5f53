#pragma once
// The main menu's "my stars" panel: what the current child earned, said aloud when it opens.
#include "src/interface/menu/closable_panel.h"

namespace VimoUtils::Interface::UI {

class StarsCanvas : public ClosablePanel {};

}  // namespace VimoUtils::Interface::UI
