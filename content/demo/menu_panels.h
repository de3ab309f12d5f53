#pragma once
// The main menu's panels built for the demo: the message box and a small settings panel that offers
// screen resolutions until the full settings panel exists.
#include <string>

#include "engine/core/event.h"
#include "src/interface/menu/panel_standins.h"

namespace engine {
class World;
}
namespace VimoUtils::Interface::UI {
class MessageBox;
}

namespace demo {

class DemoSettingsPanel : public VimoUtils::Interface::UI::SettingsCanvas {
public:
    // A resolution as "1024x768".
    engine::Event<const std::string&> resolutionChosen;

    // Switches pointer events off and shows the panel.
    void Activate() override;
    // Hides the panel and reports the close 0.1 s later.
    void closeMe() override;
};

VimoUtils::Interface::UI::MessageBox& buildMessageBox(engine::World& world);
DemoSettingsPanel& buildSettingsPanel(engine::World& world);

}  // namespace demo
