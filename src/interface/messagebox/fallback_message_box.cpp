/*
 * Builds a modal dialog from code and reports which button was pressed. Show checks its arguments,
 * prepares the canvas and calls build, which creates the message, the optional check box and the
 * buttons, then lets applySafeArea size them. From then on lateUpdate repeats the sizing when the
 * screen changes and keeps the box in front. A press goes through pressed, which closes the box
 * before it calls the chosen handler. The entries of options_ and buttons_ match by index, and
 * isShown and isClosing make showing and closing happen once each.
 */
#include "src/interface/messagebox/fallback_message_box.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/screen.h"
#include "engine/render/sorting_layers.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "src/common/exceptions.h"

namespace VimoUtils::Visual::UI {

namespace {

using engine::TextAnchor;
using engine::ui::Image;
using engine::ui::LayoutElement;
using engine::ui::RectTransform;
using engine::ui::Text;

constexpr engine::Color kWhite{1, 1, 1, 1};
constexpr engine::Color kOverlay{0, 0, 0, 0.62f};
constexpr engine::Color kDialog{0.15f, 0.15f, 0.17f, 1};
constexpr engine::Color kButton{0.25f, 0.38f, 0.55f, 1};
constexpr engine::Color kCheck{0.1f, 0.55f, 0.95f, 1};

// Used by both the row's layout group and buttonWidthLimit, so the computed widths match the drawn
// gaps.
constexpr float kButtonSpacing = 8;
constexpr float kDialogPadding = 32;  // left and right each
constexpr float kMinButtonWidth = 90;
constexpr float kMaxButtonWidth = 360;
constexpr float kButtonHeight = 40;

RectTransform& element(RectTransform& parent, const std::string& name) {
    auto& rt = parent.world().createObject(name, &parent.transform()).addComponent<RectTransform>();
    return rt;
}

Image& image(RectTransform& parent, const std::string& name, engine::Color color) {
    auto& img = element(parent, name).gameObject().addComponent<Image>();
    img.setColor(color);
    return img;
}

Text& text(RectTransform& parent, const std::string& name, const std::string& content, float size,
           TextAnchor alignment) {
    auto& t = element(parent, name).gameObject().addComponent<Text>();
    // Markup characters in a caller's message are shown as they are.
    t.setRichText(false);
    t.setText(content);
    t.setFontSize(size);
    t.setAlignment(alignment);
    t.setWrapping(true);
    t.setClipsVertically(false);
    t.setColor(kWhite);
    return t;
}

LayoutElement& layout(engine::GameObject& object) { return object.getOrAddComponent<LayoutElement>(); }

// Skips UTF-8 continuation bytes, whose top two bits are 10, and so counts code points. "é" is
// stored as C3 A9: the first byte counts, the second does not, giving 1.
std::size_t characterCount(const std::string& utf8) {
    return static_cast<std::size_t>(
        std::count_if(utf8.begin(), utf8.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

void stroke(RectTransform& parent, const std::string& name, engine::Vec2 at, engine::Vec2 size, float degrees) {
    Image& line = image(parent, name, kCheck);
    // The strokes lie over the check box and must not take the clicks meant for it.
    line.setRaycastTarget(false);
    RectTransform& rt = line.rectTransform();
    rt.setAnchoredPosition(at);
    rt.setSizeDelta(size);
    rt.setRotation(degrees);
}

}  // namespace

FallbackMessageBox::ButtonOption::ButtonOption(std::string label, std::function<void(bool)> onPressed)
    : OnPressed(std::move(onPressed)), label_(std::move(label)) {
    // Tests the member, because the parameter has already been moved from.
    if (label_.empty()) throw ArgumentException("A button label is required.", "label");
}

FallbackMessageBox& FallbackMessageBox::Create(engine::World& world) {
    return world.createObject("FallbackMessageBox").addComponent<FallbackMessageBox>();
}

void FallbackMessageBox::remapReferences(const engine::ReferenceMap& map) {
    map.remap(toggle);
    map.remap(dialogRect);
    map.remap(canvas);
    for (auto& button : buttons_) map.remap(button);
}

void FallbackMessageBox::Show(const std::string& message, ButtonOption button, const std::string& toggleMessage) {
    std::vector<ButtonOption> buttons;
    // Filled with push_back because the elements of an initializer list can only be copied, while
    // this moves the label and the handler.
    buttons.push_back(std::move(button));
    Show(message, std::move(buttons), toggleMessage);
}

void FallbackMessageBox::Show(const std::string& message, ButtonOption firstButton, ButtonOption secondButton,
                              const std::string& toggleMessage) {
    std::vector<ButtonOption> buttons;
    buttons.push_back(std::move(firstButton));
    buttons.push_back(std::move(secondButton));
    Show(message, std::move(buttons), toggleMessage);
}

void FallbackMessageBox::Show(const std::string& message, std::vector<ButtonOption> buttons,
                              const std::string& toggleMessage) {
    // Both checks come before any change, so a rejected call leaves the component unshown and Show
    // can be called again.
    if (isShown) throw InvalidOperationException("This FallbackMessageBox has already been shown.");
    if (buttons.empty()) throw ArgumentException("Provide at least one button.", "buttons");
    options_ = std::move(buttons);

    engine::GameObject& self = gameObject();
    auto& overlay = self.getOrAddComponent<engine::ui::Canvas>();
    overlay.setRenderMode(engine::ui::RenderMode::ScreenSpaceOverlay);
    overlay.setOverrideSorting(true);
    overlay.setSortingOrder(SORTING_ORDER);
    canvas.reset(&overlay);
    auto& scaler = self.getOrAddComponent<engine::ui::CanvasScaler>();
    scaler.setScaleMode(engine::ui::ScaleMode::ScaleWithScreenSize);
    scaler.setReferenceResolution({REFERENCE_WIDTH, REFERENCE_HEIGHT});
    // Zero matches the width alone, so one canvas unit is the screen width divided by
    // REFERENCE_WIDTH in pixels. applySafeArea computes its scale the same way, and the two have
    // to change together.
    scaler.setMatchWidthOrHeight(0);
    self.getOrAddComponent<engine::ui::GraphicRaycaster>();

    // UI clicks need an event system; one is created only if the world has none, so an existing
    // one keeps its role.
    if (!engine::ui::EventSystem::current(world()))
        world().createObject("FallbackMessageBoxEventSystem").addComponent<engine::ui::EventSystem>();

    isShown = true;
    build(message, toggleMessage);
}

void FallbackMessageBox::build(const std::string& message, const std::string& toggleMessage) {
    RectTransform& root = *gameObject().getComponent<RectTransform>();

    // Dims the scene and takes the clicks meant for it.
    Image& overlay = image(root, "Overlay", kOverlay);
    overlay.rectTransform().stretchToParent();

    Image& dialog = image(overlay.rectTransform(), "Dialog", kDialog);
    RectTransform& dialogRt = dialog.rectTransform();
    dialogRt.setPivot({0.5f, 0.5f});
    // A starting size only: applySafeArea replaces it at the end of build.
    dialogRt.setSizeDelta({900, 560});
    dialogRect.reset(&dialogRt);
    auto& column = dialog.gameObject().addComponent<engine::ui::VerticalLayoutGroup>();
    column.setPadding({kDialogPadding, kDialogPadding, 28, 28});
    column.setSpacing(18);
    column.setChildAlignment(TextAnchor::MiddleCenter);
    column.setChildControlSize(true, true);
    // Children fill the column's width but are not all stretched in height. The spare height goes
    // to the message viewport, the child with a flexible height.
    column.setChildForceExpand(true, false);

    Image& viewport = image(dialogRt, "MessageViewport", kWhite);
    // The mask cuts the text off at the viewport's edge, while its own white image stays hidden.
    viewport.gameObject().addComponent<engine::ui::Mask>().setShowMaskGraphic(false);
    layout(viewport.gameObject()).setMinHeight(100);
    layout(viewport.gameObject()).setFlexibleHeight(1);
    RectTransform& content = element(viewport.rectTransform(), "MessageContent");
    // Anchored along the top edge with the pivot at the top, so a long message grows downwards and
    // its first line is what shows at first.
    content.setAnchors({0, 1}, {1, 1});
    content.setPivot({0.5f, 1});
    content.setSizeDelta({0, 0});
    // Gives the content the full height of its text, which is what the ScrollRect compares with
    // the viewport to know how far it can scroll.
    content.gameObject().addComponent<engine::ui::ContentSizeFitter>().setVerticalFit(
        engine::ui::FitMode::PreferredSize);
    auto& lines = content.gameObject().addComponent<engine::ui::VerticalLayoutGroup>();
    lines.setChildAlignment(TextAnchor::UpperLeft);
    lines.setChildControlSize(true, true);
    lines.setChildForceExpand(true, false);
    Text& body = text(content, "Message", message, 22, TextAnchor::UpperLeft);
    // Lets the pointer reach the viewport behind the text, which carries the ScrollRect.
    body.setRaycastTarget(false);
    auto& scroll = viewport.gameObject().addComponent<engine::ui::ScrollRect>();
    scroll.setContent(&content);
    scroll.setViewport(&viewport.rectTransform());
    scroll.setVertical(true);
    scroll.setHorizontal(false);

    if (!toggleMessage.empty()) buildToggle(dialogRt, toggleMessage);
    buildButtons(dialogRt);
    // Has to come last, since it sets the widths of the buttons that buildButtons has just
    // recorded.
    applySafeArea();
}

void FallbackMessageBox::buildToggle(RectTransform& dialog, const std::string& toggleMessage) {
    RectTransform& row = element(dialog, "Toggle");
    auto& group = row.gameObject().addComponent<engine::ui::HorizontalLayoutGroup>();
    group.setSpacing(8);
    group.setChildAlignment(TextAnchor::MiddleLeft);
    group.setChildControlSize(true, true);
    group.setChildForceExpand(false, false);
    layout(row.gameObject()).setPreferredHeight(28);

    Image& box = image(row, "Checkbox", kWhite);
    LayoutElement& boxSize = layout(box.gameObject());
    boxSize.setMinWidth(22);
    boxSize.setPreferredWidth(22);
    boxSize.setMinHeight(22);
    boxSize.setPreferredHeight(22);
    RectTransform& mark = element(box.rectTransform(), "Checkmark");
    mark.stretchToParent();
    stroke(mark, "CheckShortStroke", {-3, -2}, {2.5f, 8}, 45);
    stroke(mark, "CheckLongStroke", {2, 1}, {2.5f, 14}, -38);
    // Hidden by hand to match the unticked start: setIsOnWithoutNotify raises no event, so the
    // listener below would not do it.
    mark.gameObject().setActive(false);

    Text& label = text(row, "Label", toggleMessage, 16, TextAnchor::MiddleLeft);
    layout(label.gameObject()).setFlexibleWidth(1);

    auto& check = row.gameObject().addComponent<engine::ui::Toggle>();
    check.setTargetGraphic(&box);
    check.setIsOnWithoutNotify(false);
    // Captured as a Ref rather than a pointer, so the listener can tell when the mark no longer
    // exists.
    engine::Ref<engine::GameObject> markObject(&mark.gameObject());
    listen(check.onValueChanged, [markObject](bool on) {
        if (engine::GameObject* m = markObject.get()) m->setActive(on);
    });
    toggle.reset(&check);
}

void FallbackMessageBox::buildButtons(RectTransform& dialog) {
    RectTransform& row = element(dialog, "Buttons");
    auto& group = row.gameObject().addComponent<engine::ui::HorizontalLayoutGroup>();
    group.setSpacing(kButtonSpacing);
    group.setChildAlignment(TextAnchor::MiddleRight);
    // The group controls heights but not widths; the widths come from the size that applySafeArea
    // sets on each button.
    group.setChildControlSize(false, true);
    group.setChildForceExpand(false, false);
    layout(row.gameObject()).setPreferredHeight(kButtonHeight);

    for (std::size_t i = 0; i < options_.size(); ++i) {
        Image& face = image(row, "Button", kButton);
        LayoutElement& size = layout(face.gameObject());
        size.setMinWidth(kMinButtonWidth);
        size.setPreferredHeight(kButtonHeight);
        Text& label = text(face.rectTransform(), "Label", options_[i].Label(), 16, TextAnchor::MiddleCenter);
        label.rectTransform().stretchToParent();
        label.setRaycastTarget(false);
        auto& button = face.gameObject().addComponent<engine::ui::Button>();
        // Captures the index, not the option. Show fills options_ once before this loop, so the
        // index stays valid for the life of the box.
        listen(button.onClick, [this, i] { pressed(i); });
        buttons_.emplace_back(&face.rectTransform());
    }
}

// Shares the dialog's inner width equally and caps the share. A width of 900 with two buttons
// leaves 900 - 64 - 8 = 828, or 414 each, capped to 360. A width of 240 with three leaves 160, so
// the limit is about 53, below kMinButtonWidth.
float FallbackMessageBox::buttonWidthLimit(float dialogWidth, std::size_t buttonCount) {
    // Counting at least one button avoids a division by zero when there are none.
    const float count = static_cast<float>(std::max<std::size_t>(buttonCount, 1));
    const float row = std::max(kMinButtonWidth, dialogWidth - 2 * kDialogPadding - kButtonSpacing * (count - 1));
    return std::min(row / count, kMaxButtonWidth);
}

// Estimates the width from the label's length, with the limit taking precedence over the minimum.
// "OK" gives 9 * 2 + 28 = 46 and is raised to 90; twelve characters give 136. Under a limit of 53
// both become 53.
float FallbackMessageBox::buttonWidth(const std::string& label, float limit) {
    return std::min(limit, std::max(kMinButtonWidth, 9.f * static_cast<float>(characterCount(label)) + 28));
}

void FallbackMessageBox::applySafeArea() {
    auto& screen = engine::Screen::of(world());
    // Recorded before the dialog is checked, so lateUpdate does not call this again every frame
    // when the dialog is gone.
    lastScreenWidth = screen.width();
    lastScreenHeight = screen.height();
    lastSafeArea = screen.safeArea();
    RectTransform* dialog = dialogRect.get();
    if (!dialog) return;

    // At least 1, so a screen reported as zero pixels wide or high does not cause a division by
    // zero.
    const float width = std::max(1.f, static_cast<float>(lastScreenWidth));
    const float height = std::max(1.f, static_cast<float>(lastScreenHeight));
    // The middle of the safe area as a fraction of the screen. On a screen 2000 pixels wide with a
    // safe area from x = 100 and 1900 wide, it is (100 + 950) / 2000 = 0.525, so the dialog moves
    // slightly right of centre.
    const engine::Vec2 centre{(lastSafeArea.x + lastSafeArea.width / 2) / width,
                              (lastSafeArea.y + lastSafeArea.height / 2) / height};
    dialog->setAnchors(centre, centre);
    dialog->setAnchoredPosition({0, 0});
    const float scale = std::max(0.01f, static_cast<float>(lastScreenWidth) / REFERENCE_WIDTH);
    // Converts pixels to canvas units before clamping. A full safe area of 2048 by 1536 has scale
    // 2 and gives 2048 * 0.9 / 2 = 921.6 by 1536 * 0.82 / 2 = 629.76, both within the limits.
    const engine::Vec2 size{std::clamp(lastSafeArea.width * 0.9f / scale, 240.f, 960.f),
                            std::clamp(lastSafeArea.height * 0.82f / scale, 240.f, 760.f)};
    dialog->setSizeDelta(size);

    const float limit = buttonWidthLimit(size.x, buttons_.size());
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        RectTransform* button = buttons_[i].get();
        if (!button) continue;
        const float preferred = buttonWidth(options_[i].Label(), limit);
        layout(button->gameObject()).setPreferredWidth(preferred);
        button->setSizeDelta({preferred, kButtonHeight});
    }
}

// Polls the screen every frame, so a rotation or resize is picked up without an event. The layout
// is redone only on a change, but the front position is checked each time because other objects
// can be added above the box.
void FallbackMessageBox::lateUpdate() {
    if (!isShown) return;
    auto& screen = engine::Screen::of(world());
    if (screen.width() != lastScreenWidth || screen.height() != lastScreenHeight ||
        !(screen.safeArea() == lastSafeArea))
        applySafeArea();
    keepOnTop();
}

void FallbackMessageBox::keepOnTop() {
    if (engine::ui::Canvas* c = canvas.get()) {
        const std::string& top = engine::SortingLayers::last();
        // Each value is compared first, so the setters are not called in frames where nothing has
        // moved.
        if (c->sortingLayerName() != top) c->setSortingLayerName(top);
        if (!c->overrideSorting()) c->setOverrideSorting(true);
        if (c->sortingOrder() != SORTING_ORDER) c->setSortingOrder(SORTING_ORDER);
    }
    engine::Transform& self = transform();
    // Sorting orders the canvas, while this also makes the object the last child of its parent, if
    // it has one.
    if (engine::Transform* parent = self.parent(); parent && parent->child(parent->childCount() - 1) != &self)
        self.setAsLastSibling();
}

bool FallbackMessageBox::IsToggleOn() const {
    const engine::ui::Toggle* check = toggle.get();
    // False when the box was built without a check box or has not been shown yet.
    return check && check->isOn();
}

void FallbackMessageBox::pressed(std::size_t index) {
    // A second press before the box is gone (two buttons in one frame) does nothing.
    if (isClosing || index >= options_.size()) return;
    // Read while the check box still exists, before Close destroys the object.
    const bool ticked = IsToggleOn();
    // Copied to a local because options_ belongs to the component being destroyed. The call below
    // uses only locals, so it does not depend on when the destruction takes effect.
    auto onPressed = options_[index].OnPressed;
    Close();
    // Called after Close, so the handler can open another box while this one already ignores
    // further presses. An option without a handler simply closes the box.
    if (onPressed) onPressed(ticked);
}

void FallbackMessageBox::Close() {
    if (isClosing) return;
    // Set before the destroy call, so a press or a second Close arriving before the object is gone
    // is ignored.
    isClosing = true;
    world().destroy(gameObject());
}

}  // namespace VimoUtils::Visual::UI
