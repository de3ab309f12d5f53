// The logo crash guard: a counter of unfinished logo starts in the preferences store.
#include <gtest/gtest.h>

#include <optional>

#include "tests/video/support/video_fixture.h"

namespace {

using namespace videotest;
using engine::LogKind;
using engine::platform::PreferencesStore;

// One row of the guard's decision table: the stored count and the two static flags before the
// start, then whether the video plays and what is left afterwards. An empty count means that the
// key is absent from the store.
struct GuardCase {
    const char* name;
    std::optional<int> storedCount;
    bool repeatedFail;
    bool retry;
    const char* movie;
    bool plays;
    std::optional<int> countAfter;
    bool repeatedFailAfter;
};

class LogoGuardTest : public VideoFixture, public ::testing::WithParamInterface<GuardCase> {};

TEST_P(LogoGuardTest, DecidesWhetherTheVideoPlays) {
    const GuardCase& c = GetParam();
    // The count is saved before the player opens, as if an earlier run had left it behind.
    if (c.storedCount) {
        preferences->setInt("LOGO_RETRY_COUNT", *c.storedCount);
        preferences->save();
    }
    FullscreenPlayer::VideoPlayerRepeatedFail = c.repeatedFail;
    FullscreenPlayer::IsRetryAfterRepeatedFail = c.retry;
    MovieConfig::Create(c.movie, "Interface", "Interface", false, false, false, false, false, MovieType::NORMAL, true);
    std::optional<int> countWhenReady;
    // Reads the file through a separate store object at the moment the video is ready. A count
    // that was set in memory but not yet saved would be missed here, which is the point of the
    // check.
    video->prepared.add([&] {
        PreferencesStore onDisk(PreferencesStore::fileIn(data.path()));
        if (onDisk.hasKey("LOGO_RETRY_COUNT")) countWhenReady = onDisk.getInt("LOGO_RETRY_COUNT");
    });

    openPlayer();
    runner->runFor(0.5);

    EXPECT_EQ(opened(), c.plays);
    PreferencesStore onDisk(PreferencesStore::fileIn(data.path()));
    EXPECT_EQ(onDisk.hasKey("LOGO_RETRY_COUNT"), c.countAfter.has_value());
    if (c.countAfter) {
        EXPECT_EQ(onDisk.getInt("LOGO_RETRY_COUNT"), *c.countAfter);
    }
    // The flag is static and outlives the player, so a refusal in one scene also blocks later
    // videos.
    EXPECT_EQ(FullscreenPlayer::VideoPlayerRepeatedFail, c.repeatedFailAfter);
    // A retry is allowed once only.
    EXPECT_FALSE(FullscreenPlayer::IsRetryAfterRepeatedFail);
    if (c.plays) {
        // The count is on storage before the video starts, so a crash during it is remembered.
        EXPECT_EQ(countWhenReady, c.countAfter);
        EXPECT_EQ(activeScene(), "VideoPlayer");
    } else {
        // A bypassed video moves straight on to its target.
        EXPECT_EQ(activeScene(), "Interface");
    }
    // The message belongs to a flag that was already set on entry. A start that reaches the limit
    // itself, as in CountTwoBreaks, sets the flag without logging this text.
    EXPECT_EQ(log.has(LogKind::Error, "Skipping video playback, player has repeated fail flag set!"),
              c.repeatedFail && !c.retry);
}

// A logo start with a count below two adds one and plays, so 0 becomes 1 and 1 becomes 2. At two
// the video is refused, the count stays and the flag is set. A retry plays even then, leaving both
// count and flag alone. Names are compared without regard to case and with or without the
// extension, but logo2.mp4 is another video and is not counted.
INSTANTIATE_TEST_SUITE_P(
    Table, LogoGuardTest,
    ::testing::Values(GuardCase{"FirstStart", std::nullopt, false, false, "logo.mp4", true, 1, false},
                      GuardCase{"CountZero", 0, false, false, "logo.mp4", true, 1, false},
                      GuardCase{"CountOne", 1, false, false, "logo.mp4", true, 2, false},
                      GuardCase{"CountTwoBreaks", 2, false, false, "logo.mp4", false, 2, true},
                      GuardCase{"LetterCaseIgnored", 2, false, false, "Logo.MP4", false, 2, true},
                      GuardCase{"BareName", 1, false, false, "LOGO", true, 2, false},
                      GuardCase{"OtherNamesNotCounted", 2, false, false, "logo2.mp4", true, 2, false},
                      GuardCase{"RetryNotCounted", 2, false, true, "logo.mp4", true, 2, false},
                      GuardCase{"RetryWhileFlagSet", 2, true, true, "logo.mp4", true, 2, true},
                      GuardCase{"FlagBypassesEveryVideo", std::nullopt, true, false, "intro.mp4", false, std::nullopt,
                                true},
                      GuardCase{"FlagBypassesTheLogo", 0, true, false, "logo.mp4", false, 0, true}),
    [](const ::testing::TestParamInfo<GuardCase>& info) { return std::string(info.param.name); });

}  // namespace
