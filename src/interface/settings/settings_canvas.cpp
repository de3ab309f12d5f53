/*
 * Fills the settings panel from the stored settings when it opens and writes the choices back when
 * they are applied. SetUpOnce prepares the choosers and button handlers, Activate loads the
 * current values and shows the panel, ApplySettings stores them and schedules the closing, and
 * closeMe hides the panel and announces it. The Settings pointer is fetched at the first Activate
 * and kept for later openings. Controls may be absent from a scene, so each is checked before use.
 */
#include "src/interface/settings/settings_canvas.h"

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/quality_settings.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "src/data/i_settings.h"
#include "src/data/settings_factory.h"
#include "src/interface/log/interface_log.h"
#include "src/interface/menu/menu_pointer.h"

namespace VimoUtils::Interface::UI {

using Video::AndroidVideoAPI;
using Video::MobileVideoPlaybackMode;

namespace {

void show(engine::Component* component, bool visible) {
    if (component) component->gameObject().setActive(visible);
}

bool shown(const engine::Component* component) { return component && component->gameObject().activeSelf(); }

// A stored value the chooser does not offer (an older or damaged file) shows the first option rather than
// failing halfway through opening, with pointer events already off.
void selectStored(TextOptionsUI& chooser, int stored, const char* what) {
    // With the two load modes as options, a stored 2 is out of range and becomes 0.
    if (stored < 0 || stored >= static_cast<int>(chooser.Options.size())) {
        navWarning(std::string("The stored ") + what + " " + std::to_string(stored) +
                   " is not among the options; showing the first one.");
        stored = 0;
    }
    chooser.setCurrentOptionIndex(stored);
}

void setSlider(engine::ui::Slider* slider, float value) {
    if (slider) slider->setValue(value);
}

// The fallback is the value already stored, so a missing slider leaves its volume as it was.
float sliderValue(const engine::ui::Slider* slider, float fallback) { return slider ? slider->value() : fallback; }

}  // namespace

void SettingsCanvas::remapReferences(const engine::ReferenceMap& map) {
    InterfaceCanvasElement::remapReferences(map);
    map.remap(QualityTextOption);
    map.remap(VideoOptionsHolder);
    map.remap(MobileVideoLoadModeSelector);
    map.remap(AndroidVideoAPISelector);
    map.remap(WindowsVideoAPISelector);
    map.remap(CloseButton);
    map.remap(ApplyButton);
    map.remap(ResetProgressButton);
    map.remap(MusicVolumeSlider);
    map.remap(SFXVolumeSlider);
    map.remap(VoiceVolumeSlider);
}

void SettingsCanvas::awake() { SetUpOnce(); }

void SettingsCanvas::SetUpOnce() {
    // Both awake and Activate come here, whichever is first. The guard keeps a second pass from
    // attaching the button handlers twice, which would apply and close twice per click.
    if (AwakeRunGuard) return;
    AwakeRunGuard = true;
    InterfaceCanvasElement::awake();

    if (TextOptionsUI* quality = QualityTextOption.get())
        quality->SetOptions(engine::QualitySettings::of(world()).names());

    if (engine::ui::Button* reset = ResetProgressButton.get()) {
        // The product has no progress to reset; the button stays hidden.
        listen(reset->onClick, [] {});
        reset->gameObject().setActive(false);
    }

    // All three choosers are hidden first, then the load mode and Android ones are shown again.
    // The Windows one is not, so desktopSelectorShown skips it unless something else activates it.
    show(MobileVideoLoadModeSelector.get(), false);
    show(AndroidVideoAPISelector.get(), false);
    show(WindowsVideoAPISelector.get(), false);
    if (TextOptionsUI* loadMode = MobileVideoLoadModeSelector.get()) {
        loadMode->gameObject().setActive(true);
        // The position in this list is the number stored as MobileVideoLoadMode, so reordering the
        // options would change the meaning of settings already saved.
        loadMode->SetOptions({MapPlayBackModeToString(MobileVideoPlaybackMode::FROM_PACKAGED_ASSETS),
                              MapPlayBackModeToString(MobileVideoPlaybackMode::FROM_FILE_SYSTEM)});
    }
    if (TextOptionsUI* android = AndroidVideoAPISelector.get()) {
        android->gameObject().setActive(true);
        // Activate uses the stored number as a position in this list, while ApplySettings stores
        // the AndroidVideoAPI value. The order here therefore has to match the values of that
        // enum.
        android->SetOptions({EXO_PLAYER_OPTION, MEDIA_PLAYER_OPTION});
    }

    if (engine::ui::Button* apply = ApplyButton.get()) listen(apply->onClick, [this] { ApplySettings(); });
    // Closing this way stores nothing; the next Activate loads the shown controls afresh, so
    // choices not applied are lost.
    if (engine::ui::Button* close = CloseButton.get()) listen(close->onClick, [this] { closeMe(); });

    if (engine::ui::Slider* music = MusicVolumeSlider.get()) {
        // Hides the slider together with its parent, or alone when it has none. It still carries
        // the background volume from Activate to ApplySettings.
        engine::Transform* holder = music->gameObject().transform().parent();
        (holder ? holder->gameObject() : music->gameObject()).setActive(false);
    }
}

void SettingsCanvas::Activate() {
    if (!InitDone) {
        // The panel may be opened before its awake has run, and the choosers need their options
        // before a value can be selected below.
        SetUpOnce();
        Settings = ::VimoUtils::Data::SettingsFactory::Settings();
        InitDone = true;
    }
    MenuPointer::get().setCaptureEvents(false);

    if (TextOptionsUI* quality = QualityTextOption.get()) {
        // Taken from the engine's level in force, not from Settings. A level past the end of the
        // options leaves the chooser as it is.
        const int level = engine::QualitySettings::of(world()).level();
        if (level < static_cast<int>(quality->Options.size())) quality->SetOptionWithoutEvent(level);
    }

    if (Settings) {
        if (TextOptionsUI* loadMode = MobileVideoLoadModeSelector.get(); shown(loadMode))
            selectStored(*loadMode, Settings->MobileVideoLoadMode(), "video load mode");
        if (TextOptionsUI* android = AndroidVideoAPISelector.get(); shown(android))
            selectStored(*android, Settings->AndroidVideoAPI(), "Android video engine");
        if (TextOptionsUI* desktop = WindowsVideoAPISelector.get(); desktopSelectorShown())
            desktop->SetOptionWithoutEvent(MapWindowsVideoAPIEnumToOption(Settings->WindowsVideoAPI()));

        if (engine::ui::Slider* music = MusicVolumeSlider.get()) {
            // Listeners are removed first, so that loading the value does not reach them as if
            // someone had moved the slider.
            music->onValueChanged.clear();
            // Apply writes it back as the background volume, so it has to start from the stored one.
            music->setValue(Settings->backgroundVolume());
        }
        setSlider(SFXVolumeSlider.get(), Settings->sfxVolume());
        setSlider(VoiceVolumeSlider.get(), Settings->voiceVolume());
    } else {
        navWarning("The settings panel found no settings to show.");
    }

    // Comes last, so the controls already hold their values when the panel appears.
    gameObject().setActive(true);
}

void SettingsCanvas::ApplySettings() {
    if (Settings) {
        if (TextOptionsUI* quality = QualityTextOption.get()) {
            const int chosen = quality->CurrentOptionIndex();
            // Compared with the stored level, so an unchanged choice neither writes the setting
            // nor makes the engine switch quality.
            if (chosen != Settings->QualityLevel()) {
                Settings->setQualityLevel(chosen);
                engine::QualitySettings::of(world()).setLevel(chosen);
            }
        }
        if (TextOptionsUI* loadMode = MobileVideoLoadModeSelector.get())
            Settings->setMobileVideoLoadMode(loadMode->CurrentOptionIndex());

        Settings->setSfxVolume(sliderValue(SFXVolumeSlider.get(), Settings->sfxVolume()));
        Settings->setBackgroundVolume(sliderValue(MusicVolumeSlider.get(), Settings->backgroundVolume()));
        Settings->setVoiceVolume(sliderValue(VoiceVolumeSlider.get(), Settings->voiceVolume()));

        // EXO_PLAYER is stored unless the chooser shows the other option; that includes a missing
        // chooser and one whose text cannot be read.
        AndroidVideoAPI api = AndroidVideoAPI::EXO_PLAYER;
        try {
            // Reading the option text may throw; caught here so that the settings after it are
            // still stored and the panel still closes.
            if (TextOptionsUI* android = AndroidVideoAPISelector.get();
                android && android->TextOption() == MEDIA_PLAYER_OPTION)
                api = AndroidVideoAPI::MEDIA_PLAYER;
        } catch (const std::exception& e) {
            navWarning(std::string("Cannot read the Android video engine choice: ") + e.what());
        }
        Settings->setAndroidVideoAPI(static_cast<int>(api));

        if (TextOptionsUI* desktop = WindowsVideoAPISelector.get(); desktopSelectorShown())
            Settings->setWindowsVideoAPI(MapWindowsVideoAPIOptionToEnum(desktop->TextOption()));
    } else {
        navWarning("The settings panel has no settings to store into.");
    }
    // Outside the branch above, so the panel also closes when there were no settings to store
    // into.
    invoke([this] { closeMe(); }, CLOSE_DELAY);
}

void SettingsCanvas::closeMe() {
    // Hidden before the announcement, so whoever reacts to it finds the panel already inactive.
    gameObject().setActive(false);
    dispatchClosed();
}

bool SettingsCanvas::desktopSelectorShown() const {
    const engine::GameObject* holder = VideoOptionsHolder.get();
    // The holder counts too, because the chooser can be active itself inside an inactive holder.
    // Activate and ApplySettings share this test, so a chooser that is not shown is neither loaded
    // nor stored.
    return shown(WindowsVideoAPISelector.get()) && holder && holder->activeSelf();
}

}  // namespace VimoUtils::Interface::UI
