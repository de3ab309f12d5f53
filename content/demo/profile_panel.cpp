/*
 * Builds the menu button with the current child's picture and the panel where a child is picked,
 * added or removed and the daily limit is set. Both builders work from a snapshot taken by
 * shownProfiles(); a successful pick, add or remove goes through showChosenChild(), which loads
 * the menu again instead of patching the widgets. The parent's controls hang under one element
 * that starts inactive, is activated by the parent gate's callback and is hidden again at each
 * opening. Click handlers hold references to the world and to widgets, so those must live as long
 * as the buttons.
 */
#include "content/demo/profile_panel.h"

#include <algorithm>
#include <utility>

#include "content/demo/demo_sprites.h"
#include "content/demo/parent_view_scene.h"
#include "content/demo/pictures/picture_catalogue.h"
#include "content/demo/pictures/picture_library.h"
#include "content/demo/voices/spoken_name.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_builder.h"
#include "src/data/storage_environment.h"
#include "src/interface/gate/parent_gate.h"
#include "src/interface/menu/interface_button.h"
#include "src/interface/menu/profile_canvas.h"
#include "src/interface/navigation/navigator.h"
#include "src/interface/progress/daily_limit_guard.h"
#include "src/interface/progress/profile_store.h"
#include "src/interface/progress/progress_recorder.h"

namespace demo {

namespace {
namespace build = engine::ui::build;
using VimoUtils::Interface::Progress::Profile;
using VimoUtils::Interface::Progress::ProfileStore;
using VimoUtils::Interface::Progress::ProgressRecorder;

constexpr engine::Color kPanel{0.12f, 0.16f, 0.28f, 1};
constexpr engine::Color kChosen{1.00f, 0.80f, 0.10f, 1};
constexpr engine::Color kTile{0.22f, 0.27f, 0.42f, 1};
constexpr engine::Color kWhite{1, 1, 1, 1};
// Distance between the centres of neighbouring tiles; the tile backs are 170 wide, which leaves a
// gap of 20.
constexpr float kTileWidth = 190;
// World units of the menu's picture (the other menu buttons are 1.5).
constexpr float kButtonHeight = 1.6f;

// Copies the names into strings, so the result stays valid after the local catalogue is gone. The
// order is that of the group, and freeAnimal() depends on it when it takes the first free name.
std::vector<std::string> animalsOf(engine::World& world) {
    std::vector<std::string> names;
    // Held here: the group's entries point into the catalogue.
    const auto catalogue = pictures::PictureCatalogue::fromAssets(world);
    for (const auto* entry : catalogue.inGroup("animals")) names.push_back(entry->name);
    return names;
}

// The menu is built again, so its picture, the stars and this panel show the child now chosen.
void showChosenChild() {
    // The id is read back from the store, because after an add or a remove the handler does not
    // itself know who is current. The recorder is switched before the load, so the rebuilt menu
    // reads the stars of the right child.
    ProgressRecorder::switchProfile(ProfileStore::getInstance().current().id);
    VimoUtils::Interface::Navigation::Navigator::getInstance().LoadLevel("Interface");
}

// The children to show and the one playing; a scene built without the product's storage (the content
// check) shows the first child alone.
struct ShownProfiles {
    // Own copies, so tiles can be built from them without holding on to the store.
    std::vector<Profile> profiles;
    // Must be the id of one of the profiles: buildProfileButton() uses the result of its search
    // without testing for a miss.
    std::string currentId;
};
ShownProfiles shownProfiles() {
    // Tested before getInstance(), so the store is not touched when there is no storage. The
    // stand-alone child has an empty name and no siblings, so its tile gets neither a name text
    // nor a remove button.
    if (!VimoUtils::Data::storageEnvironmentInstalled())
        return {{{ProfileStore::FIRST_ID, ProfileStore::FIRST_PICTURE, ""}}, ProfileStore::FIRST_ID};
    const ProfileStore& store = ProfileStore::getInstance();
    return {store.profiles(), store.current().id};
}

// The button has no caption; its own image component carries the picture, and the spoken name is
// chosen by the same picture name, so the two cannot disagree.
engine::ui::Button& pictureButton(engine::World& world, engine::ui::RectTransform& parent, const Profile& profile,
                                  engine::Vec2 at) {
    engine::ui::Button& button = build::button(parent, "Profile_" + profile.id, "", {150, 150});
    auto* image = button.gameObject().getComponent<engine::ui::Image>();
    image->setSprite(engine::Sprite::whole(pictures::picture(world, profile.picture)));
    image->setColor(kWhite);
    button.gameObject().getComponent<engine::ui::RectTransform>()->setAnchoredPosition(at);
    voices::speakName(button.gameObject(), profile.picture);
    return button;
}

// `at` is the centre of the picture, not of the tile. The back is 220 high and sits 20 lower, so
// it reaches 90 above `at` and 130 below; the picture takes 75 each way, and the space left
// underneath holds the name at 104 below.
void profileTile(engine::World& world, engine::ui::RectTransform& panel, const Profile& profile, bool chosen,
                 engine::Vec2 at, engine::ui::RectTransform& parentOnly, bool removable) {
    engine::ui::Image& back = build::image(panel, "Tile_" + profile.id, chosen ? kChosen : kTile, {170, 220});
    back.rectTransform().setAnchoredPosition({at.x, at.y - 20});
    engine::ui::Button& pick = pictureButton(world, panel, profile, at);
    // Copied for the handlers: `profile` refers to a list local to buildProfilePanel(), which no
    // longer exists when a button is clicked.
    const std::string id = profile.id;
    pick.onClick.add([id] {
        // A choice the store turns down leaves the menu as it is, without a reload.
        if (ProfileStore::getInstance().choose(id)) showChosenChild();
    });
    if (!profile.name.empty()) {
        // The name is dark on the chosen child's gold tile and white on the others, to stay
        // readable on both.
        engine::ui::Text& name = build::text(panel, "Name_" + id, profile.name, 24, {170, 34});
        name.setColor(chosen ? kPanel : kWhite);
        name.setAlignment(engine::TextAnchor::MiddleCenter);
        name.rectTransform().setAnchoredPosition({at.x, at.y - 104});
    }
    // The caller passes false when there is a single child, so the last profile gets no remove
    // button.
    if (!removable) return;
    // Placed under the parent's element, so it shows and hides with the other parent controls.
    // That element is as large as the panel and centred on it, so the tile's coordinates hold
    // there too; the offset puts the button at the tile's upper right corner.
    engine::ui::Button& remove = build::button(parentOnly, "Remove_" + id, "✕", {56, 56});
    remove.gameObject().getComponent<engine::ui::RectTransform>()->setAnchoredPosition({at.x + 70, at.y + 80});
    remove.onClick.add([id] {
        if (ProfileStore::getInstance().remove(id)) showChosenChild();
    });
}

// Zero stands for no limit and has its own text. For example, 15 gives "15 minute" and 20 gives
// "20 de minute".
std::string limitText(int minutes) {
    if (minutes == 0) return "Joacă pe zi: oricât";
    // Romanian counts twenty and more with "de".
    return "Joacă pe zi: " + std::to_string(minutes) + (minutes >= 20 ? " de minute" : " minute");
}

// The parent's daily limit: the arrows step through the choices, stored at once.
void dailyLimitRow(engine::World& world, engine::ui::RectTransform& parentOnly) {
    using VimoUtils::Interface::Progress::DailyLimit;
    using VimoUtils::Interface::Progress::DailyLimitGuard;
    // Both arrow handlers keep a reference to this text; it shares its parent with the arrows.
    engine::ui::Text& shown =
        build::text(parentOnly, "DailyLimit", limitText(DailyLimitGuard::of(world).limit().minutes()), 30, {520, 64});
    shown.setColor(kWhite);
    shown.setAlignment(engine::TextAnchor::MiddleCenter);
    shown.rectTransform().setAnchoredPosition({0, -80});
    // One pass per arrow: step -1 lands at x = -320 and step 1 at x = 320, just outside the text,
    // which reaches 260 each way.
    for (const int step : {-1, 1}) {
        engine::ui::Button& arrow =
            build::button(parentOnly, step < 0 ? "DailyLimitLess" : "DailyLimitMore", step < 0 ? "◀" : "▶", {72, 64});
        arrow.gameObject().getComponent<engine::ui::RectTransform>()->setAnchoredPosition({step * 320.0f, -80});
        arrow.onClick.add([&world, &shown, step] {
            auto& guard = DailyLimitGuard::of(world);
            const auto& choices = DailyLimit::CHOICES;
            // Position of the present limit among the choices. A limit that is not in the list
            // gives the list's size, and then either arrow lands on the last choice.
            const auto at = std::find(choices.begin(), choices.end(), guard.limit().minutes()) - choices.begin();
            // The arrows stop at the ends instead of wrapping round. The signed type matters:
            // stepping down from 0 gives -1, which the clamp brings back to 0.
            const auto next = std::clamp<std::ptrdiff_t>(at + step, 0, std::ssize(choices) - 1);
            guard.choose(choices[static_cast<std::size_t>(next)]);
            // The text is taken from the guard again, so it shows the limit that the guard holds
            // after the choice.
            shown.setText(limitText(guard.limit().minutes()));
        });
    }
}

}  // namespace

// With animals cat, dog, cow and profiles showing cat and cow, the result is dog. Profiles are
// compared by picture, so names and ids play no part.
std::string freeAnimal(const std::vector<std::string>& animals, const std::vector<Profile>& profiles) {
    for (const std::string& animal : animals)
        if (std::none_of(profiles.begin(), profiles.end(), [&](const Profile& p) { return p.picture == animal; }))
            return animal;
    // An empty list has no front(), so the store's first picture stands in for it.
    return animals.empty() ? ProfileStore::FIRST_PICTURE : animals.front();
}

engine::GameObject& buildProfileButton(engine::World& world, engine::Vec3 at) {
    const ShownProfiles shown = shownProfiles();
    // A reference into `shown`, which therefore has to stay alive until the function ends.
    const Profile& current = *std::find_if(shown.profiles.begin(), shown.profiles.end(),
                                           [&](const Profile& p) { return p.id == shown.currentId; });
    engine::SpriteRenderer& sprite =
        clickableSprite(world, "ProfileButton", pictures::picture(world, current.picture), at);
    // Sprites are drawn at 100 pixels per world unit, so this scale brings a picture of
    // kPictureHeight pixels to 1.6 units. A height of 320 pixels, for instance, would be 3.2 units
    // unscaled and get the scale 0.5.
    const float scale = kButtonHeight * 100 / static_cast<float>(pictures::kPictureHeight);
    sprite.transform().setLocalScale({scale, scale, 1});
    engine::GameObject& button = sprite.gameObject();
    button.addComponent<VimoUtils::Interface::InterfaceButton>();
    voices::speakName(button, current.picture);
    return button;
}

// Returns the canvas with its root inactive, so the panel stays out of sight until it is opened.
VimoUtils::Interface::UI::ProfileCanvas& buildProfilePanel(engine::World& world) {
    engine::ui::RectTransform& root = build::overlayCanvas(world, "ProfileCanvas", {1280, 720}, 0.5f, 10);
    build::ensureEventSystem(world);
    engine::ui::Image& panel = build::image(root, "Panel", kPanel, {1200, 700});
    engine::ui::Text& title = build::text(panel.rectTransform(), "Title", "Cine se joacă?", 40, {640, 56});
    title.setColor(kWhite);
    title.setAlignment(engine::TextAnchor::MiddleCenter);
    title.rectTransform().setAnchoredPosition({0, 290});

    // What only a parent sees once the gate let them in.
    engine::ui::RectTransform& parentOnly = build::element(panel.rectTransform(), "ParentControls", {1200, 700});

    const ShownProfiles shown = shownProfiles();
    const auto& profiles = shown.profiles;
    // Centres the row on the panel: three children start at -190 and stand at -190, 0 and 190,
    // while a single child stands at 0.
    const float left = -kTileWidth * (static_cast<float>(profiles.size()) - 1) / 2;
    for (std::size_t i = 0; i < profiles.size(); ++i)
        profileTile(world, panel.rectTransform(), profiles[i], profiles[i].id == shown.currentId,
                    {left + static_cast<float>(i) * kTileWidth, 90}, parentOnly, profiles.size() > 1);

    // At the maximum the field and its button are not built at all. A removal reloads the menu, so
    // they come back as soon as there is room.
    if (profiles.size() < ProfileStore::kMaxProfiles) {
        engine::ui::InputField& name = build::inputField(parentOnly, "NewName", "Numele copilului", {360, 64});
        name.gameObject().getComponent<engine::ui::RectTransform>()->setAnchoredPosition({-200, -170});
        engine::ui::Button& add = build::button(parentOnly, "AddProfile", "Adaugă copil", {300, 64});
        add.gameObject().getComponent<engine::ui::RectTransform>()->setAnchoredPosition({180, -170});
        // The typed name and the list of profiles are both read at the click, not when the panel
        // is built. If the store refuses the new child, the panel stays open unchanged.
        add.onClick.add([&world, &name] {
            ProfileStore& profilesNow = ProfileStore::getInstance();
            if (profilesNow.add(freeAnimal(animalsOf(world), profilesNow.profiles()), name.text())) showChosenChild();
        });
    }
    dailyLimitRow(world, parentOnly);
    engine::ui::Button& report = build::button(parentOnly, "ParentViewButton", "Ce s-a jucat", {240, 56});
    report.gameObject().getComponent<engine::ui::RectTransform>()->setAnchoredPosition({0, 220});
    report.onClick.add([] { VimoUtils::Interface::Navigation::Navigator::getInstance().LoadLevel(kParentViewScene); });
    parentOnly.gameObject().setActive(false);

    engine::ui::Button& parent = build::button(panel.rectTransform(), "ParentButton", "Pentru părinți", {280, 56});
    parent.gameObject().getComponent<engine::ui::RectTransform>()->setAnchoredPosition({-180, -285});
    // The click itself reveals nothing: it hands the gate a callback, and that callback is what
    // activates the parent's controls.
    parent.onClick.add([&world, &parentOnly] {
        VimoUtils::Interface::Gate::ParentGate::Ask(world, [&parentOnly] { parentOnly.gameObject().setActive(true); });
    });
    engine::ui::Button& close = build::button(panel.rectTransform(), "CloseButton", "Închide", {220, 56});
    close.gameObject().getComponent<engine::ui::RectTransform>()->setAnchoredPosition({180, -285});

    auto& canvas = root.gameObject().addComponent<VimoUtils::Interface::UI::ProfileCanvas>();
    canvas.closeButton.reset(&close);
    // Hidden again at each opening, so passing the gate once does not leave the controls open for
    // the child who comes next.
    canvas.listen(canvas.opened, [&parentOnly] { parentOnly.gameObject().setActive(false); });
    root.gameObject().setActive(false);
    return canvas;
}

}  // namespace demo
