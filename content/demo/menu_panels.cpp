/*
 * Builds the menu's message box and settings canvases and carries the chosen screen settings over
 * to the engine. The builders create the controls, hand them to a component's references and leave
 * the canvas inactive. Each opening calls Activate, which fills the choosers from the present
 * state of the screen and kiosk mode without raising events. ApplySettings reads them back, kiosk
 * mode first, because the screen mode is applied only outside it. A changed resolution is not set
 * here but leaves through resolutionChosen.
 */
#include "content/demo/menu_panels.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_builder.h"
#include "src/data/i_settings.h"
#include "src/interface/kiosk/kiosk_mode.h"
#include "src/interface/messagebox/message_box.h"
#include "src/interface/settings/link_text_handler.h"

namespace demo {

namespace {

namespace build = engine::ui::build;
using engine::ui::RectTransform;
using VimoUtils::Interface::UI::MessageBox;
using VimoUtils::Interface::UI::TextOptionsUI;

// Sizes and positions in the panels are in units of this reference size, not in screen pixels.
constexpr engine::Vec2 kReference{1280, 720};
constexpr engine::Color kPanel{0.12f, 0.16f, 0.28f, 0.97f};
constexpr engine::Color kDim{0, 0, 0, 0.45f};
constexpr engine::Color kWhite{1, 1, 1, 1};
// Large enough for a child's finger.
constexpr engine::Vec2 kButton{240, 96};
// The height of a settings row and also the side of the square arrow buttons in it.
constexpr float kRow = 96;
// Two columns and the gap of 40 fill the panel exactly: 2 * 576 + 40 = 1192, which is the width of
// 1240 less the padding of 24 on both sides.
constexpr float kColumnWidth = 576;
constexpr float kLabelWidth = 200;

// The entries must keep the form resolutionText() writes, because the panel compares sizes as
// text.
const std::vector<std::string> kResolutions{"1024x576", "1280x720", "1600x900", "1920x1080"};

std::string resolutionText(int width, int height) { return std::to_string(width) + "x" + std::to_string(height); }

// Lays the element's children out in a column or a row, each keeping its own size.
RectTransform& stack(RectTransform& element, bool vertical, float spacing, engine::ui::RectOffset padding = {},
                     engine::TextAnchor alignment = engine::TextAnchor::MiddleLeft) {
    engine::ui::LayoutGroup* group = nullptr;
    if (vertical) group = &element.gameObject().addComponent<engine::ui::VerticalLayoutGroup>();
    else
        group = &element.gameObject().addComponent<engine::ui::HorizontalLayoutGroup>();
    group->setPadding(padding);
    group->setSpacing(spacing);
    group->setChildAlignment(alignment);
    group->setChildControlSize(false, false);
    group->setChildForceExpand(false, false);
    return element;
}

// A dimmed full-screen canvas holding a panel that stacks its children.
RectTransform& panelCanvas(engine::World& world, const std::string& name, int order, engine::Vec2 size) {
    RectTransform& root = build::overlayCanvas(world, name, kReference, 0.5f, order);
    build::ensureEventSystem(world);
    build::image(root, "Dim", kDim).rectTransform().stretchToParent();
    engine::ui::Image& panel = build::image(root, "Panel", kPanel, size);
    auto& column = panel.gameObject().addComponent<engine::ui::VerticalLayoutGroup>();
    column.setPadding({32, 32, 28, 28});
    column.setSpacing(18);
    column.setChildForceExpand(true, false);
    return panel.rectTransform();
}

// The preferred height is meant for a column that sizes its children, as panelCanvas() makes;
// under stack() the caller has to set the size itself.
engine::ui::Text& line(RectTransform& parent, const std::string& content, float size, float height) {
    engine::ui::Text& t = build::text(parent, "Line", content, size);
    t.setColor(kWhite);
    t.setAlignment(engine::TextAnchor::MiddleCenter);
    t.gameObject().addComponent<engine::ui::LayoutElement>().setPreferredHeight(height);
    return t;
}

// Wide enough for two buttons and the gap between them: 2 * 240 + 40 = 520. The centred alignment
// keeps the buttons in the middle of the row.
RectTransform& buttonRow(RectTransform& parent) {
    RectTransform& row = build::element(parent, "Buttons", {kButton.x * 2 + 40, kButton.y});
    auto& group = row.gameObject().addComponent<engine::ui::HorizontalLayoutGroup>();
    group.setSpacing(40);
    group.setChildAlignment(engine::TextAnchor::MiddleCenter);
    group.setChildControlSize(false, false);
    group.setChildForceExpand(false, false);
    row.gameObject().addComponent<engine::ui::LayoutElement>().setPreferredHeight(kButton.y);
    return row;
}

// Hands the same button back so that it can wrap the build call; a button without a text inside
// comes back unchanged.
engine::ui::Button& labelSize(engine::ui::Button& button, float size) {
    if (auto* label = button.gameObject().getComponentInChildren<engine::ui::Text>(true)) label->setFontSize(size);
    return button;
}

engine::ui::Text& rowLabel(RectTransform& row, const std::string& caption) {
    engine::ui::Text& label = build::text(row, "Label", caption, 24, {kLabelWidth, kRow});
    label.setColor(kWhite);
    label.setAlignment(engine::TextAnchor::MiddleLeft);
    // The caption is only to be looked at, so it takes no part in pointer hits.
    label.setRaycastTarget(false);
    return label;
}

// A captioned left/right chooser: the arrows are finger-sized, the option sits between them.
TextOptionsUI& chooser(RectTransform& column, const std::string& name, const std::string& caption) {
    RectTransform& row = stack(build::element(column, name, {kColumnWidth, kRow}), false, 8);
    rowLabel(row, caption);
    engine::ui::Button& left = labelSize(build::button(row, "LeftButton", "◀", {kRow, kRow}), 36);
    // The option gets what the others leave: 576 - 200 - 2 * 96 - 24 = 160, where 24 is the three
    // gaps of 8 between the four children.
    engine::ui::Text& value = build::text(row, "Option", "", 24, {kColumnWidth - kLabelWidth - 2 * kRow - 24, kRow});
    value.setColor(kWhite);
    value.setAlignment(engine::TextAnchor::MiddleCenter);
    // Longer options shrink from 24 down to 16 to fit the narrow field.
    value.setBestFit(true, 16, 24);
    value.setRaycastTarget(false);
    engine::ui::Button& right = labelSize(build::button(row, "RightButton", "▶", {kRow, kRow}), 36);
    auto& options = row.gameObject().addComponent<TextOptionsUI>();
    options.LeftButton.reset(&left);
    options.RightButton.reset(&right);
    options.TextElement.reset(&value);
    return options;
}

engine::ui::Slider& volumeSlider(RectTransform& column, const std::string& name, const std::string& caption) {
    // The row takes the name with "Row" added, so the plain name stays with the slider itself.
    RectTransform& row = stack(build::element(column, name + "Row", {kColumnWidth, kRow}), false, 8);
    rowLabel(row, caption);
    constexpr float kThickness = 56;
    engine::ui::Slider& slider = build::slider(row, name, {kColumnWidth - kLabelWidth - 24, kThickness});
    slider.setRange(0, 1);
    // The handle's centre travels between the ends, so the handle stays on the bar.
    if (RectTransform* handle = slider.handleRect(); handle && handle->parentRect())
        handle->parentRect()->setSizeDelta({-kThickness, 0});
    return slider;
}

}  // namespace

// The base class remaps its own references and this the three added here. A further Ref member of
// this class needs its line too, or it keeps pointing at the old object.
void DemoSettingsPanel::remapReferences(const engine::ReferenceMap& map) {
    SettingsCanvas::remapReferences(map);
    map.remap(ResolutionSelector);
    map.remap(ScreenModeSelector);
    map.remap(KioskSelector);
}

// Runs at each opening, so whatever was chosen but not applied last time is replaced by the actual
// state. A selector that is not set is skipped.
void DemoSettingsPanel::Activate() {
    SettingsCanvas::Activate();
    const engine::Resolution current = engine::Screen::of(world()).currentResolution();
    if (TextOptionsUI* resolution = ResolutionSelector.get()) {
        const std::string shown = resolutionText(current.width, current.height);
        // Works on a copy, so an unusual size from one opening does not linger in the list at the
        // next. With a window of 1366x768 the chooser offers five sizes, that one first.
        std::vector<std::string> options = kResolutions;
        // A size set outside the panel (command line, window manager) is offered too.
        if (std::find(options.begin(), options.end(), shown) == options.end()) options.insert(options.begin(), shown);
        resolution->SetOptions(std::move(options));
        resolution->SetOptionWithoutEvent(shown);
    }
    const bool kioskOn = VimoUtils::Interface::Kiosk::KioskMode::of(world()).enabled();
    if (TextOptionsUI* kiosk = KioskSelector.get()) {
        kiosk->SetOptionWithoutEvent(kioskOn ? KIOSK_ON : KIOSK_OFF);
        // Activate runs again at every opening; without the flag another handler would be added
        // each time. The handler makes the screen mode follow the kiosk choice at once, before
        // anything is applied.
        if (!kioskChoiceWatched_)
            listen(kiosk->OnOptionChanged,
                   [this](int chosen, const std::string&) { showScreenMode(chosen == KIOSK_ON); });
        kioskChoiceWatched_ = true;
    }
    // The screen as it is: the command line may have overridden the stored mode.
    showScreenMode(kioskOn);
}

// Three cases decide what is shown. With kiosk mode chosen it is the full screen. With kiosk mode
// running but "off" chosen it is the mode that comes back afterwards, from fullScreenOutside().
// Otherwise it is what the screen has now. Nothing is applied or stored here.
void DemoSettingsPanel::showScreenMode(bool kioskChosen) {
    TextOptionsUI* mode = ScreenModeSelector.get();
    if (!mode) return;
    auto& kiosk = VimoUtils::Interface::Kiosk::KioskMode::of(world());
    const bool fullScreen =
        kioskChosen || (kiosk.enabled() ? kiosk.fullScreenOutside() : engine::Screen::of(world()).fullScreen());
    mode->SetOptionWithoutEvent(fullScreen ? FULL_SCREEN : WINDOWED);
    if (!kioskChosen) return;
    // While kiosk mode is chosen the full screen is fixed, so neither arrow may change it.
    for (engine::ui::Button* arrow : {mode->LeftButton.get(), mode->RightButton.get()})
        if (arrow) arrow->setInteractable(false);
}

// The order matters: remember the size, switch kiosk mode, settle the screen mode, then deal with
// the resolution. The base class applies its part first, and without Settings the screen's part is
// left out.
void DemoSettingsPanel::ApplySettings() {
    SettingsCanvas::ApplySettings();
    if (!Settings) return;
    auto& screen = engine::Screen::of(world());
    // The size the panel showed: switching kiosk mode may change the window's, which is no new choice.
    const engine::Resolution current = screen.currentResolution();
    auto& kiosk = VimoUtils::Interface::Kiosk::KioskMode::of(world());
    // Kiosk first: leaving it gives the screen back, and the screen mode chosen below then applies.
    if (TextOptionsUI* choice = KioskSelector.get()) {
        const bool on = choice->CurrentOptionIndex() == KIOSK_ON;
        // Applying with the kiosk choice unchanged must not switch the mode again.
        if (on != kiosk.enabled()) kiosk.choose(on);
    }
    bool fullScreenChanged = false;
    // Kiosk mode keeps the full screen and the chooser shows it; the stored choice waits for its end.
    if (TextOptionsUI* mode = ScreenModeSelector.get(); mode && !kiosk.enabled()) {
        const bool fullScreen = mode->CurrentOptionIndex() == FULL_SCREEN;
        // The choice is compared with the screen and with the stored value separately, as the two
        // may differ. If full screen is stored but the program was started in a window, applying
        // "în fereastră" switches nothing, yet the stored value becomes false.
        fullScreenChanged = fullScreen != screen.fullScreen();
        if (fullScreen != Settings->isFullScreen()) Settings->setIsFullScreen(fullScreen);
    }
    // The resolution goes first. If both size and screen mode changed, only the event is raised
    // and setFullScreen() below is not called. From 1280x720 with "1600x900" chosen, the listener
    // receives "1600x900".
    TextOptionsUI* resolution = ResolutionSelector.get();
    if (resolution && resolution->TextOption() != resolutionText(current.width, current.height)) {
        // The menu switches with the stored screen mode and asks to keep the new size.
        resolutionChosen.raise(resolution->TextOption());
    } else if (fullScreenChanged) {
        // Reached only with kiosk mode off, after the chosen mode was stored just above, so the
        // stored value is the chosen one.
        screen.setFullScreen(Settings->isFullScreen());
    }
    // Kiosk mode and the screen may have changed in the steps above, so the chooser is set again
    // from what they report now.
    showScreenMode(kiosk.enabled());
}

// Order 20 puts the box above the settings canvas, which has 10, so a question can be asked while
// the settings are open.
MessageBox& buildMessageBox(engine::World& world) {
    RectTransform& panel = panelCanvas(world, "MessageBox", 20, {760, 340});
    engine::ui::Text& question = line(panel, "", 28, 150);
    question.setWrapping(true);
    RectTransform& row = buttonRow(panel);
    // The component goes on the canvas root, the panel's parent, so that deactivating its object
    // hides the dimming together with the panel.
    auto& box = panel.parentRect()->gameObject().addComponent<MessageBox>();
    box.textField.reset(&question);
    box.yesButton.reset(&build::button(row, "YesButton", "Da", kButton));
    box.noButton.reset(&build::button(row, "NoButton", "Nu", kButton));
    box.okButton.reset(&build::button(row, "OkButton", "Bine", kButton));
    for (const auto& b : {box.yesButton, box.noButton, box.okButton}) labelSize(*b, 28);
    box.gameObject().setActive(false);
    return box;
}

DemoSettingsPanel& buildSettingsPanel(engine::World& world, const std::string& supportPageUrl) {
    RectTransform& root = build::overlayCanvas(world, "SettingsCanvas", kReference, 0.5f, 10);
    build::ensureEventSystem(world);
    build::image(root, "Dim", kDim).rectTransform().stretchToParent();
    RectTransform& panel = stack(build::image(root, "Panel", kPanel, {1240, 660}).rectTransform(), true, 14,
                                 {24, 24, 18, 18}, engine::TextAnchor::UpperCenter);
    // This panel leaves its children's sizes alone, so the preferred height from line() has no
    // effect and the title is sized directly.
    line(panel, "Setări", 36, 52).rectTransform().setSizeDelta({600, 52});
    // Four rows of 96 and three gaps of 12 make a height of 420. Both columns receive five
    // controls, so they fit only with one of them hidden.
    RectTransform& columns = stack(build::element(panel, "Columns", {kColumnWidth * 2 + 40, 4 * kRow + 3 * 12}), false,
                                   40, {}, engine::TextAnchor::UpperCenter);
    RectTransform& left = stack(build::element(columns, "Left", {kColumnWidth, 4 * kRow + 3 * 12}), true, 12, {},
                                engine::TextAnchor::UpperLeft);
    RectTransform& right = stack(build::element(columns, "Right", {kColumnWidth, 4 * kRow + 3 * 12}), true, 12, {},
                                 engine::TextAnchor::UpperLeft);

    // Added while inactive: its set-up runs at the first opening, when the controls below are in place.
    root.gameObject().setActive(false);
    auto& settings = root.gameObject().addComponent<DemoSettingsPanel>();
    settings.QualityTextOption.reset(&chooser(left, "QualityTextOption", "Calitatea imaginii"));
    settings.ResolutionSelector.reset(&chooser(left, "ResolutionSelector", "Rezoluția"));
    TextOptionsUI& mode = chooser(left, "ScreenModeSelector", "Ecranul");
    // The order of the texts must match WINDOWED = 0 and FULL_SCREEN = 1, as the panel works with
    // the index.
    mode.SetOptions({"în fereastră", "complet"});
    settings.ScreenModeSelector.reset(&mode);
    settings.MusicVolumeSlider.reset(&volumeSlider(left, "MusicVolumeSlider", "Muzica"));
    // In the hidden music row's place.
    TextOptionsUI& kiosk = chooser(left, "KioskSelector", "Mod chioșc");
    // Again the order counts: KIOSK_OFF = 0, KIOSK_ON = 1.
    kiosk.SetOptions({"oprit", "pornit"});
    settings.KioskSelector.reset(&kiosk);

    settings.SFXVolumeSlider.reset(&volumeSlider(right, "SFXVolumeSlider", "Efecte sonore"));
    settings.VoiceVolumeSlider.reset(&volumeSlider(right, "VoiceVolumeSlider", "Vocea"));
    settings.MobileVideoLoadModeSelector.reset(&chooser(right, "MobileVideoLoadModeSelector", "Filmele se citesc"));
    settings.AndroidVideoAPISelector.reset(&chooser(right, "AndroidVideoAPISelector", "API Video"));
    // The desktop engine's chooser exists in the scene but this product keeps it hidden.
    settings.WindowsVideoAPISelector.reset(&chooser(right, "WindowsVideoAPISelector", "Motor video (PC)"));
    // The holder is the whole right column, so what is done to it also reaches the two volume
    // sliders there.
    settings.VideoOptionsHolder.reset(&right.gameObject());

    if (!supportPageUrl.empty()) {
        // Beside the buttons, in the panel's lower left corner, out of the column.
        engine::ui::Text& help = build::text(
            panel, "SupportLink", "Ajutor: <link=\"SUPPORT_LINK_ID\"><color=#FFE27A>pagina de suport</color></link>",
            24, {320, kButton.y});
        help.setColor(kWhite);
        help.setWrapping(false);
        help.setAlignment(engine::TextAnchor::MiddleLeft);
        help.gameObject().addComponent<engine::ui::LayoutElement>().setIgnoreLayout(true);
        RectTransform& place = help.rectTransform();
        place.setAnchors({0, 0}, {0, 0});
        place.setPivot({0, 0});
        // Measured from the panel's lower left corner. 46 is the lower edge of the button row: 660
        // - 18 - 52 - 14 - 420 - 14 - 96 = 46. The text ends at 24 + 320 = 344, just before the
        // row begins at (1240 - 520) / 2 = 360. Changing any of these heights or widths means
        // adjusting this position.
        place.setAnchoredPosition({24, 46});
        help.gameObject().addComponent<VimoUtils::Interface::UI::LinkTextHandler>().URL = supportPageUrl;
    }

    RectTransform& buttons = buttonRow(panel);
    settings.ApplyButton.reset(&labelSize(build::button(buttons, "ApplyButton", "Aplică", kButton), 30));
    settings.CloseButton.reset(&labelSize(build::button(buttons, "CloseButton", "Închide", kButton), 30));
    return settings;
}

}  // namespace demo
