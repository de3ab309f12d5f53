/*
 * Follows a click from a key object through the keyboard's event to the typer, which shows the
 * digit, moves the caret and keeps the number. The helpers wire keyboard and typer by hand from
 * plain objects. The tests finish that wiring first and then step the runner once before any
 * click, because they never add the MouseEventSystem that click looks up on a key. The last test
 * runs a blinker alone and reads its colour frame by frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/render/sprite_renderer.h"
#include "src/events/mouse_event_system.h"
#include "src/gameutil/blinker.h"
#include "src/gameutil/math_keyboard.h"
#include "src/gameutil/math_number_typer.h"
#include "src/visual/object_sequence.h"
#include "tests/support/stepped_world_fixture.h"

namespace {

using engine::GameObject;
using engine::LogKind;
using VimoUtils::Events::MouseEventSystem;
using VimoUtils::Events::MouseEventType;
using VimoUtils::MathUtil::Blinker;
using VimoUtils::MathUtil::MathKeyboard;
using VimoUtils::MathUtil::MathKeyType;
using VimoUtils::MathUtil::MathNumberTyper;
using VimoUtils::Visual::ObjectSequence;

using Pressed = std::tuple<MathKeyType, int, GameObject*>;

class MathKeypadTest : public testsupport::SteppedWorldFixture {
protected:
    GameObject& key(const std::string& name) { return world.createObject(name); }

    // Ten digit keys, delete and equal; records every key it raises.
    MathKeyboard& keyboard() {
        auto& board = world.createObject("Keyboard").addComponent<MathKeyboard>();
        for (int d = 0; d < 10; ++d) board.numberKeys.emplace_back(key("Key" + std::to_string(d)));
        board.DeleteKey = &key("Delete");
        board.EqualKey = &key("Equal");
        // The handler holds a pointer to the fixture, so the event may be raised only while the
        // fixture lives. Entries land in click order, which the comparison of whole lists relies
        // on.
        board.MathKeyPressed.add([this](MathKeyType t, int v, GameObject* k) { pressed.emplace_back(t, v, k); });
        return board;
    }

    // Sends the event straight to the key's own component, with no pointer position involved. The
    // key must already have that component.
    static void click(GameObject* key, MouseEventType type = MouseEventType::CLICK) {
        key->getComponent<MouseEventSystem>()->dispatchMouse(type);
    }

    // `positions` digit displays of eleven children each (0-9 and the empty picture), each with a caret.
    MathNumberTyper& typer(MathKeyboard& board, int positions) {
        auto& t = world.createObject("Typer").addComponent<MathNumberTyper>();
        t.keyboard = &board;
        t.useBlinkers = true;
        for (int p = 0; p < positions; ++p) {
            auto& digit = world.createObject("Digit" + std::to_string(p)).addComponent<ObjectSequence>();
            for (int c = 0; c < 11; ++c)
                digit.children.emplace_back(world.createObject(std::to_string(c), &digit.transform()));
            // Index 10 is the empty picture, so a new display reads as nothing typed and not as a
            // typed 0.
            digit.setCurrentChildIndex(10);
            t.digits.emplace_back(digit);
            auto& caret = world.createObject("Caret" + std::to_string(p));
            caret.addComponent<engine::SpriteRenderer>();
            t.carretBlinkers.emplace_back(caret.addComponent<Blinker>());
        }
        return t;
    }

    static std::vector<bool> blinking(const MathNumberTyper& t) {
        std::vector<bool> out;
        for (auto& b : t.carretBlinkers) out.push_back(b->blink);
        return out;
    }

    // A negative entry stands for the delete key; other entries index numberKeys and must lie in 0
    // to 9. {4, -1} types a 4 and deletes it.
    void type(MathKeyboard& board, std::initializer_list<int> keys) {
        for (int k : keys) click(k < 0 ? board.DeleteKey.get() : board.numberKeys[static_cast<std::size_t>(k)].get());
    }

    std::vector<Pressed> pressed;
};

TEST_F(MathKeypadTest, KeysRaiseWhatTheyStandFor) {
    MathKeyboard& board = keyboard();
    board.AddKey = &key("Add");
    board.SubKey = &key("Sub");
    board.MultiplyKey = &key("Mul");
    board.DivideKey = &key("Div");
    // The four operation keys are assigned before this step. With delete and equal they make the
    // six special keys counted at the end.
    runner.step();

    click(board.numberKeys[7].get());
    click(board.numberKeys[0].get());
    for (const char* name : {"Delete", "Add", "Sub", "Mul", "Div", "Equal"}) click(world.find(name));
    // Presses and releases must raise nothing: the expected list holds eight entries, two for the
    // digits and six for the special keys, all from clicks.
    click(board.numberKeys[3].get(), MouseEventType::DOWN);
    click(board.EqualKey.get(), MouseEventType::UP);

    // Special keys carry -1 as their value, which keeps them apart from the digit key 0.
    const std::vector<Pressed> expected = {
        {MathKeyType::NUMBER, 7, board.numberKeys[7].get()}, {MathKeyType::NUMBER, 0, board.numberKeys[0].get()},
        {MathKeyType::DELETE, -1, world.find("Delete")},     {MathKeyType::ADD, -1, world.find("Add")},
        {MathKeyType::SUBTRACT, -1, world.find("Sub")},      {MathKeyType::MULTIPLY, -1, world.find("Mul")},
        {MathKeyType::DIVIDE, -1, world.find("Div")},        {MathKeyType::EQUAL, -1, world.find("Equal")},
    };
    EXPECT_EQ(pressed, expected);
    EXPECT_EQ(board.specialKeys.size(), 6u);
}

TEST_F(MathKeypadTest, TheTyperShowsAndCountsWhatWasTyped) {
    MathKeyboard& board = keyboard();
    MathNumberTyper& t = typer(board, 4);
    runner.step();
    EXPECT_EQ(blinking(t), (std::vector<bool>{true, false, false, false}));

    type(board, {4, 0, 7});
    EXPECT_EQ(t.Value(), 407);
    EXPECT_EQ(t.value, 407);
    // A typed 0 shows child 0, which differs from the empty child 10, so it counts as a digit: 4,
    // 0, 7 reads as 407.
    EXPECT_EQ(t.digits[1]->CurrentChildIndex(), 0u);
    EXPECT_EQ(blinking(t), (std::vector<bool>{false, false, false, true}));

    click(board.EqualKey.get());  // not a typing key
    EXPECT_EQ(t.Value(), 407);

    // Delete first steps back from index 3 to 2 and then empties that position, which leaves 4 and
    // 0.
    type(board, {-1});
    EXPECT_EQ(t.value, 40);  // the stored value follows a delete
    EXPECT_EQ(t.currentTypingIndex, 2);
    EXPECT_EQ(t.digits[2]->CurrentChildIndex(), 10u);

    // Starting at index 2, the 1 and 2 fill the last two positions and the 3 is dropped. The index
    // then rests at 4, one past the last position, so no caret blinks.
    type(board, {1, 2, 3});  // the third digit finds the display full
    EXPECT_EQ(t.Value(), 4012);
    EXPECT_EQ(t.currentTypingIndex, 4);
    EXPECT_EQ(blinking(t), (std::vector<bool>{false, false, false, false}));

    t.Clear();
    EXPECT_EQ(t.value, 0);  // and a clear
    EXPECT_EQ(t.currentTypingIndex, 0);
    for (auto& d : t.digits) EXPECT_EQ(d->CurrentChildIndex(), 10u);

    type(board, {-1});  // deleting on an empty display keeps it empty, caret on the first position
    EXPECT_EQ(t.Value(), 0);
    EXPECT_EQ(t.currentTypingIndex, 0);
    EXPECT_EQ(blinking(t), (std::vector<bool>{true, false, false, false}));

    // The display is empty at this point, so a 5 that got through would make the value 5.
    t.canType = false;
    type(board, {5});
    EXPECT_EQ(t.Value(), 0);
}

TEST_F(MathKeypadTest, TheValueSkipsEmptyPositionsOnTheRightOnly) {
    MathKeyboard& board = keyboard();
    MathNumberTyper& t = typer(board, 4);
    runner.step();
    t.digits[0]->setCurrentChildIndex(3);
    t.digits[2]->setCurrentChildIndex(5);  // set by hand: a gap at position 1
    // The pictures shown decide the value, since nothing was typed. The gap at position 1 counts
    // as 0, while the empty position 3 is left out and adds no factor of ten: 3, 0, 5 gives 305.
    EXPECT_EQ(t.Value(), 305);
}

TEST_F(MathKeypadTest, TheTyperWarnsAboutKeysItIgnoresAndUnmatchedCarets) {
    MathKeyboard& board = keyboard();
    board.AddKey = &key("Add");
    MathNumberTyper& t = typer(board, 2);
    // Leaves two digits with one caret. The mismatch and the unsupported add key are both reported
    // by the end of the step, yet neither stops the 9 from being typed.
    t.carretBlinkers.pop_back();
    runner.step();
    EXPECT_TRUE(log.has(LogKind::Warning, "MathNumberTyper only supports numbers and delete"));
    EXPECT_TRUE(log.has(LogKind::Error, "The number of digits and blinkers must mach!"));
    click(board.AddKey.get());
    type(board, {9});
    EXPECT_EQ(t.Value(), 9);
}

TEST_F(MathKeypadTest, ABlinkerSwapsColoursWhileBlinkingAndCanHide) {
    auto& caret = world.createObject("Caret");
    auto& renderer = caret.addComponent<engine::SpriteRenderer>();
    // A colour set by hand before the blinker is added, so the check after the step shows that the
    // blinker replaces it.
    renderer.setColor({0.2f, 0.2f, 0.2f, 1});
    auto& blinker = caret.addComponent<Blinker>();
    blinker.blinkDuration = 0.5f;
    runner.step();
    EXPECT_EQ(renderer.color(), blinker.fullColor);  // set when enabled

    blinker.blink = true;
    std::vector<float> alphas;
    // The fainter colour comes on the very first blinking frame, so eight frames cover two full
    // rounds starting at 0.8.
    for (int i = 0; i < 8; ++i) {
        runner.step();
        alphas.push_back(renderer.color().a);
    }
    // Quarter-second frames, half-second blinks: two frames per colour.
    EXPECT_EQ(alphas, (std::vector<float>{0.8f, 0.8f, 1, 1, 0.8f, 0.8f, 1, 1}));

    blinker.blink = false;
    blinker.hideAfterDisplay = true;
    runner.step(2);
    EXPECT_EQ(renderer.color(), (engine::Color{0, 0, 0, 0}));

    // Enabled again: full colour at once.
    blinker.hideAfterDisplay = false;
    blinker.setEnabled(false);
    blinker.setEnabled(true);
    EXPECT_EQ(renderer.color(), blinker.fullColor);
}

}  // namespace
