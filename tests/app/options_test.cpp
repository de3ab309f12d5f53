/*
 * Checks how command-line words become an Options value, through app::parseOptions and the usage
 * text. Good input is compared field by field, bad input must throw std::invalid_argument, and
 * values at the edges of the allowed ranges must pass. The tests share no state, so they can run
 * in any order.
 */
#include "app/options.h"

#include <gtest/gtest.h>

namespace {

// One call mixes flags, options that take the next word as their value and a bare word, so an
// option that swallowed too much or too little would upset the rest. The bare word lands in
// plainArguments.
TEST(Options, ParsesEveryKind) {
    auto o =
        app::parseOptions({"--headless", "--frames", "12", "--scene", "Interface", "--seed", "7", "--data-dir",
                           "/tmp/d", "--resolution", "800x600", "--fullscreen", "--kiosk", "disable_connectivity"});
    EXPECT_TRUE(o.headless);
    EXPECT_TRUE(o.kiosk);
    EXPECT_EQ(o.frames, 12);
    EXPECT_EQ(o.scene, "Interface");
    EXPECT_EQ(o.seed, 7u);
    EXPECT_EQ(o.dataDir, "/tmp/d");
    EXPECT_EQ(o.resolution, std::make_pair(800, 600));
    EXPECT_EQ(o.fullscreen, true);
    EXPECT_EQ(o.plainArguments, std::vector<std::string>{"disable_connectivity"});
}

// Commas separate the sizes and their order is kept; a single size still gives a list, of one
// pair.
TEST(Options, CheckLayoutTakesAListOfSizes) {
    EXPECT_EQ(app::parseOptions({"--check-layout", "1024x768,2560x1080"}).checkLayout,
              (std::vector<std::pair<int, int>>{{1024, 768}, {2560, 1080}}));
    EXPECT_EQ(app::parseOptions({"--check-layout", "800x600"}).checkLayout,
              (std::vector<std::pair<int, int>>{{800, 600}}));
}

TEST(Options, RejectsBadInput) {
    // The list covers a missing value, text that is no number or has a tail (1s), numbers out of
    // range or not finite, and sizes with a missing, zero, negative, oversized or third part. One
    // empty or wrong item spoils a whole --check-layout list, even beside a good one.
    for (auto args : std::vector<std::vector<std::string>>{{"--frames"},
                                                           {"--frames", "x"},
                                                           {"--frames", "-1"},
                                                           {"--frames", "99999999999999999999"},
                                                           {"--bogus"},
                                                           {"--seconds", "1s"},
                                                           {"--seconds", "nan"},
                                                           {"--seconds", "inf"},
                                                           {"--seconds", "-inf"},
                                                           {"--seconds", "1e300"},
                                                           {"--seconds", "-0.5"},
                                                           {"--at", "nan"},
                                                           {"--at", "-1"},
                                                           {"--resolution", "800"},
                                                           {"--resolution", "0x0"},
                                                           {"--resolution", "800x0"},
                                                           {"--resolution", "-800x600"},
                                                           {"--resolution", "800x-600"},
                                                           {"--resolution", "100000x600"},
                                                           {"--resolution", "800x600x2"},
                                                           {"--resolution", "x600"},
                                                           {"--check-layout", "1024x768,"},
                                                           {"--check-layout", ",1024x768"},
                                                           {"--check-layout", "1024x768,wide"}})
        EXPECT_THROW(app::parseOptions(args), std::invalid_argument) << args[0] << " " << args.back();
}

// These values must still be taken, sides of 1 and 16384 among them, where the test above wants
// -0.5 seconds and sides of 0 and 100000 refused.
TEST(Options, AcceptsTheLimits) {
    auto o = app::parseOptions({"--seconds", "0", "--at", "31536000", "--resolution", "1x16384"});
    EXPECT_EQ(o.seconds, 0.0);
    EXPECT_EQ(o.screenshotAt, 31536000.0);
    EXPECT_EQ(o.resolution, std::make_pair(1, 16384));
}

TEST(Options, HelpListsKioskMode) { EXPECT_NE(std::string(app::usageText()).find("--kiosk"), std::string::npos); }

TEST(Options, TheMessageNamesTheOptionAndTheValue) {
    try {
        app::parseOptions({"--seconds", "nan"});
        // Reached only when nothing was thrown, so a parser that lets nan through fails here
        // instead of passing without a check.
        FAIL();
    } catch (const std::invalid_argument& e) {
        EXPECT_NE(std::string(e.what()).find("--seconds"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("'nan'"), std::string::npos) << e.what();
    }
}

}  // namespace
