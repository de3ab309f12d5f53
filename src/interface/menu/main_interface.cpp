/*
 * Runs the main menu: awake() subscribes to setting changes, start() chooses between the
 * video-failure notice, the introduction and wiring the panels, and from then on pointer and panel
 * events drive the rest. activeCanvas is the shared state: openPanel() hides what it names before
 * showing another panel, and the routines that run after a close look at it before they give
 * pointer capture back. Callbacks handed to the notice and to the kiosk gate hold a Ref to the
 * menu and test it before use. Memory of video failures is spread over the preferences store,
 * MenuServices and the static ShowedVideoError.
 */
#include "src/interface/menu/main_interface.h"

#include <charconv>
#include <string>
#include <string_view>

#include "engine/core/game_object.h"
#include "engine/core/process_reset.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/platform/platform_services.h"
#include "engine/render/screen.h"
#include "src/common/exceptions.h"
#include "src/common/string_utils.h"
#include "src/data/i_settings.h"
#include "src/data/settings_factory.h"
#include "src/interface/capitol/cap_button.h"
#include "src/interface/kiosk/kiosk_mode.h"
#include "src/interface/language/language_provider.h"
#include "src/interface/log/interface_log.h"
#include "src/interface/menu/cuprins_canvas.h"
#include "src/interface/menu/menu_pointer.h"
#include "src/interface/menu/menu_services.h"
#include "src/interface/menu/stars_canvas.h"
#include "src/interface/messagebox/fallback_message_box.h"
#include "src/interface/navigation/navigation_event_system.h"
#include "src/interface/navigation/navigator.h"
#include "src/interface/playlist/action_list.h"
#include "src/interface/scene_names.h"
#include "src/interface/settings/version_display_utility.h"
#include "src/interface/startup/product_config.h"
#include "src/sound/sound_layer.h"
#include "src/sound/sound_manager.h"
#include "src/video/download/video_downloader.h"
#include "src/video/movie_config.h"

namespace VimoUtils::Interface {

using Events::NavigationEventSystem;
using Events::NavigationTargetType;
using Navigation::Navigator;
using Sound::SoundManager;
using UI::MessageBox;
using Video::MovieConfig;
using Video::MovieType;
using ::VimoUtils::Data::SettingsFactory;
using ::VimoUtils::Data::SettingsType;
using VimoUtils::Events::MouseEventType;
using ::VimoUtils::Visual::UI::FallbackMessageBox;

namespace {

// Language keys of the video-failure notice.
constexpr const char* ANDROID_VIDEO_ERROR_TEXT = "ANDROID_VIDEO_ERROR_TEXT";
constexpr const char* ANDROID_VIDEO_ERROR_ACKNOWLEDGE = "ANDROID_VIDEO_ERROR_ACKNOWLEDGE";
constexpr const char* DONT_ASK_AGAIN = "DONT_ASK_AGAIN";

std::string text(std::string_view key) { return LanguageProvider::currentLanguage().getText(std::string(key)); }

// Fixed Romanian text, unlike the notices that go through a language key; it asks whether to keep
// the resolution, and %T% stands where the number of seconds belongs.
constexpr const char* kResolutionQuestion =
    "Dorești să păstrezi această rezoluție?\r\nÎn %T% secunde vei reveni la rezoluția anterioară.";

// Returns null while the platform services are not configured, so each caller has to test the
// result; the menu then goes on without stored values.
engine::platform::PreferencesStore* preferencesOf(engine::World& world) {
    auto& platform = engine::platform::PlatformServices::of(world);
    if (!platform.configured()) {
        navWarning("The preferences store is not available: the platform services are not configured.");
        return nullptr;
    }
    return &platform.preferences();
}

// An unreadable value counts as "never blocked": the notice is better shown once too often than lost.
std::int64_t blockedSince(const std::string& text) {
    std::int64_t value = -1;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a number: "1700000000" is accepted, while "12x" stops at the x and
    // gives -1, as does a value too large for 64 bits.
    if (ec != std::errc{} || end != text.data() + text.size()) return -1;
    return value;
}

// A missing layer is only logged, so a volume change never fails on it. The log shows the volume
// read back from the layer, not the one asked for.
void setLayerVolume(const char* layerName, float volume) {
    if (auto layer = SoundManager::getInstance()->getLayerByName(layerName)) {
        layer->setVolume(volume);
        navLog(std::string("Sound layer ") + layerName + " volume " + std::to_string(layer->Volume()) + ".");
    } else
        navWarning(std::string("No sound layer named ") + layerName + ".");
}

}  // namespace

// Covers every Ref field of the class, activeCanvas included; a new Ref field has to be added here
// as well, or it keeps pointing at the object it named before the remap.
void MainInterface::remapReferences(const engine::ReferenceMap& map) {
    map.remap(cuprinsButton);
    map.remap(settingsButton);
    map.remap(settingsCanvas);
    map.remap(messageBox);
    map.remap(cuprinsCanvas);
    map.remap(starsButton);
    map.remap(starsCanvas);
    map.remap(profileButton);
    map.remap(profileCanvas);
    map.remap(versionIndicator);
    map.remap(activeCanvas);
}

void MainInterface::awake() {
    CapButton::isIntroOffline = introIsOffline;
    settings = SettingsFactory::Settings();
    Kiosk::KioskMode::of(world()).restoreStoredChoice();
    InterfacePlayList::ActionList::currentChapterIndex = -1;
    if (ProductConfig* config = ProductConfig::getInstance(); config && config->showVersionText)
        UI::VersionDisplayUtility::ShowAppVersion(world());
    // The token is kept because onDestroy() needs it to take this handler off the same settings
    // object.
    if (settings)
        settingsChangedToken_ =
            settings->SettingsChanged.add(lifeGuard(), [this](SettingsType t) { settingsChange(t); });
    else
        navWarning("The main menu found no settings.");
}

void MainInterface::onDestroy() {
    // The settings may have been replaced meanwhile; only the ones subscribed to are touched.
    if (!settings || settings != SettingsFactory::Settings()) return;
    try {
        settings->SettingsChanged.remove(settingsChangedToken_);
    } catch (...) {}
}

// The order matters: the repeated-failure flag is read once at the top and decides both whether
// the notice is considered and whether the introduction may play. The panels are wired last, and
// only when no introduction was started.
void MainInterface::start() {
    const bool repeatedFail = MenuServices::get().videoPlayerRepeatedFail();
    if (repeatedFail) {
        if (videoErrorNoticeDue()) {
            // Set before the box is built, so a menu started again in the same run does not show
            // the notice twice.
            ShowedVideoError = true;
            showVideoErrorNotice();
        }
    } else if (auto* preferences = preferencesOf(world());
               preferences && !MenuServices::get().keepsVideoFailureMemory()) {
        // No repeated failure is reported, so the count of logo retries starts from zero again,
        // unless the services ask for the stored count to be left alone.
        preferences->setInt(LOGO_RETRY_COUNT, 0);
        preferences->save();
    }

    Navigator::getInstance();

    if (engine::GameObject* indicator = versionIndicator.get()) {
        navWarning("Version indicator is deprecated, please remove it from the scene.");
        indicator->setActive(false);
    }

    // Settings are required because their played flag is what keeps the introduction from opening
    // at each start. After a repeated video failure the introduction is skipped and the panels are
    // wired at once.
    if (settings && !settings->playedIntro() && hasIntro && !repeatedFail) {
        openIntro();
        return;
    }
    wirePanels();
}

// Due when the notice has not been shown in this run and was either never blocked or blocked more
// than VIDEO_ERROR_TIMEOUT seconds ago. With a block stored at 1000, the sum is 260200: at that
// very second the notice is still held back, and from 260201 on it is due. Without a preferences
// store it counts as never blocked.
bool MainInterface::videoErrorNoticeDue() {
    if (ShowedVideoError) return false;
    auto* preferences = preferencesOf(world());
    const std::int64_t blocked =
        preferences ? blockedSince(preferences->getString(BLOCK_ANDROID_VIDEO_ERROR, "-1")) : -1;
    return blocked == -1 || blocked + VIDEO_ERROR_TIMEOUT < MenuServices::get().unixTimeNow();
}

void MainInterface::showVideoErrorNotice() {
    engine::Ref<MainInterface> self(this);
    FallbackMessageBox::Create(world()).Show(
        text(ANDROID_VIDEO_ERROR_TEXT),
        FallbackMessageBox::ButtonOption(text(ANDROID_VIDEO_ERROR_ACKNOWLEDGE),
                                         [self](bool ticked) {
                                             if (MainInterface* menu = self.get())
                                                 menu->VideoErrorMessageResponseReceived(nullptr, ticked);
                                         }),
        text(DONT_ASK_AGAIN));
    // Keeps the menu behind the notice from reacting to the pointer; ReenablePointerAfterNotice()
    // switches capture on again once the notice has been answered.
    MenuPointer::get().setCaptureEvents(false);
}

// Each button and panel is optional, so a scene may leave some out. The settings button is wired
// only together with its panel, which also makes its long press depend on the panel being there.
// All panels report their closing to the same handler, uiElementClosed().
void MainInterface::wirePanels() {
    auto& pointer = MenuPointer::get();
    auto closed = [this](UI::InterfaceCanvasElement* element) { uiElementClosed(element); };
    if (settingsButton && settingsCanvas) {
        listen(pointer.handlersOf(*settingsButton),
               [this](engine::GameObject* target, MouseEventType type) { settingsButtonClick(target, type); });
        listen(settingsCanvas->ElementClosed, closed);
    }
    if (cuprinsCanvas) listen(cuprinsCanvas->ElementClosed, closed);
    if (cuprinsButton)
        listen(pointer.handlersOf(*cuprinsButton),
               [this](engine::GameObject* target, MouseEventType type) { cuprinsClicked(target, type); });
    if (starsCanvas) listen(starsCanvas->ElementClosed, closed);
    if (starsButton)
        listen(pointer.handlersOf(*starsButton), [this](engine::GameObject*, MouseEventType type) {
            if (type == MouseEventType::CLICK && starsCanvas) openPanel(*starsCanvas);
        });
    if (profileCanvas) listen(profileCanvas->ElementClosed, closed);
    if (profileButton)
        listen(pointer.handlersOf(*profileButton), [this](engine::GameObject*, MouseEventType type) {
            if (type == MouseEventType::CLICK && profileCanvas) openPanel(*profileCanvas);
        });
}

// Does not start a movie while the navigator is loading; it hands over to a routine that calls it
// again later. Until then the played flag stays unset.
void MainInterface::openIntro() {
    if (Navigator::getInstance().isLoading()) {
        startRoutine(WaitForNavigatorThenOpenIntro());
        return;
    }
    // This build takes the phone's road, where a packaged introduction plays from the packaged assets.
    MovieConfig::Create("intro.mp4", SceneNames::MAIN_MENU, SceneNames::MAIN_MENU, true, true, false, false, false,
                        introIsOffline ? MovieType::PACKAGED_ASSETS : MovieType::NORMAL, false);
    // Marked before the navigation starts, so the next start of the menu goes on to wirePanels()
    // instead of opening the introduction again.
    if (settings) settings->setPlayedIntro(true);
    NavigationEventSystem::getInstance()->dispatchNavivigationStartEvent(
        Events::makeNavigationRequest(NavigationTargetType::MOVIE, "intro"));
}

engine::Routine MainInterface::WaitForNavigatorThenOpenIntro() {
    // Waits at least one frame before looking again. openIntro() then repeats the loading test
    // itself, so a load that begins in between only leads to another wait.
    do {
        co_await engine::EndOfFrame{};
    } while (Navigator::getInstance().isLoading());
    openIntro();
}

// Volume changes go straight to the matching sound layer. A change of the video engine matters
// only after repeated failures; the types not listed are ignored.
void MainInterface::settingsChange(SettingsType type) {
    if (!settings) return;
    switch (type) {
        case SettingsType::BACKGROUND_VOLUME:
            setLayerVolume(SoundManager::BACKGROUND, settings->backgroundVolume());
            break;
        case SettingsType::SFX_VOLUME: setLayerVolume(SoundManager::SFX, settings->sfxVolume()); break;
        case SettingsType::VOICE_VOLUME: setLayerVolume(SoundManager::VOICE, settings->voiceVolume()); break;
        case SettingsType::ANDROID_VIDEO_API: {
            auto& services = MenuServices::get();
            if (!services.videoPlayerRepeatedFail()) break;
            // A test playback with the newly chosen video engine.
            services.clearVideoPlayerRepeatedFail();
            services.allowRetryAfterRepeatedFail();
            MovieConfig::Create("logo.mp4", SceneNames::MAIN_MENU, SceneNames::MAIN_MENU, false, false, false, false,
                                false, MovieType::FORCED_TEMP_FILE, true);
            Navigator::getInstance().LoadLevel(SceneNames::VIDEO_PLAYER);
            break;
        }
        default: break;
    }
}

// The previous panel is hidden directly, not through closeMe(), so this step does not itself ask
// for a close report. activeCanvas already names the new panel when Activate() runs, and a late
// report from an older panel then finds a different one open and leaves the pointer alone.
void MainInterface::openPanel(UI::InterfaceCanvasElement& panel) {
    if (UI::InterfaceCanvasElement* open = activeCanvas.get()) open->gameObject().setActive(false);
    activeCanvas.reset(&panel);
    panel.Activate();
}

void MainInterface::cuprinsClicked(engine::GameObject*, MouseEventType type) {
    if (type != MouseEventType::CLICK) return;
    if (UI::CuprinsCanvas* panel = cuprinsCanvas.get()) openPanel(*panel);
}

void MainInterface::settingsButtonClick(engine::GameObject*, MouseEventType type) {
    switch (type) {
        case MouseEventType::UP:
        case MouseEventType::EXIT:
            // pressingTime goes back to 0 wherever resetting is cleared, here and in update(),
            // which is why PRESSED can start a new press without touching the timer.
            pressingTime = 0;
            resetting = false;
            break;
        case MouseEventType::PRESSED: resetting = true; break;
        case MouseEventType::CLICK: {
            // The gate may call back later, so the menu is held by a Ref and looked up again at
            // that moment.
            engine::Ref<MainInterface> self(this);
            Kiosk::KioskMode::of(world()).guard([self] {
                if (MainInterface* menu = self.get()) menu->openSettingsPanel();
            });
            break;
        }
        default: break;
    }
}

void MainInterface::update() {
    if (!resetting) return;
    // Polls the button as well as relying on the UP handler, so a release seen only by the input
    // ends the press too.
    if (engine::Input::of(world()).getMouseButtonUp(0)) {
        pressingTime = 0;
        resetting = false;
        return;
    }
    pressingTime += static_cast<float>(world().time().deltaTime);
    // The press counts once the summed frame times reach RESETTING_TIMEOUT: at 0.02 seconds a
    // frame, that is after about 250 frames. Clearing resetting first makes one long press fire
    // once.
    if (pressingTime >= RESETTING_TIMEOUT) {
        pressingTime = 0;
        resetting = false;
        auto& kiosk = Kiosk::KioskMode::of(world());
        if (!kiosk.enabled()) {
            clearVideoFailureMemory();
            return;
        }
        // The gate covers the button before the release, so the right answer does what the release would too.
        engine::Ref<MainInterface> self(this);
        kiosk.guard([self] {
            if (MainInterface* menu = self.get()) {
                menu->clearVideoFailureMemory();
                menu->openSettingsPanel();
            }
        });
    }
}

void MainInterface::openSettingsPanel() {
    if (UI::SettingsCanvas* panel = settingsCanvas.get()) openPanel(*panel);
}

// Removing the block key makes videoErrorNoticeDue() read the default "-1", that is, never
// blocked. ShowedVideoError is left as it is, so a notice already shown does not return in this
// run.
void MainInterface::clearVideoFailureMemory() {
    auto* preferences = preferencesOf(world());
    if (!preferences) return;
    for (const char* key : {LOGO_RETRY_COUNT, BLOCK_ANDROID_VIDEO_ERROR})
        if (preferences->hasKey(key)) preferences->deleteKey(key);
    // Saved at once, so the reset holds even if the application is killed next.
    preferences->save();
    navLog("Video failure memory cleared.");
}

void MainInterface::uiElementClosed(UI::InterfaceCanvasElement* element) {
    startRoutine(ReenablePointerAfterClose(engine::Ref<UI::InterfaceCanvasElement>(element)));
}

engine::Routine MainInterface::ReenablePointerAfterClose(engine::Ref<UI::InterfaceCanvasElement> closed) {
    co_await engine::EndOfFrame{};
    co_await engine::EndOfFrame{};
    // Another panel or the message box opened meanwhile: it keeps the pointer off and stays the open one.
    if (activeCanvas && activeCanvas != closed) co_return;
    MenuPointer::get().setCaptureEvents(true);
    activeCanvas.reset();
    auto& services = MenuServices::get();
    if (!services.offlineVideoCheckNotRun() || !settings || !settings->OfflineVideoStorage()) co_return;
    if (MessageBox* box = messageBox.get()) {
        box->Activate(MessageBox::MessageBoxType::OK, text(Android::VIDEO_CEHCK_NOT_RUN), 0);
        // The box takes the place of the open panel, so the next openPanel() hides it first.
        activeCanvas.reset(box);
    } else {
        navWarning("The offline video check has not run, and there is no message box to say so.");
    }
}

// Ticking the check box stores the current time, from which the blocking period is counted;
// leaving it unticked keeps any older stamp. The pointer is given back even when there is no
// preferences store.
void MainInterface::VideoErrorMessageResponseReceived(engine::GameObject*, bool toggle) {
    if (auto* preferences = preferencesOf(world())) {
        if (toggle)
            preferences->setString(BLOCK_ANDROID_VIDEO_ERROR, std::to_string(MenuServices::get().unixTimeNow()));
        // The answer is the way back to videos: the next start tries the logo again instead of
        // skipping every video for good.
        preferences->setInt(LOGO_RETRY_COUNT, 0);
        preferences->save();
    }
    startRoutine(ReenablePointerAfterNotice());
}

engine::Routine MainInterface::ReenablePointerAfterNotice() {
    co_await engine::EndOfFrame{};
    co_await engine::EndOfFrame{};
    // A panel opened during the two frames keeps capture off; its own closing will switch it on.
    if (!activeCanvas) MenuPointer::get().setCaptureEvents(true);
}

Common::Resolution MainInterface::actualResolution() {
    const engine::Resolution current = engine::Screen::of(world()).currentResolution();
    return {current.width, current.height};
}

// Takes the full-screen choice from the settings, or from the screen when there are none. The
// camera is adapted after the change because its aspect depends on the new size.
void MainInterface::switchResolution(Common::Resolution resolution) {
    auto& screen = engine::Screen::of(world());
    const bool fullScreen = settings ? settings->isFullScreen() : screen.fullScreen();
    navLog("Switching the screen to " + std::to_string(resolution.width) + "x" + std::to_string(resolution.height) +
           (fullScreen ? ", full screen." : ", windowed."));
    screen.setResolution(resolution.width, resolution.height, fullScreen);
    MenuServices::get().adaptCameraAspect();
}

// Nothing is changed until the text has been parsed and a message box is known to exist.
void MainInterface::resolutionChangeRequested(const std::string& newRes) {
    Common::Resolution requested;
    try {
        requested = Common::StringUtils::stringToResolution(newRes);
    } catch (const FormatException&) {
        navWarning("Ignoring the resolution " + newRes + ": it is not width x height.");
        return;
    }
    // Without the dialog nobody could take back a resolution that leaves the screen unusable.
    MessageBox* box = messageBox.get();
    if (!box) {
        navWarning("Cannot change the resolution: there is no message box to confirm it.");
        return;
    }
    if (UI::SettingsCanvas* panel = settingsCanvas.get()) panel->closeMe();
    // Must be read before the switch: going from 1920x1080 to 1024x768, it keeps 1920x1080 for a
    // No. Read afterwards, it would hold the new size and there would be nothing to go back to.
    oldResolution = actualResolution();
    switchResolution(requested);
    box->Activate(MessageBox::MessageBoxType::YES_NO_TIMEOUT, kResolutionQuestion, RESOLUTION_CONFIRM_SECONDS);
    activeCanvas.reset(box);
    listen(box->MessageBoxButtonPressed, [this](MessageBox::MessageBoxButton pressed) { resolutionAnswer(pressed); });
}

void MainInterface::resolutionAnswer(MessageBox::MessageBoxButton pressed) {
    activeCanvas.reset();
    if (pressed == MessageBox::MessageBoxButton::YES) {
        // Stores what the screen now reports rather than the text that was requested, and only
        // after a Yes, so an unconfirmed resolution never reaches the settings from here.
        if (settings) settings->setResolution(actualResolution());
    } else if (pressed == MessageBox::MessageBoxButton::NO) {
        switchResolution(oldResolution);
    }
}

namespace {
// The flag is static and outlives the component, so it needs its own reset.
const engine::ProcessReset resetForNextRun([] { MainInterface::ShowedVideoError = false; });
}  // namespace

}  // namespace VimoUtils::Interface
