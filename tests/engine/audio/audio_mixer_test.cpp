/*
 * Checks mixing by exact sample values, using constant and ramp clips whose sum can be worked out
 * by hand. Players and streams register with a mixer, and each call to mix pulls the next frames
 * from them, applies the gains and moves the positions on. Nothing plays on real hardware: the
 * tests call mix themselves, or let the null device do it from elapsed time.
 */
#include "engine/audio/audio_mixer.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/audio/audio_player.h"
#include "engine/audio/null_audio_device.h"
#include "engine/core/console_log.h"
#include "tests/engine/audio/test_clips.h"
#include "tests/support/log_capture.h"

namespace {

using engine::AudioMixer;
using engine::AudioPlayer;

// At this rate one frame lasts a millisecond, so 16 mixed frames read as position 0.016.
constexpr int kRate = 1000;

class MixerTest : public testing::Test {
protected:
    // Returns interleaved stereo: frame i has its left sample at 2 * i and its right one at 2 * i
    // + 1.
    std::vector<float> mix(int frames) {
        std::vector<float> out(static_cast<std::size_t>(frames) * 2, 99.0f);  // mix must overwrite
        mixer->mix(out.data(), frames);
        return out;
    }
    std::shared_ptr<AudioMixer> mixer = std::make_shared<AudioMixer>(kRate);
};

TEST_F(MixerTest, SumsPlayersWithVolumeAndGroupGain) {
    auto& effects = mixer->createGroup("Effects");
    effects.setGain(0.5f);
    AudioPlayer mono(mixer);
    mono.setClip(audio_test::constantClip(kRate, 10, {0.5f}));
    mono.setVolume(0.5f);
    AudioPlayer stereo(mixer);
    stereo.setClip(audio_test::constantClip(kRate, 100, {0.2f, -0.4f}));
    stereo.setGroup(&effects);
    mono.play();
    stereo.play();

    auto out = mix(16);
    // Mono sits on both sides; it ends after ten frames, mid-buffer.
    EXPECT_FLOAT_EQ(out[0], 0.25f + 0.1f);
    // Mono gives 0.5 * 0.5 = 0.25 on each side; stereo gives 0.2 * 0.5 = 0.1 left and -0.4 * 0.5 =
    // -0.2 right.
    EXPECT_FLOAT_EQ(out[1], 0.25f - 0.2f);
    EXPECT_FLOAT_EQ(out[2 * 9], 0.35f);
    EXPECT_FLOAT_EQ(out[2 * 10], 0.1f);
    EXPECT_FLOAT_EQ(out[2 * 15 + 1], -0.2f);
    EXPECT_FALSE(mono.isPlaying());
    // A clip that plays out returns to its start.
    EXPECT_EQ(mono.position(), 0.0);
    EXPECT_NEAR(stereo.position(), 0.016, 1e-12);

    mixer->master().setGain(0.5f);
    out = mix(1);
    // Master and group gains multiply: 0.2 * 0.5 * 0.5 = 0.05.
    EXPECT_FLOAT_EQ(out[0], 0.05f);
}

TEST_F(MixerTest, SilentWithNothingPlayingAndClipsTheSum) {
    EXPECT_EQ(mix(4), std::vector<float>(8, 0.0f));
    AudioPlayer a(mixer), b(mixer);
    for (auto* p : {&a, &b}) {
        p->setClip(audio_test::constantClip(kRate, 10, {0.8f, -0.8f}));
        p->play();
    }
    auto out = mix(1);
    // The sum would be 1.6 and is limited to 1.
    EXPECT_EQ(out[0], 1.0f);
    EXPECT_EQ(out[1], -1.0f);
}

TEST_F(MixerTest, LoopContinuesSeamlesslyAcrossTheEnd) {
    AudioPlayer player(mixer);
    player.setClip(audio_test::rampClip(kRate, 10, 0.01f));
    player.setLoop(true);
    player.setPosition(0.007);
    player.play();
    // Starts at frame 7, so 25 frames wrap three times: 7 + 25 = 32, which leaves the player at
    // frame 2, or 0.002 s.
    auto out = mix(25);
    for (int i = 0; i < 25; ++i)
        EXPECT_FLOAT_EQ(out[2 * static_cast<std::size_t>(i)], static_cast<float>((7 + i) % 10) * 0.01f) << i;
    EXPECT_TRUE(player.isPlaying());
    EXPECT_NEAR(player.position(), 0.002, 1e-12);
}

TEST_F(MixerTest, PausedAndSeekedPlayersMixFromTheirPosition) {
    AudioPlayer player(mixer);
    player.setClip(audio_test::rampClip(kRate, 100, 0.01f));
    player.play();
    mix(5);
    player.pause();
    EXPECT_EQ(mix(3), std::vector<float>(6, 0.0f));
    player.setPosition(0.05);
    player.play();
    // 0.05 s is frame 50 of the ramp, so 50 * 0.01. Resuming from the pause would have given frame
    // 5.
    EXPECT_FLOAT_EQ(mix(1)[0], 0.50f);
}

TEST_F(MixerTest, ClipsAtAnotherRateAreConvertedKeepingTheirLength) {
    AudioPlayer player(mixer);
    const auto clip = audio_test::constantClip(kRate / 2, 100, {0.5f});
    player.setClip(clip);
    EXPECT_DOUBLE_EQ(player.clip().length(), 0.2);
    player.play();
    auto out = mix(100);
    EXPECT_NEAR(out[2 * 50], 0.5f, 0.02f);  // away from the converter's edges
    EXPECT_NEAR(player.position(), 0.1, 1e-3);
    // 100 frames at half the rate become about 200 here; 100 + 120 goes past the end.
    mix(120);
    EXPECT_FALSE(player.isPlaying());
    EXPECT_EQ(clip.pcmAt(kRate), clip.pcmAt(kRate));  // converted once
}

TEST_F(MixerTest, StreamsArePulledThroughTheirGroupUntilRemoved) {
    auto& video = mixer->createGroup("Video");
    video.setGain(0.5f);
    int pulled = 0;
    const auto id = mixer->addStream(
        [&](float* out, int frames) {
            pulled += frames;
            for (int i = 0; i < frames * 2; ++i) out[i] = 0.3f;
        },
        &video);
    // Index 1999 is the right sample of the last frame: 0.3 * 0.5 = 0.15.
    EXPECT_FLOAT_EQ(mix(1000)[1999], 0.15f);  // longer than one internal chunk
    EXPECT_EQ(pulled, 1000);
    mixer->removeStream(id);
    EXPECT_EQ(mix(8), std::vector<float>(16, 0.0f));
    EXPECT_EQ(pulled, 1000);
}

TEST_F(MixerTest, AThrowingStreamIsDroppedAndLogged) {
    vimo_test::LogCapture log;
    int calls = 0;
    mixer->addStream([&](float*, int) {
        ++calls;
        throw std::runtime_error("decoder gone");
    });
    // Mixed twice, to show that the stream is not called again after it throws.
    mix(4);
    mix(4);
    const auto errors = log.texts(engine::LogKind::Error);
    EXPECT_EQ(calls, 1);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("decoder gone"), std::string::npos);
}

TEST(NullAudioDevice, PullsStreamsInStepWithTheFrameClock) {
    engine::NullAudioDevice device(kRate);
    int pulled = 0;
    device.mixer().addStream([&](float*, int frames) { pulled += frames; });
    for (int i = 0; i < 3; ++i) device.update(0.0125);  // 12.5 frames each
    // Three updates make 37.5 frames, of which 37 are pulled. The half frame is carried over;
    // rounding each update down would give 36.
    EXPECT_EQ(pulled, 37);
    device.update(1.0);
    EXPECT_EQ(pulled, 1037);

    // Built without a rate, the device does not pull its streams.
    engine::NullAudioDevice positionsOnly;
    int never = 0;
    positionsOnly.mixer().addStream([&](float*, int) { ++never; });
    positionsOnly.update(1.0);
    EXPECT_EQ(never, 0);
}

}  // namespace
