#include "content/demo/menu_panels.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_builder.h"
#include "src/interface/menu/menu_pointer.h"
#include "src/interface/messagebox/message_box.h"

namespace demo {

namespace {

namespace build = engine::ui::build;
using engine::ui::RectTransform;

constexpr engine::Color kPanel{0.12f, 0.16f, 0.28f, 0.97f};
constexpr engine::Color kDim{0, 0, 0, 0.45f};
constexpr double kClosedReportDelay = 0.1;

// A dimmed full-screen canvas holding a panel that stacks its children.
RectTransform& panelCanvas(engine::World& world, const std::string& name, int order, engine::Vec2 size) {
    RectTransform& root = build::overlayCanvas(world, name, {1280, 720}, 0.5f, order);
    build::ensureEventSystem(world);
    build::image(root, "Dim", kDim).rectTransform().stretchToParent();
    engine::ui::Image& panel = build::image(root, "Panel", kPanel, size);
    auto& column = panel.gameObject().addComponent<engine::ui::VerticalLayoutGroup>();
    column.setPadding({32, 32, 28, 28});
    column.setSpacing(18);
    column.setChildForceExpand(true, false);
    return panel.rectTransform();
}

engine::ui::Text& line(RectTransform& parent, const std::string& content, float size, float height) {
    engine::ui::Text& t = build::text(parent, "Line", content, size);
    t.setColor({1, 1, 1, 1});
    t.setAlignment(engine::TextAnchor::MiddleCenter);
    t.gameObject().addComponent<engine::ui::LayoutElement>().setPreferredHeight(height);
    return t;
}

RectTransform& buttonRow(RectTransform& parent) {
    RectTransform& row = build::element(parent, "Buttons", {0, 56});
    auto& group = row.gameObject().addComponent<engine::ui::HorizontalLayoutGroup>();
    group.setSpacing(24);
    group.setChildAlignment(engine::TextAnchor::MiddleCenter);
    group.setChildControlSize(false, false);
    group.setChildForceExpand(false, false);
    row.gameObject().addComponent<engine::ui::LayoutElement>().setPreferredHeight(56);
    return row;
}

}  // namespace

VimoUtils::Interface::UI::MessageBox& buildMessageBox(engine::World& world) {
    RectTransform& panel = panelCanvas(world, "MessageBox", 20, {720, 300});
    engine::ui::Text& question = line(panel, "", 26, 150);
    question.setWrapping(true);
    RectTransform& row = buttonRow(panel);
    auto& box = panel.parentRect()->gameObject().addComponent<VimoUtils::Interface::UI::MessageBox>();
    box.textField.reset(&question);
    box.yesButton.reset(&build::button(row, "YesButton", "Da", {180, 56}));
    box.noButton.reset(&build::button(row, "NoButton", "Nu", {180, 56}));
    box.okButton.reset(&build::button(row, "OkButton", "Bine", {180, 56}));
    box.gameObject().setActive(false);
    return box;
}

void DemoSettingsPanel::Activate() {
    VimoUtils::Interface::MenuPointer::get().setCaptureEvents(false);
    gameObject().setActive(true);
}

void DemoSettingsPanel::closeMe() {
    gameObject().setActive(false);
    invoke([this] { dispatchClosed(); }, kClosedReportDelay);
}

DemoSettingsPanel& buildSettingsPanel(engine::World& world) {
    RectTransform& panel = panelCanvas(world, "SettingsCanvas", 10, {620, 300});
    line(panel, "Setări", 34, 48);
    line(panel, "Rezoluția ecranului", 22, 34);
    RectTransform& choices = buttonRow(panel);
    RectTransform& closeRow = buttonRow(panel);
    auto& settings = panel.parentRect()->gameObject().addComponent<DemoSettingsPanel>();
    for (const char* resolution : {"1024x576", "1280x720"}) {
        engine::ui::Button& choice = build::button(choices, resolution, resolution, {200, 56});
        settings.listen(choice.onClick,
                        [&settings, value = std::string(resolution)] { settings.resolutionChosen.raise(value); });
    }
    engine::ui::Button& close = build::button(closeRow, "CloseButton", "Închide", {200, 56});
    settings.listen(close.onClick, [&settings] { settings.closeMe(); });
    settings.gameObject().setActive(false);
    return settings;
}

}  // namespace demo
