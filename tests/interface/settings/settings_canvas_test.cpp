// The settings panel: set up once, opened with the stored values and pointer events off, nothing
// stored until Apply, quality written only when it changed, the video engine mapped from the chooser's
// text, closing 0.1 s after Apply, and stored values the choosers do not offer.
#include "src/interface/settings/settings_canvas.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/render/quality_settings.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_builder.h"
#include "src/common/exceptions.h"
#include "src/data/settings_services.h"
#include "src/interface/settings/text_options_ui.h"
#include "tests/interface/menu/menu_fixture.h"

namespace {

using VimoUtils::ArgumentException;
using VimoUtils::Data::SettingsType;
using VimoUtils::Data::WindowsVideoAPI;
using VimoUtils::Interface::UI::SettingsCanvas;
using VimoUtils::Interface::UI::TextOptionsUI;
using VimoUtils::Interface::Video::AndroidVideoAPI;
using VimoUtils::Interface::Video::MobileVideoPlaybackMode;
namespace build = engine::ui::build;

// Builds a complete panel by hand and records what it reports: pointer switches, stored settings
// by type, and closings. Tests drive it through `open`, `apply` and the buttons' own events.
class SettingsCanvasTest : public menutest::MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        auto& quality = engine::QualitySettings::of(*world);
        quality.setNames({"slabă", "medie", "bună"});
        // The platform and the stored settings both start at level 1, so a test that leaves the
        // quality chooser alone gives Apply nothing to change there.
        quality.setLevel(1);
        VimoUtils::Data::settingsServices().qualityLevelNames = [&quality] { return quality.names(); };
        settings().setQualityLevel(1);  // the stored level is the platform's
        // Each switch of the pointer events is kept in order, so a test can check both the values
        // and how many calls were made.
        menutest::MenuPointer::get().setCaptureEvents = [this](bool on) { pointer.push_back(on); };
        // Added after the stored level was written above, so that write is not counted. Writes a
        // test makes itself before opening are counted unless it clears the map.
        settings().SettingsChanged.add([this](SettingsType type) { ++changes[type]; });

        root = &build::overlayCanvas(*world, "SettingsCanvas", {1280, 720}, 0.5f);
        // The object has to be inactive before the component is added: the panel's set-up needs
        // the choosers, buttons and sliders that are only assigned below.
        root->gameObject().setActive(false);  // set up at the first opening, as in a scene
        panel = &root->gameObject().addComponent<SettingsCanvas>();
        panel->QualityTextOption.reset(&chooser("Quality"));
        panel->MobileVideoLoadModeSelector.reset(&chooser("LoadMode"));
        panel->AndroidVideoAPISelector.reset(&chooser("Android"));
        // Of the choosers only the Windows one is placed under this holder, so a test can hide the
        // holder while the chooser's own active flag stays on.
        auto& holder = build::element(*root, "VideoOptionsHolder");
        panel->VideoOptionsHolder.reset(&holder.gameObject());
        panel->WindowsVideoAPISelector.reset(&chooser("Windows", &holder));
        panel->ApplyButton.reset(&build::button(*root, "Apply", "Aplică"));
        panel->CloseButton.reset(&build::button(*root, "Close", "Închide"));
        panel->ResetProgressButton.reset(&build::button(*root, "Reset", "Reset"));
        // The music slider gets a parent of its own, unlike the other two, because the panel hides
        // that whole row and would otherwise take the root with it.
        auto& musicRow = build::element(*root, "MusicRow");
        panel->MusicVolumeSlider.reset(&build::slider(musicRow, "Music"));
        panel->SFXVolumeSlider.reset(&build::slider(*root, "SFX"));
        panel->VoiceVolumeSlider.reset(&build::slider(*root, "Voice"));
        panel->ElementClosed.add([this](VimoUtils::Interface::UI::InterfaceCanvasElement*) { ++closed; });
    }

    // Makes one row with two arrows and a text, under the root unless another parent is given. The
    // option list stays empty here; the panel fills it during its set-up, or the test does. The
    // world owns the row, and the caller only gets a reference.
    TextOptionsUI& chooser(const std::string& name, engine::ui::RectTransform* parent = nullptr) {
        auto& row = build::element(parent ? *parent : *root, name);
        auto& options = row.gameObject().addComponent<TextOptionsUI>();
        options.LeftButton.reset(&build::button(row, "Left", "<"));
        options.RightButton.reset(&build::button(row, "Right", ">"));
        options.TextElement.reset(&build::text(row, "Option", "", 20));
        return options;
    }
    // One frame follows the activation so that work the panel or its choosers leave to the first
    // frame is done before a test looks at them.
    void open() {
        panel->Activate();
        runner->step();
    }
    // Presses Apply and runs 0.3 s, well past the 0.1 s closing delay, so the panel is closed on
    // return and can be opened again.
    void apply() {
        panel->ApplyButton->onClick.raise();
        runner->runFor(0.3);
    }
    bool shown() const { return panel->gameObject().activeSelf(); }

    engine::ui::RectTransform* root = nullptr;
    SettingsCanvas* panel = nullptr;
    std::vector<bool> pointer;
    std::map<SettingsType, int> changes;
    int closed = 0;
};

// Opens twice before looking: set-up that ran again could leave doubled options or doubled button
// handlers.
TEST_F(SettingsCanvasTest, TheFirstOpeningSetsThePanelUpOnce) {
    open();
    panel->CloseButton->onClick.raise();
    open();
    EXPECT_EQ(panel->QualityTextOption->Options, (std::vector<std::string>{"slabă", "medie", "bună"}));
    EXPECT_EQ(panel->MobileVideoLoadModeSelector->Options, (std::vector<std::string>{"din memorie", "din fișier"}));
    EXPECT_EQ(panel->AndroidVideoAPISelector->Options, (std::vector<std::string>{"ExoPlayer", "MediaPlayer"}));
    EXPECT_TRUE(panel->MobileVideoLoadModeSelector->gameObject().activeSelf());
    EXPECT_TRUE(panel->AndroidVideoAPISelector->gameObject().activeSelf());
    EXPECT_FALSE(panel->WindowsVideoAPISelector->gameObject().activeSelf());
    EXPECT_FALSE(panel->ResetProgressButton->gameObject().activeSelf());
    EXPECT_FALSE(world->find("MusicRow")) << "the music slider's row is hidden";

    // Wired once: one Apply stores each setting once.
    apply();
    // No slider was moved, so this also shows that Apply writes a volume that has not changed. A
    // second Apply handler would have made the count 2.
    EXPECT_EQ(changes[SettingsType::SFX_VOLUME], 1);
    // One closing came from the Close button and one from Apply. Doubled handlers would raise this
    // number too.
    EXPECT_EQ(closed, 2);
}

TEST_F(SettingsCanvasTest, OpeningShowsTheStoredValuesWithPointerEventsOff) {
    settings().setSfxVolume(0.3f);
    settings().setVoiceVolume(0.4f);
    settings().setBackgroundVolume(0.2f);
    settings().setMobileVideoLoadMode(1);
    settings().setAndroidVideoAPI(1);
    // Only the platform is moved to level 2; the stored level is still 1 from the set-up. The
    // chooser is expected to show "bună", option 2, so the quality shown is the platform's and not
    // the stored one.
    engine::QualitySettings::of(*world).setLevel(2);
    int qualityEvents = 0;
    // The listener is added before opening to catch an announcement made while values are loaded.
    // Loading must stay silent, since an announcement means that the option was chosen.
    panel->QualityTextOption->OnOptionChanged.add([&](int, const std::string&) { ++qualityEvents; });

    open();
    // Comparing the whole list requires exactly one call, with false; an extra switch on or off
    // during opening would fail.
    EXPECT_EQ(pointer, std::vector<bool>{false});
    EXPECT_TRUE(shown());
    EXPECT_EQ(panel->QualityTextOption->TextOption(), "bună");
    EXPECT_EQ(qualityEvents, 0);
    EXPECT_EQ(panel->MobileVideoLoadModeSelector->TextOption(), "din fișier");
    EXPECT_EQ(panel->AndroidVideoAPISelector->TextOption(), "MediaPlayer");
    EXPECT_FLOAT_EQ(panel->SFXVolumeSlider->value(), 0.3f);
    EXPECT_FLOAT_EQ(panel->VoiceVolumeSlider->value(), 0.4f);
    EXPECT_FLOAT_EQ(panel->MusicVolumeSlider->value(), 0.2f);
}

TEST_F(SettingsCanvasTest, ClosingWithoutApplyStoresNothingAndTheNextOpeningShowsTheStoredValues) {
    settings().setSfxVolume(0.3f);
    // Drops the count made by the volume write above, so that the empty map checked later speaks
    // only for the panel.
    changes.clear();
    open();
    panel->SFXVolumeSlider->setValue(0.9f);
    // Quality goes from option 1 to 2 and the Android engine from "ExoPlayer" to "MediaPlayer", so
    // each control differs from its stored value when the panel is closed.
    panel->QualityTextOption->ButtonClick(+1);
    panel->AndroidVideoAPISelector->ButtonClick(+1);
    // A full second passes to catch a store that is merely delayed, not just one made at the
    // moment of the change.
    runner->runFor(1);
    EXPECT_TRUE(changes.empty()) << "nothing is stored before Apply";

    panel->CloseButton->onClick.raise();
    EXPECT_FALSE(shown());
    EXPECT_EQ(closed, 1) << "reported at once";
    open();
    EXPECT_FLOAT_EQ(panel->SFXVolumeSlider->value(), 0.3f);
    // Back from 2 to 1: opening reloads every control checked here instead of keeping what was
    // left in it.
    EXPECT_EQ(panel->QualityTextOption->CurrentOptionIndex(), 1);
    EXPECT_EQ(panel->AndroidVideoAPISelector->TextOption(), "ExoPlayer");
    EXPECT_TRUE(changes.empty());
}

TEST_F(SettingsCanvasTest, ApplyStoresTheControlsAndClosesTheTenthOfASecondAfter) {
    // The music slider cannot be seen, yet Apply reads it. This value has to reach it during
    // opening, or Apply would overwrite the stored 0.25 with whatever the slider held.
    settings().setBackgroundVolume(0.25f);
    open();
    panel->SFXVolumeSlider->setValue(0.6f);
    panel->VoiceVolumeSlider->setValue(0.1f);
    panel->MobileVideoLoadModeSelector->ButtonClick(+1);
    changes.clear();

    panel->ApplyButton->onClick.raise();
    // Checked before any frame runs, so the values must be stored within the click itself; only
    // the closing is delayed.
    EXPECT_FLOAT_EQ(settings().sfxVolume(), 0.6f);
    EXPECT_FLOAT_EQ(settings().voiceVolume(), 0.1f);
    EXPECT_FLOAT_EQ(settings().backgroundVolume(), 0.25f) << "the hidden music slider came from the stored volume";
    EXPECT_EQ(settings().MobileVideoLoadMode(), 1);
    EXPECT_EQ(changes.count(SettingsType::QUALITY), 0u) << "quality unchanged, not written";

    // The two waits bracket the 0.1 s delay: after 0.05 s the panel must still be open, and after
    // 0.15 s in total it must be closed and have reported it once.
    runner->runFor(0.05);
    EXPECT_TRUE(shown());
    EXPECT_EQ(closed, 0);
    runner->runFor(0.1);
    EXPECT_FALSE(shown());
    EXPECT_EQ(closed, 1);
}

TEST_F(SettingsCanvasTest, AChangedQualityIsStoredAndSwitchesThePlatform) {
    open();
    // From level 1 to 2. Apply has to write the setting and switch the platform as well, and the
    // two are checked separately below.
    panel->QualityTextOption->ButtonClick(+1);
    apply();
    EXPECT_EQ(changes[SettingsType::QUALITY], 1);
    EXPECT_EQ(settings().QualityLevel(), 2);
    EXPECT_EQ(engine::QualitySettings::of(*world).level(), 2);
}

TEST_F(SettingsCanvasTest, OnlyTheMediaPlayerTextSelectsTheMediaPlayerEngine) {
    struct Case {
        std::vector<std::string> options;
        int index;
        AndroidVideoAPI stored;
    };
    // The choice depends on the exact text shown: the lower-case spelling selects the default
    // engine, as does an empty chooser.
    const Case cases[] = {{{"ExoPlayer", "MediaPlayer"}, 1, AndroidVideoAPI::MEDIA_PLAYER},
                          {{"ExoPlayer", "MediaPlayer"}, 0, AndroidVideoAPI::EXO_PLAYER},
                          {{"mediaplayer"}, 0, AndroidVideoAPI::EXO_PLAYER},
                          // Nothing to read: the default engine.
                          {{}, 0, AndroidVideoAPI::EXO_PLAYER}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.options.empty() ? "no options" : c.options[static_cast<std::size_t>(c.index)]);
        // Stores the opposite of the expected engine first, 0 where MediaPlayer is expected and 1
        // otherwise. The check after Apply can then pass only if Apply really wrote the value.
        settings().setAndroidVideoAPI(c.stored == AndroidVideoAPI::MEDIA_PLAYER ? 0 : 1);
        // Opening must come before the options are replaced, because it loads the stored value
        // into the chooser and would undo the selection made below.
        open();
        panel->AndroidVideoAPISelector->SetOptions(c.options);
        // An empty list has no index to select, so that case leaves the chooser as it is.
        if (!c.options.empty()) panel->AndroidVideoAPISelector->SetOptionWithoutEvent(c.index);
        apply();
        EXPECT_EQ(settings().AndroidVideoAPI(), static_cast<int>(c.stored));
        // The panel fills its choosers only at the first opening, so the usual options must be put
        // back by hand before the next case opens it.
        panel->AndroidVideoAPISelector->SetOptions({"ExoPlayer", "MediaPlayer"});
    }
}

TEST_F(SettingsCanvasTest, AStoredValueTheChooserDoesNotOfferShowsTheFirstOptionWithAWarning) {
    // One value lies above the two options, 5, and one below, -2. Each must fall back to option 0
    // and log its own warning, which gives the two counted below.
    settings().setMobileVideoLoadMode(5);
    settings().setAndroidVideoAPI(-2);
    open();
    EXPECT_TRUE(shown());
    EXPECT_EQ(panel->MobileVideoLoadModeSelector->CurrentOptionIndex(), 0);
    EXPECT_EQ(panel->AndroidVideoAPISelector->TextOption(), "ExoPlayer");
    EXPECT_EQ(log.count(engine::LogKind::Warning, "is not among the options"), 2);
    // The sliders must still be loaded although two choosers were given values they could not
    // show, so a bad value may not break off the opening.
    EXPECT_FLOAT_EQ(panel->SFXVolumeSlider->value(), settings().sfxVolume()) << "the rest still loaded";
}

TEST_F(SettingsCanvasTest, TheDesktopEngineIsLoadedAndStoredOnlyWhileItsChooserAndHolderAreShown) {
    settings().setWindowsVideoAPI(WindowsVideoAPI::FORCE_DIRECTSHOW_NO_HW);
    open();
    // The set-up hides this chooser on the platform the tests run on, so its options and
    // visibility are supplied by hand after the first opening.
    panel->PopulateWindowsVideoAPIOptions();
    panel->WindowsVideoAPISelector->gameObject().setActive(true);
    // The stored engine is loaded during opening, so the panel has to be closed and opened again
    // now that the chooser is active.
    panel->CloseButton->onClick.raise();
    open();
    EXPECT_EQ(panel->WindowsVideoAPISelector->TextOption(), "DirectShow (fără accelerare)");
    // One step from the unaccelerated DirectShow option leads to the accelerated Media Foundation
    // one, which ties the order of the options to the values stored.
    panel->WindowsVideoAPISelector->ButtonClick(+1);
    apply();
    EXPECT_EQ(settings().WindowsVideoAPI(), WindowsVideoAPI::FORCE_MF_HW);

    // The chooser's own flag is still on here, so this covers the holder alone: with it hidden,
    // the click below must not reach the stored setting.
    panel->VideoOptionsHolder->setActive(false);
    open();
    panel->WindowsVideoAPISelector->ButtonClick(+1);
    apply();
    EXPECT_EQ(settings().WindowsVideoAPI(), WindowsVideoAPI::FORCE_MF_HW);
}

// The mapping functions are static, so they are tested without a panel, a world or the fixture.
TEST(SettingsCanvasMaps, TheDesktopOptionsMapBothWaysAndUnknownOnesAreRefused) {
    const std::map<std::string, WindowsVideoAPI> table{
        {"DirectShow (cu accelerare)", WindowsVideoAPI::FORCE_DIRECTSHOW_HW},
        {"DirectShow (fără accelerare)", WindowsVideoAPI::FORCE_DIRECTSHOW_NO_HW},
        {"Media Foundation (cu accelerare)", WindowsVideoAPI::FORCE_MF_HW},
        {"Media Foundation (fără accelerare)", WindowsVideoAPI::FORCE_MF_NO_HW}};
    // Going both ways over one table shows that the two functions are inverses; a value changed in
    // just one of them would fail.
    for (const auto& [option, api] : table) {
        EXPECT_EQ(SettingsCanvas::MapWindowsVideoAPIOptionToEnum(option), api);
        EXPECT_EQ(SettingsCanvas::MapWindowsVideoAPIEnumToOption(api), option);
    }
    // A try block instead of EXPECT_THROW, because the message is checked too. ADD_FAILURE is
    // reached only if nothing was thrown.
    try {
        // The text is the beginning of two valid options, so this also shows that a partial match
        // is not accepted.
        SettingsCanvas::MapWindowsVideoAPIOptionToEnum("DirectShow");
        ADD_FAILURE();
    } catch (const ArgumentException& e) {
        EXPECT_STREQ(e.what(), "Unknown Windows video API option.");
    }
    try {
        // The cast makes a value that belongs to none of the four engines, as a damaged stored
        // number could.
        SettingsCanvas::MapWindowsVideoAPIEnumToOption(static_cast<WindowsVideoAPI>(9));
        ADD_FAILURE();
    } catch (const ArgumentException& e) {
        EXPECT_STREQ(e.what(), "Unknown Windows video API.");
    }
    try {
        SettingsCanvas::MapPlayBackModeToString(static_cast<MobileVideoPlaybackMode>(2));
        ADD_FAILURE();
    } catch (const ArgumentException& e) {
        // Here the name of the refused parameter is checked instead of the message.
        EXPECT_EQ(e.paramName(), "mode");
    }
}

}  // namespace
