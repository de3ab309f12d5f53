/*
 * Builds the level choice and the score screen, and taps their buttons for a scripted player. Both
 * scenes create their buttons first as ordinary objects and then hand pointers to a controlling
 * component, the selector or the game control. The outro reads the score once while it is being
 * built, so the score has to be set before that. The two drivers at the end find their buttons by
 * object name, which must match the names used in the builders.
 */
#include "content/demo/game_scenes.h"

#include <string>

#include "content/demo/scene_parts.h"
#include "content/demo/tap.h"
#include "content/demo/voices/spoken_name.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/text_mesh.h"
#include "src/interface/game/dificulty_selector.h"
#include "src/interface/game/game_control.h"
#include "src/interface/game/product_game_close_button.h"
#include "src/interface/game/stars_score_helper.h"

namespace demo {

namespace {

constexpr engine::Color kSky{0.55f, 0.78f, 0.95f, 1};
constexpr engine::Color kInk{0.1f, 0.12f, 0.25f, 1};
constexpr engine::Color kGreen{0.2f, 0.65f, 0.3f, 1};
constexpr engine::Color kBlue{0.2f, 0.45f, 0.85f, 1};
constexpr engine::Color kOrange{0.95f, 0.55f, 0.1f, 1};
constexpr engine::Color kGold{1, 0.8f, 0.1f, 1};
constexpr engine::Color kGrey{0.7f, 0.7f, 0.75f, 1};
constexpr engine::Vec2 kButtonSize{3.6f, 1.4f};

// Levels 50, 75 and 100 earn one, two and three stars.
int starsFor(int level) { return level >= 100 ? 3 : level >= 75 ? 2 : level >= 50 ? 1 : 0; }

// The way out of a game's scenes: a tap here or the Escape key goes back to the main menu.
void createCloseButton(engine::World& world) {
    createButton(world, "Close", "X", {7.6f, 4.1f, 0}, {1, 1}, kGrey)
        .addComponent<Scripts::Interface::GameCloseButton>();
}

// A level is a card a child reads by its stars: one for the easier level, two for the harder one; the
// caption sits under them for the grown-up.
engine::GameObject& levelCard(engine::World& world, const std::string& name, const std::string& caption, float x,
                              engine::Color color, int stars) {
    constexpr engine::Vec2 kCard{3.6f, 3.4f};
    constexpr float kStar = 1.3f, kStarsY = 0.45f;
    engine::GameObject& card = createButton(world, name, caption, {x, -0.5f, 0}, kCard, color);
    // This relies on createButton naming its text object after the button, such as "MedieLabel"
    // for "Medie", and on that name being unique in the world.
    if (auto* text = world.find(name + "Label")->getComponent<engine::TextMesh>()) {
        text->transform().setLocalPosition({0, -1.05f, 0});
        text->setRectSize({kCard.x, 1});
        // Taken from the ordinary button height, not the card's: 1.4 * 4 = 5.6.
        text->setFontSize(kButtonSize.y * 4);
    }
    for (int i = 0; i < stars; ++i) {
        // Centres the row on the card. Two stars lie at -0.5 and 0.5 times 1.365, about 0.68 to
        // either side; a single star gets 0.
        const float offset = (static_cast<float>(i) - static_cast<float>(stars - 1) / 2) * kStar * 1.05f;
        // The position includes the card's own x and y, so the star is placed in world coordinates
        // first and attached to the card afterwards.
        createStar(world, name + "Star" + std::to_string(i + 1), {x + offset, -0.5f + kStarsY, 0}, kStar, kGold)
            .transform()
            .setParent(&card.transform());
    }
    return card;
}

}  // namespace

void buildDifficultySelector(engine::World& world) {
    createSceneCamera(world, kSky);
    createLabel(world, "Title", "Alege nivelul", {0, 2.6f, 0}, 9, kInk);
    auto& selector = world.createObject("DificultySelector").addComponent<VimoUtils::Interface::DificultySelector>();
    selector.medieButton = &levelCard(world, "Medie", "Mediu", -2.6f, kBlue, 1);
    selector.mareButton = &levelCard(world, "Mare", "Greu", 2.6f, kOrange, 2);
    voices::speakName(*selector.medieButton, "nivel_mediu");
    voices::speakName(*selector.mareButton, "nivel_greu");
    createCloseButton(world);
}

void buildOutro(engine::World& world) {
    using VimoUtils::Interface::StarsScoreHelper;
    createSceneCamera(world, kSky);
    // One number drives title, stars and text, with different limits: 20 gives "Bravo!" and three
    // grey stars, 75 gives two gold ones, and 0 asks the child to try again.
    const int level = StarsScoreHelper::GetScore();
    createLabel(world, "Title", level > 0 ? "Bravo!" : "Mai încearcă!", {0, 3.2f, 0}, 9, kInk);
    const int earned = starsFor(level);
    // Three stars are drawn whatever the score, and gold fills them from the left.
    for (int i = 0; i < 3; ++i)
        createStar(world, "Star" + std::to_string(i + 1), {static_cast<float>(i - 1) * 2.2f, 1.0f, 0}, 1.8f,
                   i < earned ? kGold : kGrey);
    createLabel(world, "Score", "Scor: " + std::to_string(level) + " din 100", {0, -0.6f, 0}, 6, kInk);
    auto& control = world.createObject("GameControl").addComponent<VimoUtils::Interface::GameControl>();
    control.continueButton = &createButton(world, "Continue", "Continuă", {2.6f, -2.8f, 0}, kButtonSize, kGreen);
    control.restartButton = &createButton(world, "Restart", "Din nou", {-2.6f, -2.8f, 0}, kButtonSize, kBlue);
    voices::speakName(*control.continueButton, "mai_departe");
    voices::speakName(*control.restartButton, "din_nou");
}

// "Medie" is the object name of the card, not its caption "Mediu".
void chooseMediumDifficulty(engine::World& world) { tapObject(world, "Medie"); }
void continueFromOutro(engine::World& world) { tapObject(world, "Continue"); }

}  // namespace demo
