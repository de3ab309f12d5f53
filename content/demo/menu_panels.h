#pragma once
// The main menu's panels built for the demo: the message box and the settings panel, which adds the
// screen's resolution, the full-screen choice and kiosk mode to the product's settings.
#include <string>

#include "engine/core/event.h"
#include "engine/core/object.h"
#include "src/interface/settings/settings_canvas.h"

namespace engine {
class World;
}
namespace VimoUtils::Interface::UI {
class MessageBox;
}

namespace demo {

class DemoSettingsPanel : public VimoUtils::Interface::UI::SettingsCanvas {
public:
    static constexpr int WINDOWED = 0;
    static constexpr int FULL_SCREEN = 1;
    static constexpr int KIOSK_OFF = 0;
    static constexpr int KIOSK_ON = 1;

    // A resolution other than the current one was applied, as "1024x768"; the menu confirms it.
    engine::Event<const std::string&> resolutionChosen;

    engine::Ref<VimoUtils::Interface::UI::TextOptionsUI> ResolutionSelector;
    engine::Ref<VimoUtils::Interface::UI::TextOptionsUI> ScreenModeSelector;
    engine::Ref<VimoUtils::Interface::UI::TextOptionsUI> KioskSelector;

    // Also shows the current resolution, screen mode and kiosk mode.
    void Activate() override;
    // Also switches kiosk mode, stores the screen mode and asks for a changed resolution.
    void ApplySettings() override;

    void remapReferences(const engine::ReferenceMap& map) override;

private:
    // The screen mode the screen has (kiosk mode chosen: the full screen it keeps, which cannot be
    // changed while it lasts).
    void showScreenMode(bool kioskChosen);
    bool kioskChoiceWatched_ = false;
};

VimoUtils::Interface::UI::MessageBox& buildMessageBox(engine::World& world);
// The address of the support page the panel's help line opens; without one the line is left out.
DemoSettingsPanel& buildSettingsPanel(engine::World& world, const std::string& supportPageUrl = {});

}  // namespace demo
