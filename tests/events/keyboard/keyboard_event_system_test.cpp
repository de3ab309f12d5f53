/*
 * Feeds scripted key presses into a stepped world and checks which events the shared keyboard
 * system raises, in which frame and in what order. The fixture attaches one recording handler to
 * the singleton before each test and resets the singleton afterwards. Tests first choose the
 * monitored keys or mappings, then script input for frames still to come, then step and compare
 * the recorded texts. Frame numbers keep counting through a test, so a later script entry must
 * name a later frame.
 */
#include "src/events/keyboard_event_system.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/input_script.h"
#include "src/common/exceptions.h"
#include "tests/events/keyboard/events_fixture.h"

namespace {

using engine::KeyCode;
using engine::LogKind;
using VimoUtils::Events::KeyboardEventSystem;
using VimoUtils::Events::KeyboardEventType;

constexpr KeyCode kA = engine::letterKey('a'), kB = engine::letterKey('b'), kC = engine::letterKey('c'),
                  kD = engine::letterKey('d'), kE = engine::letterKey('e');

class KeyboardEventSystemTest : public eventstest::EventsFixture {
protected:
    void SetUp() override {
        // An entry reads like "1:DOWN A". The arithmetic turns a lower-case letter code into upper
        // case, 97 - 97 + 65 = 65 for A, so it suits letter keys only.
        keys().KeyBoardEvent.add([this](KeyboardEventType type, KeyCode key) {
            events.push_back(std::to_string(world.time().frameCount) + ":" + name(type) + " " +
                             static_cast<char>(static_cast<int>(key) - 'a' + 'A'));
        });
    }
    // The instance is reached through a static accessor. Without the reset, its keys and a handler
    // that captures this fixture could carry over into the next test.
    void TearDown() override { KeyboardEventSystem::reset(); }

    static KeyboardEventSystem& keys() { return KeyboardEventSystem::getInstance(); }
    static const char* name(KeyboardEventType t) {
        switch (t) {
            case KeyboardEventType::UP: return "UP";
            case KeyboardEventType::DOWN: return "DOWN";
            case KeyboardEventType::PRESSED: return "PRESSED";
        }
        return "?";
    }

    engine::InputScript script{world, kStep};
    std::vector<std::string> events;
};

TEST_F(KeyboardEventSystemTest, HeldKeyIsDownAndPressedThenPressedThenUp) {
    keys().addKey(kA);
    // Three steps from frame 1 put the release in frame 4. That frame reports only UP, and
    // isPressed is already false in it.
    script.holdKey(1, kA, 3 * kStep);
    std::vector<bool> held;
    for (int i = 0; i < 5; ++i) {
        runner.step();
        held.push_back(keys().isPressed(kA));
    }
    EXPECT_EQ(events, (std::vector<std::string>{"1:DOWN A", "1:PRESSED A", "2:PRESSED A", "3:PRESSED A", "4:UP A"}));
    EXPECT_EQ(held, (std::vector<bool>{true, true, true, false, false}));
}

TEST_F(KeyboardEventSystemTest, KeysReportInTheOrderTheyWereAddedAndOnlyWhenMonitored) {
    // C is given twice but monitored once, at its first position, which also puts its events ahead
    // of those of A.
    keys().addKey(std::vector<KeyCode>{kC, kA, kC});
    script.pressKey(1, kA).pressKey(1, kB).pressKey(1, kC);
    runner.step();
    EXPECT_EQ(keys().monitoredKeys(), (std::vector<KeyCode>{kC, kA}));
    EXPECT_EQ(events, (std::vector<std::string>{"1:DOWN C", "1:PRESSED C", "1:DOWN A", "1:PRESSED A"}));

    // C is removed right after its press, so its release in frame 2 goes unreported and only A
    // gives an UP.
    keys().removeKey(kC);
    events.clear();
    script.pressKey(3, kC);
    runner.step(3);
    EXPECT_EQ(events, (std::vector<std::string>{"2:UP A"}));
    // Asking about an unmonitored key returns false and logs a warning, so this call has to come
    // before the log check.
    EXPECT_FALSE(keys().isPressed(kC));
    EXPECT_TRUE(
        log.has(LogKind::Warning, "You are trying to check that status of:C but this key is not being monitored!"));
}

TEST_F(KeyboardEventSystemTest, MappedPhysicalKeyActsAsItsTarget) {
    keys().addKey(kB);
    // The physical key comes first and the monitored target second. B is added beforehand because
    // a target that is not monitored draws a warning.
    keys().addMap(kA, kB);
    EXPECT_EQ(log.count(LogKind::Warning, "Mapping unsuccessfull"), 0);
    script.holdKey(1, kA, 2 * kStep);
    runner.step();
    EXPECT_EQ(events, (std::vector<std::string>{"1:DOWN B", "1:PRESSED B"}));
    EXPECT_TRUE(keys().isPressed(kA));
    EXPECT_TRUE(keys().isPressed(kB));
    runner.step(2);
    EXPECT_EQ(events.back(), "3:UP B");
    EXPECT_FALSE(keys().isPressed(kA));

    // The mapping is removed by its target B, not by the physical key A. B stays monitored, yet A
    // no longer reaches it.
    keys().removeMap(kB);
    events.clear();
    script.pressKey(5, kA);
    runner.step(2);
    EXPECT_TRUE(events.empty());
}

TEST_F(KeyboardEventSystemTest, MappingChecksWarnAndASecondMappingOfTheSameKeyIsAnError) {
    keys().addKey(std::vector<KeyCode>{kA, kB});
    keys().addMap(kA, kB);  // made despite the warning
    EXPECT_TRUE(log.has(LogKind::Warning, "Mapping unsuccessfull, original key is akready monitored."));
    keys().addMap(kD, kC);
    EXPECT_TRUE(log.has(LogKind::Warning, "Mapping unsuccessfull, mapped key is not monitored"));
    // B already stands for A, so a second source is refused with an exception. This also shows
    // that the first mapping was kept.
    EXPECT_THROW(keys().addMap(kE, kB), VimoUtils::ArgumentException);

    script.pressKey(1, kD);
    runner.step();
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(keys().isPressed(kD));  // D was never mapped nor monitored
}

TEST_F(KeyboardEventSystemTest, ResetDestroysTheObjectAtOnceAndTheNextInstanceStartsEmpty) {
    keys().addAllKeys();
    for (KeyCode k : KeyboardEventSystem::LetterCodes) EXPECT_TRUE(keys().isPressed(k) == false);
    EXPECT_EQ(KeyboardEventSystem::LetterCodes.front(), kA);
    EXPECT_EQ(static_cast<int>(KeyboardEventSystem::LetterCodes.back()), 122);
    EXPECT_EQ(log.count(LogKind::Warning, "not being monitored"), 0);
    ASSERT_NE(world.find(KeyboardEventSystem::OBJECT_NAME), nullptr);

    KeyboardEventSystem::reset();
    EXPECT_EQ(world.find(KeyboardEventSystem::OBJECT_NAME), nullptr);
    // This call creates the new instance, so it must follow the find above, which would otherwise
    // see the object again.
    EXPECT_TRUE(keys().monitoredKeys().empty());
    script.pressKey(1, KeyCode::Escape);
    runner.step();
    EXPECT_TRUE(events.empty());  // the old object's handlers went with it
}

}  // namespace
