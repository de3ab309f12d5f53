/*
 * Checks how AudioPlayer keeps its position and playing state while a NullAudioDevice supplies the
 * time. Nothing moves by itself: a player registers with the device's mixer when it plays, and
 * device.update(dt) then advances it. Most transport rules are written as scripts, lists of steps
 * run in order against a fresh player and judged by the final state. Separate tests cover missing
 * or replaced clips, volume limits, the lifetimes of player and device, and the gains of nested
 * mixer groups.
 */
#include "engine/audio/audio_player.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "engine/audio/null_audio_device.h"
#include "tests/engine/audio/test_clips.h"

namespace {

using engine::AudioPlayer;
using engine::NullAudioDevice;

// Steps of a playback script run against a one-second clip on the null device.
struct Play {};
struct Pause {};
struct Stop {};
// Passed on unchanged, so a script may seek outside the clip to test the clamping.
struct Seek {
    double seconds;
};
struct Loop {
    bool on;
};
// Time goes to the device, not to the player, so a step also shows whether the player is
// registered there.
struct Advance {
    double dt;
};
using Step = std::variant<Play, Pause, Stop, Seek, Loop, Advance>;

// The position and playing flag are those expected after the last step; nothing is checked in
// between.
struct ScriptCase {
    const char* name;
    std::vector<Step> steps;
    double position;
    bool playing;
};

class PlaybackScript : public testing::TestWithParam<ScriptCase> {};

TEST_P(PlaybackScript, EndsAtExpectedPositionAndState) {
    NullAudioDevice device;
    AudioPlayer player(device);
    player.setClip(audio_test::constantClip(1000, 1000, {0.1f}));
    for (const Step& step : GetParam().steps) {
        // The lambda is instantiated for each step type, and if constexpr keeps just the matching
        // call. A new step type needs a line here too, or its steps would silently do nothing.
        std::visit(
            [&](const auto& s) {
                using S = std::decay_t<decltype(s)>;
                if constexpr (std::is_same_v<S, Play>) player.play();
                if constexpr (std::is_same_v<S, Pause>) player.pause();
                if constexpr (std::is_same_v<S, Stop>) player.stop();
                if constexpr (std::is_same_v<S, Seek>) player.setPosition(s.seconds);
                if constexpr (std::is_same_v<S, Loop>) player.setLoop(s.on);
                if constexpr (std::is_same_v<S, Advance>) device.update(s.dt);
            },
            step);
    }
    EXPECT_NEAR(player.position(), GetParam().position, 1e-9);
    EXPECT_EQ(player.isPlaying(), GetParam().playing);
    // A paused, stopped or finished player must also have left the mixer's playing list, not
    // merely report that it isn't playing.
    EXPECT_EQ(device.mixer().playingCount(), GetParam().playing ? 1u : 0u);
}

// The clip lasts 1 s. Playing 0.75 and then 0.5 passes the end at 1.25: without a loop the player
// stops and rewinds to 0, with one it carries on at 0.25. A loop advanced by 2.5 wraps twice and
// stands at 0.5. Seeking to 5 clamps to 1, where playing ends at the next update, even one of zero
// length.
INSTANTIATE_TEST_SUITE_P(
    NullDevice, PlaybackScript,
    testing::Values(
        ScriptCase{"NotStartedStaysAtZero", {Advance{0.5}}, 0.0, false},
        ScriptCase{"PlayAdvancesWithDt", {Play{}, Advance{0.25}, Advance{0.125}}, 0.375, true},
        ScriptCase{"PlayTwiceAdvancesOnce", {Play{}, Play{}, Advance{0.25}}, 0.25, true},
        ScriptCase{"PauseHoldsPosition", {Play{}, Advance{0.25}, Pause{}, Advance{0.5}}, 0.25, false},
        ScriptCase{
            "PlayResumesAfterPause", {Play{}, Advance{0.25}, Pause{}, Advance{0.5}, Play{}, Advance{0.25}}, 0.5, true},
        ScriptCase{"StopRewinds", {Play{}, Advance{0.5}, Stop{}, Advance{0.25}}, 0.0, false},
        ScriptCase{"PlayAfterStopStartsOver", {Play{}, Advance{0.5}, Stop{}, Play{}, Advance{0.25}}, 0.25, true},
        ScriptCase{"SeekWhileStoppedThenPlay", {Seek{0.75}, Play{}, Advance{0.125}}, 0.875, true},
        ScriptCase{"SeekWhilePlaying", {Play{}, Advance{0.25}, Seek{0.5}, Advance{0.25}}, 0.75, true},
        ScriptCase{"SeekWhilePausedKeepsPaused", {Play{}, Pause{}, Seek{0.5}, Advance{0.25}}, 0.5, false},
        ScriptCase{"SeekPastEndClampsToLength", {Seek{5.0}}, 1.0, false},
        ScriptCase{"SeekBelowZeroClampsToZero", {Seek{0.5}, Seek{-1.0}}, 0.0, false},
        ScriptCase{"PlayFromLengthEndsAtOnce", {Seek{5.0}, Play{}, Advance{0.0}}, 0.0, false},
        ScriptCase{"ReachingEndStopsAndRewinds", {Play{}, Advance{0.75}, Advance{0.5}}, 0.0, false},
        ScriptCase{"ReachingEndExactly", {Play{}, Advance{1.0}}, 0.0, false},
        ScriptCase{"PlayAfterEndStartsOver", {Play{}, Advance{1.5}, Play{}, Advance{0.25}}, 0.25, true},
        ScriptCase{"LoopWrapsAtEnd", {Loop{true}, Play{}, Advance{0.75}, Advance{0.5}}, 0.25, true},
        ScriptCase{"LoopWrapsOverSeveralLengths", {Loop{true}, Play{}, Advance{2.5}}, 0.5, true},
        ScriptCase{"LoopOffWhilePlayingEndsNormally",
                   {Loop{true}, Play{}, Advance{0.75}, Loop{false}, Advance{0.5}},
                   0.0,
                   false},
        ScriptCase{"PausedLoopDoesNotMove", {Loop{true}, Play{}, Advance{0.5}, Pause{}, Advance{3.0}}, 0.5, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AudioPlayer, WithoutClipNothingPlays) {
    NullAudioDevice device;
    AudioPlayer player(device);
    player.play();
    // With no clip the length is 0, so the seek leaves the position at 0.
    player.setPosition(0.5);
    device.update(0.25);
    EXPECT_FALSE(player.isPlaying());
    EXPECT_EQ(player.position(), 0.0);
    EXPECT_TRUE(player.clip().empty());
}

TEST(AudioPlayer, ChangingClipStopsAndRewinds) {
    NullAudioDevice device;
    AudioPlayer player(device);
    player.setClip(audio_test::constantClip(1000, 1000, {0.1f}));
    player.play();
    device.update(0.5);
    // Setting a clip during playback doesn't continue with the new sound: the player stops at 0
    // and needs another play().
    player.setClip(audio_test::constantClip(1000, 2000, {0.1f}, "other"));
    EXPECT_FALSE(player.isPlaying());
    EXPECT_EQ(player.position(), 0.0);
    EXPECT_EQ(player.clip().name(), "other");
    // An empty clip takes the sound away, after which play() has no effect.
    player.setClip({});
    player.play();
    EXPECT_FALSE(player.isPlaying());
}

TEST(AudioPlayer, VolumeIsClampedToUnitRange) {
    NullAudioDevice device;
    AudioPlayer player(device);
    EXPECT_EQ(player.volume(), 1.0f);
    // NaN needs its own case because every ordered comparison with it is false, so a plain clamp
    // would let it through and spoil the mix.
    const std::pair<float, float> cases[] = {
        {0.4f, 0.4f}, {1.5f, 1.0f}, {-0.2f, 0.0f}, {std::numeric_limits<float>::quiet_NaN(), 0.0f}};
    for (auto [in, stored] : cases) {
        player.setVolume(in);
        EXPECT_EQ(player.volume(), stored) << in;
    }
}

TEST(AudioPlayer, DestroyingAPlayingPlayerLeavesTheMixer) {
    NullAudioDevice device;
    {
        AudioPlayer player(device);
        player.setClip(audio_test::constantClip(1000, 1000, {0.1f}));
        player.play();
        EXPECT_EQ(device.mixer().playingCount(), 1u);
    }
    EXPECT_EQ(device.mixer().playingCount(), 0u);
    // Updating after the player is gone shows that the mixer no longer reaches for it.
    device.update(0.5);
}

TEST(AudioPlayer, OutlivesItsDevice) {
    auto device = std::make_unique<NullAudioDevice>();
    AudioPlayer player(*device);
    player.setClip(audio_test::constantClip(1000, 1000, {0.1f}));
    player.play();
    // The device goes first here. The player must still accept calls, and it stays in the playing
    // state because nothing advances it any more.
    device.reset();
    player.setPosition(0.5);
    EXPECT_TRUE(player.isPlaying());
}

TEST(MixerGroups, EffectiveGainIsVolumeTimesGroupChain) {
    NullAudioDevice device;
    auto& mixer = device.mixer();
    auto& music = mixer.createGroup("Music");
    auto& songs = mixer.createGroup("Songs", &music);
    EXPECT_EQ(songs.parent(), &music);
    EXPECT_EQ(music.parent(), &mixer.master());
    EXPECT_EQ(mixer.findGroup("Songs"), &songs);
    // Group names are matched with case.
    EXPECT_EQ(mixer.findGroup("songs"), nullptr);

    AudioPlayer player(device);
    EXPECT_EQ(player.group(), &mixer.master());
    player.setVolume(0.8f);
    player.setGroup(&songs);
    mixer.master().setGain(0.5f);
    music.setGain(0.5f);
    songs.setGain(2.0f);  // clamped to 1
    // Volume times each gain up to the master: 0.8 * 1 * 0.5 * 0.5 = 0.2.
    EXPECT_FLOAT_EQ(player.effectiveGain(), 0.2f);
    // A null group means the master, not silence, which leaves 0.8 * 0.5 = 0.4.
    player.setGroup(nullptr);
    EXPECT_EQ(player.group(), &mixer.master());
    EXPECT_FLOAT_EQ(player.effectiveGain(), 0.4f);
}

TEST(MixerGroups, DuplicateNamesAndForeignGroupsAreRejected) {
    NullAudioDevice device;
    NullAudioDevice other;
    device.mixer().createGroup("Voice");
    EXPECT_THROW(device.mixer().createGroup("Voice"), std::invalid_argument);
    // The root group already holds this name, so it can't be used for another.
    EXPECT_THROW(device.mixer().createGroup("Master"), std::invalid_argument);
    auto& foreign = other.mixer().createGroup("Foreign");
    AudioPlayer player(device);
    // Groups belong to the mixer that created them. One from another mixer is refused both as a
    // player's group and as a parent.
    EXPECT_THROW(player.setGroup(&foreign), std::invalid_argument);
    EXPECT_THROW(device.mixer().createGroup("Child", &foreign), std::invalid_argument);
}

}  // namespace
