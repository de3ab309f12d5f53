/*
 * Puts a full-screen goodbye over whatever is running when the day's limit is reached, and removes
 * it once the parent gate lets someone through. watchDailyLimit ties the guard's Reached event to
 * showDailyLimitScreen, which builds the canvas and its DailyLimitScreen component and turns
 * MenuPointer's event capture off. The button asks ParentGate, whose callback lifts the limit for
 * today and then calls close(), which destroys the canvas and turns the capture on again.
 */
#include "content/demo/daily_limit_screen.h"

#include "content/demo/pictures/picture_library.h"
#include "content/demo/voices/voice_clips.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_builder.h"
#include "src/interface/gate/parent_gate.h"
#include "src/interface/menu/menu_pointer.h"
#include "src/interface/progress/daily_limit_guard.h"
#include "src/sound_players/spoken_label.h"

namespace demo {

namespace {
namespace build = engine::ui::build;
using VimoUtils::Interface::Progress::DailyLimitGuard;

constexpr const char* kObjectName = "DailyLimitScreen";
// Under the parent gate, above every panel.
constexpr int kSortingOrder = VimoUtils::Interface::Gate::ParentGate::SORTING_ORDER - 1;
constexpr engine::Color kNight{0.10f, 0.14f, 0.30f, 1};
constexpr engine::Color kSoft{0.85f, 0.88f, 1.00f, 1};

// Says goodbye once the label is ready, and hands the pointer back when the parent lifts the limit.
class DailyLimitScreen : public engine::Component {
public:
    engine::Ref<VimoUtils::Interface::SpokenLabel> goodbye;
    void remapReferences(const engine::ReferenceMap& map) override { map.remap(goodbye); }

    // The component sits on the canvas root, so destroying its own object takes the whole screen
    // with it. setCaptureEvents(true) pairs with the false set in showDailyLimitScreen; without it
    // the capture would stay off after the screen is gone.
    void close() {
        gameObject().setActive(false);
        world().destroy(gameObject());
        VimoUtils::Interface::MenuPointer::get().setCaptureEvents(true);
    }

protected:
    void start() override {
        if (auto* label = goodbye.get()) label->say();
    }
};

// The text box is 1.6 times the text size in height: 102.4 units for the title's 64, 57.6 for the
// subtitle's 36.
engine::ui::Text& line(engine::ui::RectTransform& parent, const char* name, const char* text, float size, float y) {
    engine::ui::Text& t = build::text(parent, name, text, size, {1000, size * 1.6f});
    t.setColor(kSoft);
    t.setAlignment(engine::TextAnchor::MiddleCenter);
    t.rectTransform().setAnchoredPosition({0, y});
    return t;
}
}  // namespace

void showDailyLimitScreen(engine::World& world) {
    // The object's name doubles as the sign that the screen is open, so the canvas below has to be
    // created under the same name.
    if (world.find(kObjectName)) return;
    engine::ui::RectTransform& root = build::overlayCanvas(world, kObjectName, {1280, 720}, 0.5f, kSortingOrder);
    build::ensureEventSystem(world);
    // Covers the whole screen, so nothing behind it takes a tap.
    engine::ui::Image& night = build::image(root, "Night", kNight, {4000, 4000});

    engine::ui::Image& face = build::image(night.rectTransform(), "Face", {1, 1, 1, 1}, {220, 220});
    face.setSprite(engine::Sprite::whole(pictures::picture(world, "fata_linistita")));
    face.rectTransform().setAnchoredPosition({0, 130});
    engine::ui::Text& title = line(night.rectTransform(), "Title", "Gata pe azi!", 64, -40);
    line(night.rectTransform(), "Subtitle", "Ne vedem mâine.", 36, -120);

    engine::ui::Button& parent = build::button(night.rectTransform(), "ParentButton", "Pentru părinți", {280, 64});
    parent.gameObject().getComponent<engine::ui::RectTransform>()->setAnchoredPosition({0, -250});

    auto& screen = root.gameObject().addComponent<DailyLimitScreen>();
    auto& goodbye = title.gameObject().addComponent<VimoUtils::Interface::SpokenLabel>();
    goodbye.clip = voices::loadVoice(world, "gata_pe_azi");
    // start() speaks through this reference; with no label set, the screen stays silent.
    screen.goodbye.reset(&goodbye);
    VimoUtils::Interface::MenuPointer::get().setCaptureEvents(false);
    parent.onClick.add([&world, &screen] {
        VimoUtils::Interface::Gate::ParentGate::Ask(world, [&world, &screen] {
            DailyLimitGuard::of(world).liftForToday();
            screen.close();
        });
    });
}

void watchDailyLimit(engine::World& world) {
    // Each call adds another handler, so one call per world is enough; registerScenes makes it.
    // The handler refers to the world and does not keep it alive.
    DailyLimitGuard::of(world).Reached.add([&world] { showDailyLimitScreen(world); });
}

}  // namespace demo
