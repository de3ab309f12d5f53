#include "app/options.h"

#include <gtest/gtest.h>

namespace {

TEST(Options, ParsesEveryKind) {
    auto o = app::parseOptions({"--headless", "--frames", "12", "--scene", "Interface", "--seed", "7", "--data-dir",
                                "/tmp/d", "--resolution", "800x600", "--fullscreen", "disable_connectivity"});
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.frames, 12);
    EXPECT_EQ(o.scene, "Interface");
    EXPECT_EQ(o.seed, 7u);
    EXPECT_EQ(o.dataDir, "/tmp/d");
    EXPECT_EQ(o.resolution, std::make_pair(800, 600));
    EXPECT_EQ(o.fullscreen, true);
    EXPECT_EQ(o.plainArguments, std::vector<std::string>{"disable_connectivity"});
}

TEST(Options, RejectsBadInput) {
    for (auto args : std::vector<std::vector<std::string>>{
             {"--frames"}, {"--frames", "x"}, {"--frames", "-1"}, {"--resolution", "800"}, {"--bogus"}, {"--seconds", "1s"}})
        EXPECT_THROW(app::parseOptions(args), std::invalid_argument) << args[0];
}

}  // namespace
