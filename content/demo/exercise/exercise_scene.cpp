/*
 * Lays out the exercise, wires its parts into one ExerciseGame and plays it by simulated taps. The
 * pictures, keypad, answer boxes and hearts are built by helpers, and their references are stored
 * in the game's public fields. The keypad comes before the answer boxes because the typer keeps a
 * pointer to it. playExercise finds keys by object name, so the names given in keypad and those
 * tapped at the end have to agree.
 */
#include "content/demo/exercise/exercise_scene.h"

#include <string>

#include "content/demo/demo_sprites.h"
#include "content/demo/exercise/exercise_game.h"
#include "content/demo/games/game_frame.h"
#include "content/demo/games/game_instruction.h"
#include "content/demo/games/screen_place_anchor.h"
#include "content/demo/scene_parts.h"
#include "content/demo/tap.h"
#include "engine/core/world.h"
#include "engine/render/shape_painter.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "src/gameutil/blinker.h"
#include "src/gameutil/life_hud.h"
#include "src/gameutil/math_keyboard.h"
#include "src/gameutil/math_number_typer.h"
#include "src/gameutil/simple_calc_generator.h"
#include "src/interface/game/product_game_close_button.h"
#include "src/visual/object_sequence.h"

namespace demo {

namespace {

using VimoUtils::MathUtil::Blinker;
using VimoUtils::MathUtil::MathKeyboard;
using VimoUtils::MathUtil::MathNumberTyper;
using VimoUtils::MathUtil::SimpleCalcGenerator;

constexpr engine::Color kSky{0.99f, 0.93f, 0.78f, 1};
constexpr engine::Color kInk{0.2f, 0.15f, 0.35f, 1};
constexpr engine::Color kKey{0.25f, 0.5f, 0.85f, 1};
constexpr engine::Color kDelete{0.9f, 0.5f, 0.15f, 1};
constexpr engine::Color kEqual{0.2f, 0.65f, 0.3f, 1};
constexpr engine::Color kGold{1, 0.78f, 0.1f, 1};
constexpr engine::Color kRed{0.9f, 0.3f, 0.3f, 1};
constexpr engine::Color kGrey{0.7f, 0.7f, 0.75f, 1};
constexpr engine::Color kPaper{1, 1, 1, 1};

// Between the title and the keypad.
constexpr games::ScreenPlace kRelistenPlace{{1, 1}, {6.6f, games::kCornerInset}};
// Sets both the number of pictures in a group and the upper end of the generator's term ranges, so
// that a drawn term finds enough pictures. Totals reach 10, which is why there are two answer
// boxes.
constexpr int kMaxTerm = 5;
constexpr float kKeySize = 1.5f;  // 108 pixels at 1280x720
// Measured between key centres, which leaves a gap of 0.15 units between keys.
constexpr float kKeyStep = 1.65f;
constexpr float kPictureStep = 0.95f;

// Up to five pictures of one term, three to a row, centred on `centre`.
std::vector<engine::Ref<engine::GameObject>> pictureGroup(engine::World& world, const std::string& name,
                                                          engine::Vec3 centre, bool stars) {
    std::vector<engine::Ref<engine::GameObject>> pictures;
    for (int i = 0; i < kMaxTerm; ++i) {
        // The first row lies at centre.y and the second below it. The fifth picture has i = 4, so
        // i % 3 - 1 is 0 and i / 3 is 1: middle column, 0.95 units under the first row.
        const engine::Vec3 at{centre.x + static_cast<float>(i % 3 - 1) * kPictureStep,
                              centre.y - static_cast<float>(i / 3) * kPictureStep, 0};
        const std::string picture = name + std::to_string(i + 1);
        engine::GameObject& object =
            stars ? createStar(world, picture, at, 0.85f, kGold)
                  : spriteObject(world, picture, engine::shapes::circle(80, kRed), at).gameObject();
        pictures.emplace_back(object);
    }
    return pictures;
}

MathKeyboard& keypad(engine::World& world) {
    auto& board = world.createObject("Keypad").addComponent<MathKeyboard>();
    // The index is the digit itself, hence ten slots. Zero is filled apart from the loop because
    // its place in the last row does not follow the pattern of the others.
    board.numberKeys.resize(10);
    // 1 2 3 / 4 5 6 / 7 8 9 / delete 0 =
    const engine::Vec2 origin{4.3f, 2.4f};
    auto place = [&](int column, int row) {
        return engine::Vec3{origin.x + static_cast<float>(column) * kKeyStep,
                            origin.y - static_cast<float>(row) * kKeyStep, 0};
    };
    // Digit 6 gives column 5 % 3 = 2 and row 5 / 3 = 1, so its key is centred at x = 4.3 + 2 *
    // 1.65 = 7.6 and y = 2.4 - 1.65 = 0.75.
    for (int d = 1; d <= 9; ++d)
        board.numberKeys[static_cast<std::size_t>(d)] =
            &createButton(world, "Key" + std::to_string(d), std::to_string(d), place((d - 1) % 3, (d - 1) / 3),
                          {kKeySize, kKeySize}, kKey);
    board.numberKeys[0] = &createButton(world, "Key0", "0", place(1, 3), {kKeySize, kKeySize}, kKey);
    board.DeleteKey = &createButton(world, "Delete", "⌫", place(0, 3), {kKeySize, kKeySize}, kDelete);
    board.EqualKey = &createButton(world, "Equal", "=", place(2, 3), {kKeySize, kKeySize}, kEqual);
    return board;
}

// Two answer boxes, each a sequence of the digits 0-9 and an empty face over a white box, with a
// caret bar below it that shows only while it blinks.
MathNumberTyper& answerBoxes(engine::World& world, MathKeyboard& board, engine::Vec3 left) {
    auto& typer = world.createObject("Answer").addComponent<MathNumberTyper>();
    typer.keyboard = &board;
    typer.useBlinkers = true;
    for (int p = 0; p < 2; ++p) {
        // The boxes are 1.3 units wide and 1.5 apart, which leaves 0.2 between them.
        const engine::Vec3 at{left.x + static_cast<float>(p) * 1.5f, left.y, 0};
        // Order 10 puts the box over sprites at order 0 and under the digit faces, which label
        // sorts at 50.
        spriteObject(world, "AnswerBox" + std::to_string(p), engine::shapes::roundedRect(130, 160, kPaper), at, nullptr,
                     10);
        auto& bar = spriteObject(world, "Caret" + std::to_string(p), engine::shapes::roundedRect(110, 14, kPaper),
                                 {at.x, at.y - 1.0f, 0}, nullptr, 10);
        auto& caret = bar.gameObject().addComponent<Blinker>();
        caret.fullColor = kInk;
        caret.blinkColor = {kInk.r, kInk.g, kInk.b, 0.15f};
        caret.blinkDuration = 0.45f;
        caret.hideAfterDisplay = true;
        typer.carretBlinkers.emplace_back(caret);

        auto& digit =
            world.createObject("AnswerDigit" + std::to_string(p)).addComponent<VimoUtils::Visual::ObjectSequence>();
        // The faces are created at the local origin of this object, so placing it on the box
        // centres them there.
        digit.transform().setPosition(at);
        // The order of the children matters: 0 to 9 stand at the index equal to their digit, and
        // the empty face comes last at index 10.
        for (int d = 0; d <= 10; ++d) {
            const std::string text = d < 10 ? std::to_string(d) : "";
            auto& face = label(world, "Face" + std::to_string(d), text, {}, 9, kInk, &digit.transform());
            digit.children.emplace_back(face.gameObject());
        }
        // Done after the faces have been added, so that the index has a child to select.
        digit.setCurrentChildIndex(typer.NoValueIndex);
        typer.digits.emplace_back(digit);
    }
    return typer;
}

}  // namespace

void buildExerciseScene(engine::World& world) {
    createSceneCamera(world, kSky);
    createLabel(world, "Title", "Câte sunt în total?", {-2.2f, 4.1f, 0}, 7, kInk);
    auto& close = createButton(world, "Close", "X", {7.9f, 4.25f, 0}, {1.4f, 1.4f}, kGrey);
    close.addComponent<Scripts::Interface::GameCloseButton>();
    // The horizontal inset is worked out from the x of 7.9 used to create the button, so moving
    // the button means changing both lines.
    games::keepAtScreenPlace(close, {{1, 1}, {games::kLaidOutHalfWidth - 7.9f, 0.75f}});

    auto& game = world.createObject("ExerciseGame").addComponent<ExerciseGame>();
    auto& generator = game.gameObject().addComponent<SimpleCalcGenerator>();
    generator.firstTermRange = {1, kMaxTerm};
    generator.secondTermRange = {1, kMaxTerm};
    // The smallest total is 1 + 1 = 2 and the largest 5 + 5 = 10, so this range follows from the
    // term ranges and must grow with them. Starting the terms at 1 keeps a picture in both groups.
    generator.resultRange = {2, 2 * kMaxTerm};
    game.generator = &generator;

    game.firstPictures = pictureGroup(world, "Star", {-5.9f, 2.3f, 0}, true);
    createLabel(world, "Plus", "+", {-3.7f, 1.85f, 0}, 10, kInk);
    game.secondPictures = pictureGroup(world, "Ball", {-1.5f, 2.3f, 0}, false);

    game.calculation = &createLabel(world, "Calculation", "", {-4.2f, -0.9f, 0}, 10, kInk);
    game.keyboard = &keypad(world);
    // The left box is centred at -1.25 and the right one at 0.25, on the same height as the
    // calculation's text.
    game.typer = &answerBoxes(world, *game.keyboard, {-1.25f, -0.9f, 0});
    game.feedback = &createLabel(world, "Feedback", "", {-3.2f, -3.2f, 0}, 7, kInk);

    auto& hearts = VimoUtils::GameUtil::createLifeHUD(world, 3);
    hearts.transform().setLocalScale({0.55f, 0.55f, 1});
    games::keepAtScreenPlace(hearts.gameObject(), {{-1, 1}, {games::kLaidOutHalfWidth - 8.2f, 0.8f}});
    game.lives = &hearts;

    auto& instruction =
        games::addGameInstruction(world, "numara_si_scrie", &games::addRelistenButton(world, kRelistenPlace));
    instruction.hold(game);
    games::askAgainWith(instruction, game);
}

void playExercise(engine::World& world) {
    auto* game = world.findObjectOfType<ExerciseGame>();
    // Before the first round there is no calculation and after the end the game is dead; in both
    // cases the call taps nothing.
    if (!game || !game->current() || game->gameIsDead) return;
    const std::string answer = std::to_string(game->current()->getResult());
    const MathNumberTyper& typer = *game->typer;
    const int typed = typer.currentTypingIndex;
    // Anything typed that is not the start of the answer is deleted first.
    const std::string shown = typed > 0 ? std::to_string(typer.Value()) : "";
    // For the answer 10, a typed 3 is no prefix and is deleted, a typed 1 leads to Key0, and 10
    // leads to Equal. The length is compared as well because Value drops leading zeros: 07 reads
    // as 7 but has two digits typed, one more than the answer 7. After a right total has been
    // checked this taps Equal again, which the game ignores while it waits.
    if (answer.compare(0, shown.size(), shown) != 0 || typed > static_cast<int>(answer.size()))
        tapObject(world, "Delete");
    else if (typed < static_cast<int>(answer.size()))
        tapObject(world, "Key" + std::string(1, answer[static_cast<std::size_t>(typed)]));
    else
        tapObject(world, "Equal");
}

}  // namespace demo
