#pragma once
// The main menu ("Interface"): the first-run introduction, the notice after repeated video failures,
// the reaction to setting changes, one open panel at a time, the long press on the settings button
// that clears the video-failure memory, and resolution changes that must be confirmed.
#include <cstdint>
#include <string>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "src/common/resolution.h"
#include "src/data/settings_type.h"
#include "src/events/mouse_event_type.h"
#include "src/interface/messagebox/message_box.h"
#include "src/interface/settings/settings_canvas.h"

namespace engine {
class GameObject;
}
namespace VimoUtils::Data {
class ISettings;
}

namespace VimoUtils::Interface {

namespace UI {
class CuprinsCanvas;
class StarsCanvas;
}  // namespace UI

class MainInterface : public engine::Component {
public:
    static constexpr const char* BLOCK_ANDROID_VIDEO_ERROR = "BLOCK_ANDROID_VIDEO_ERROR";
    static constexpr const char* LOGO_RETRY_COUNT = "LOGO_RETRY_COUNT";
    static constexpr std::int64_t VIDEO_ERROR_TIMEOUT = 259200;
    static constexpr float RESETTING_TIMEOUT = 5;
    static constexpr int RESOLUTION_CONFIRM_SECONDS = 15;

    bool hasIntro = true;
    engine::Ref<engine::GameObject> cuprinsButton;
    engine::Ref<engine::GameObject> settingsButton;
    engine::Ref<UI::SettingsCanvas> settingsCanvas;
    engine::Ref<UI::MessageBox> messageBox;
    engine::Ref<UI::CuprinsCanvas> cuprinsCanvas;
    // The pulsing star and the panel of the child's stars it opens.
    engine::Ref<engine::GameObject> starsButton;
    engine::Ref<UI::StarsCanvas> starsCanvas;
    // The current child's picture and the choice of the child it opens.
    engine::Ref<engine::GameObject> profileButton;
    engine::Ref<UI::InterfaceCanvasElement> profileCanvas;
    engine::Ref<engine::GameObject> versionIndicator;
    ::VimoUtils::Data::ISettings* settings = nullptr;
    bool introIsOffline = false;
    // Typed as the base class, so different panels derived from InterfaceCanvasElement fit in this
    // one slot.
    engine::Ref<UI::InterfaceCanvasElement> activeCanvas;
    Common::Resolution oldResolution;
    // The video-failure notice was shown in this run.
    static inline bool ShowedVideoError = false;
    float pressingTime = 0;
    bool resetting = false;

    void openIntro();
    void settingsChange(::VimoUtils::Data::SettingsType type);
    void cuprinsClicked(engine::GameObject* target, VimoUtils::Events::MouseEventType type);
    void settingsButtonClick(engine::GameObject* target, VimoUtils::Events::MouseEventType type);
    void uiElementClosed(UI::InterfaceCanvasElement* element);
    void VideoErrorMessageResponseReceived(engine::GameObject* button, bool toggle);
    // newRes as "1024x768".
    void resolutionChangeRequested(const std::string& newRes);
    // A MessageBox opened as YES_NO_TIMEOUT raises NO when its count reaches zero, so an expired
    // countdown looks the same here as a refusal. A count of 15 expires on the fifteenth
    // one-second tick.
    void resolutionAnswer(UI::MessageBox::MessageBoxButton pressed);

    void remapReferences(const engine::ReferenceMap& map) override;

protected:
    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

private:
    bool videoErrorNoticeDue();
    void showVideoErrorNotice();
    void wirePanels();
    // Takes a reference, so the caller has to resolve its Ref and deal with an empty one first.
    void openPanel(UI::InterfaceCanvasElement& panel);
    void openSettingsPanel();
    void switchResolution(Common::Resolution resolution);
    Common::Resolution actualResolution();
    void clearVideoFailureMemory();
    engine::Routine WaitForNavigatorThenOpenIntro();
    // The Ref is taken by value so that the coroutine frame keeps its own handle while suspended.
    engine::Routine ReenablePointerAfterClose(engine::Ref<UI::InterfaceCanvasElement> closed);
    engine::Routine ReenablePointerAfterNotice();

    engine::EventToken settingsChangedToken_ = 0;
};

}  // namespace VimoUtils::Interface
