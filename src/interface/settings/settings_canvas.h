#pragma once
// The main menu's settings panel: graphics quality, where phone videos are read from, the video
// engine and the effect and voice volumes. Nothing is stored until Apply; the panel then closes a
// moment later. Closing without Apply drops the choices, and the next opening shows the stored ones.
#include <string>

#include "engine/core/object.h"
#include "src/data/windows_video_api.h"
#include "src/interface/menu/interface_canvas_element.h"
#include "src/interface/settings/text_options_ui.h"
#include "src/video/video_setting_kinds.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Button;
class Slider;
}  // namespace engine::ui
namespace VimoUtils::Data {
class ISettings;
}

namespace VimoUtils::Interface::UI {

class SettingsCanvas : public InterfaceCanvasElement {
public:
    static constexpr const char* MEDIA_PLAYER_OPTION = "MediaPlayer";
    static constexpr const char* EXO_PLAYER_OPTION = "ExoPlayer";
    static constexpr double CLOSE_DELAY = 0.1;

    engine::Ref<TextOptionsUI> QualityTextOption;
    engine::Ref<engine::GameObject> VideoOptionsHolder;
    engine::Ref<TextOptionsUI> MobileVideoLoadModeSelector;
    engine::Ref<TextOptionsUI> AndroidVideoAPISelector;
    engine::Ref<TextOptionsUI> WindowsVideoAPISelector;
    engine::Ref<engine::ui::Button> CloseButton, ApplyButton, ResetProgressButton;
    engine::Ref<engine::ui::Slider> MusicVolumeSlider, SFXVolumeSlider, VoiceVolumeSlider;
    std::string Version = "0.0.0";
    ::VimoUtils::Data::ISettings* Settings = nullptr;
    bool InitDone = false;
    bool AwakeRunGuard = false;

    // Loads the stored values into the controls with pointer events off, then shows the panel.
    void Activate() override;
    // Hides the panel and reports it closed at once.
    void closeMe() override;
    // Stores the controls' values and closes the panel CLOSE_DELAY seconds later.
    virtual void ApplySettings();
    // The desktop engine's four options; this product does not show them.
    void PopulateWindowsVideoAPIOptions();

    // Throws ArgumentException ("mode") for a value outside the enumeration.
    static std::string MapPlayBackModeToString(Video::MobileVideoPlaybackMode mode);
    // Throws ArgumentException for a text outside the desktop options.
    static ::VimoUtils::Data::WindowsVideoAPI MapWindowsVideoAPIOptionToEnum(const std::string& option);
    // Throws ArgumentException for a value outside the enumeration.
    static std::string MapWindowsVideoAPIEnumToOption(::VimoUtils::Data::WindowsVideoAPI api);

    void remapReferences(const engine::ReferenceMap& map) override;

protected:
    void awake() override;

private:
    void SetUpOnce();
    bool desktopSelectorShown() const;
};

}  // namespace VimoUtils::Interface::UI
