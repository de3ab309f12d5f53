/*
 * Tests a number display made of several ObjectSequence positions, each of which shows one of its
 * children as a digit. The number arrives through setNumber or by writing currentNumber, and a
 * written value is picked up in the next frame. The fixture turns the visible children into a
 * short string that the tests compare.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/backend/null/headless_runner.h"
#include "engine/core/world.h"
#include "src/visual/number_display_mouse_event.h"
#include "src/visual/object_sequence_number_display.h"
#include "tests/support/log_capture.h"

namespace {

using engine::LogKind;
using VimoUtils::Visual::ObjectSequence;
using VimoUtils::Visual::ObjectSequenceNumberDisplay;

class NumberDisplayTest : public ::testing::Test {
protected:
    // Three digit positions of ten children each; child i shows digit (i + startFrom) mod 10.
    ObjectSequenceNumberDisplay& display(int startFrom = 0, bool autoHideZero = true, int start = 0) {
        auto& go = world.createObject("display");
        auto& d = go.addComponent<ObjectSequenceNumberDisplay>();
        d.spritesStartFrom = startFrom;
        d.AutoHideZero = autoHideZero;
        d.currentNumber = start;
        // Positions run from the highest digit to the lowest, so 42 leaves numbers[0] hidden and
        // puts 4 and 2 in the next two.
        for (int p = 0; p < 3; ++p) {
            auto& position = world.createObject("pos" + std::to_string(p), &go.transform());
            auto& seq = position.addComponent<ObjectSequence>();
            // With startFrom 1 the children are named 1 to 9 and then 0, so the digit 0 sits at
            // index 9.
            for (int c = 0; c < 10; ++c)
                seq.children.emplace_back(
                    &world.createObject(std::to_string((c + startFrom) % 10), &position.transform()));
            d.numbers.emplace_back(&seq);
        }
        return d;
    }
    // What the display shows: the shown digit of each visible position, "_" for a hidden one.
    static std::string shown(const ObjectSequenceNumberDisplay& d) {
        std::string out;
        for (const auto& seq : d.numbers) out += seq->gameObject().activeSelf() ? seq->CurrentChild()->name() : "_";
        return out;
    }

    vimo_test::LogCapture log{vimo_test::LogCapture::OwnThread};
    engine::World world;
    engine::HeadlessRunner runner{world};
};

// The last position stays visible for 0, which reads "__0" and not an empty display. Hiding
// applies only to leading zeros: the middle 0 of 305 stays. For 40 with startFrom 1, the digits 0,
// 4, 0 select children 9, 3, 9.
TEST_F(NumberDisplayTest, ShowsNumbersWithLeadingZerosHiddenOrShown) {
    struct Case {
        int number;
        int startFrom;
        bool autoHideZero;
        const char* shows;
    };
    for (const Case& c : {Case{42, 0, true, "_42"}, Case{0, 0, true, "__0"}, Case{7, 0, false, "007"},
                          Case{305, 0, true, "305"}, Case{0, 1, true, "__0"}, Case{40, 1, false, "040"}}) {
        auto& d = display(c.startFrom, c.autoHideZero);
        d.setNumber(c.number);
        EXPECT_EQ(shown(d), c.shows) << c.number << " from " << c.startFrom;
        EXPECT_EQ(d.currentNumber, c.number);
    }
    // A wrong digit offset would make a sequence clamp its index and warn, even where the picture
    // happens to look right.
    EXPECT_EQ(log.count(LogKind::Warning, "Cannot set current sprite index"), 0);
}

TEST_F(NumberDisplayTest, FirstFrameDrawsTheStartNumberAndLaterChangesFollow) {
    auto& d = display(0, true, 0);
    runner.step();
    EXPECT_EQ(shown(d), "__0");
    // Drawing clears the flag.
    EXPECT_FALSE(d.reDraw);
    d.currentNumber = 42;
    runner.step();
    EXPECT_EQ(shown(d), "_42");
    // A handler added to the same object finds the display as its target by itself.
    EXPECT_EQ(d.gameObject().addComponent<VimoUtils::Events::NumberDisplayMouseEvent>().actualTarget.get(), &d);
}

TEST_F(NumberDisplayTest, RefusedNumbersLeaveTheDisplayAndAreReportedOnce) {
    auto& d = display(0, true, 42);
    runner.step();
    d.currentNumber = 1000;
    // The refused value stays in the field for five frames, yet only one warning may appear.
    runner.step(5);
    EXPECT_EQ(shown(d), "_42");
    EXPECT_EQ(log.count(LogKind::Warning, "Cannot display 1000. Maximum amount of digits is: 3"), 1);
    d.setNumber(-5);
    // setNumber refuses at once, without waiting for a frame.
    EXPECT_TRUE(log.has(LogKind::Warning, "Cannot display -5. Value must be positive."));
    EXPECT_EQ(shown(d), "_42");
    d.currentNumber = 7;
    runner.step();
    // A refusal does not block the display; the next valid number is drawn as usual.
    EXPECT_EQ(shown(d), "__7");
}

}  // namespace
