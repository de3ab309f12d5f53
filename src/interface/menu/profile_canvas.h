#pragma once
// The main menu's choice of the child who plays: every profile's picture, one tap picks.
#include "src/interface/menu/closable_panel.h"

namespace VimoUtils::Interface::UI {

class ProfileCanvas : public ClosablePanel {};

}  // namespace VimoUtils::Interface::UI
