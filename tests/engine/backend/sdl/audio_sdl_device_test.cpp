/*
 * Exercises the SDL device in two ways: opened paused, where the test pulls samples itself through
 * mix and compares exact values, and running, where a callback thread mixes while the test thread
 * changes players. In the running tests a stream added to the mixer counts the frames pulled, and
 * waiting on that counter is how the test knows that the audio thread has really worked.
 */
#include "engine/backend/sdl/audio_sdl_device.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/audio_player.h"
#include "tests/engine/audio/test_clips.h"

namespace {

using engine::AudioPlayer;
using engine::SdlAudioDevice;

// The dummy driver runs a real callback thread without any sound hardware.
std::unique_ptr<SdlAudioDevice> openDummy(bool paused) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::string error;
    auto device = SdlAudioDevice::open({.startPaused = paused}, &error);
    // A non-fatal check, because the helper has to return a value; callers assert on the pointer
    // before they use it.
    EXPECT_TRUE(device) << error;
    return device;
}

// Waits, with a bound on iterations rather than on time, until the audio thread has pulled `frames`.
bool waitForPulls(const std::atomic<long>& pulled, long frames) {
    for (int i = 0; i < 20000 && pulled.load() < frames; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return pulled.load() >= frames;
}

TEST(SdlAudioDevice, MixesTwoPlayersWithGainsAndGroups) {
    auto device = openDummy(true);
    ASSERT_TRUE(device);
    const int rate = device->sampleRate();
    ASSERT_GT(rate, 0);
    auto& music = device->mixer().createGroup("Music");
    music.setGain(0.5f);

    AudioPlayer left(*device);
    left.setClip(audio_test::constantClip(rate, rate, {0.4f, 0.0f}));
    left.setVolume(0.5f);
    AudioPlayer song(*device);
    song.setClip(audio_test::constantClip(rate, rate, {0.2f}));
    song.setGroup(&music);
    left.play();
    song.play();

    std::vector<float> out(2 * 256);
    device->mix(out.data(), 256);
    // Left channel: 0.4 * volume 0.5 = 0.2, plus the mono clip's 0.2 * group gain 0.5 = 0.1. Mono
    // goes to both channels, so the right one holds 0.1 alone.
    EXPECT_FLOAT_EQ(out[0], 0.2f + 0.1f);
    EXPECT_FLOAT_EQ(out[1], 0.1f);
    EXPECT_NEAR(left.position(), 256.0 / rate, 1e-9);

    // A clip recorded at another rate is converted: it still lasts its own length.
    AudioPlayer other(*device);
    other.setClip(audio_test::constantClip(rate / 2, rate / 20, {0.2f}));  // 0.1 s
    other.play();
    std::vector<float> tenth(2 * static_cast<std::size_t>(rate) / 10 + 64);
    // At a device rate of 48000 the clip has 2400 frames at 24000 Hz, which become 4800 output
    // frames. This call stops 8 short of that, and the next one runs past the end.
    device->mix(tenth.data(), rate / 10 - 8);
    EXPECT_TRUE(other.isPlaying());
    device->mix(tenth.data(), 64);
    EXPECT_FALSE(other.isPlaying());
}

TEST(SdlAudioDevice, AudioThreadMixesWhileTheMainThreadChangesPlayers) {
    auto device = openDummy(false);
    ASSERT_TRUE(device);
    const int rate = device->sampleRate();
    std::atomic<long> pulled{0};
    const auto stream = device->mixer().addStream([&](float* out, int frames) {
        pulled += frames;
        out[0] = 0.1f;
    });
    // The clip lasts 20 ms, and the positions set below run from 0 to 19 ms, so they stay inside
    // it.
    const auto clip = audio_test::constantClip(rate, rate / 50, {0.1f, 0.1f});
    std::vector<std::unique_ptr<AudioPlayer>> players;
    for (int round = 0; round < 200; ++round) {
        players.push_back(std::make_unique<AudioPlayer>(*device));
        AudioPlayer& p = *players.back();
        p.setClip(clip);
        p.setLoop(round % 3 == 0);
        p.setVolume(0.5f);
        p.play();
        p.setPosition(0.001 * (round % 20));
        (void)p.position();
        if (round % 4 == 0) p.pause();
        // Drops the oldest player, which may still be playing. In round 0 that is the one just
        // made, so p must not be used after this line.
        if (round % 7 == 0) players.erase(players.begin());
        device->mixer().master().setGain(round % 2 ? 1.0f : 0.5f);
        // Lets the audio thread run now and then, so that the changes overlap with real mixing.
        if (round % 50 == 0) waitForPulls(pulled, pulled.load() + 1);
    }
    EXPECT_TRUE(waitForPulls(pulled, pulled.load() + device->bufferFrames()));
    device->mixer().removeStream(stream);
    players.clear();
    EXPECT_EQ(device->mixer().playingCount(), 0u);
}

TEST(SdlAudioDevice, PlayersOutliveTheDevice) {
    auto device = openDummy(false);
    ASSERT_TRUE(device);
    AudioPlayer player(*device);
    player.setClip(audio_test::constantClip(device->sampleRate(), 100, {0.1f}));
    player.setLoop(true);
    player.play();
    // The device goes first, while a looping player is still attached; the calls below must work
    // without it.
    device.reset();
    player.setPosition(0.0);
    EXPECT_TRUE(player.isPlaying());
}

// With a real output (not the test's dummy driver) a clip is heard and its position moves on.
TEST(SdlAudioDevice, DefaultOutputPlaysAClipWhereThereIsOne) {
    // The earlier tests set this variable for the whole process, so it has to be cleared to reach
    // a real output.
    unsetenv("SDL_AUDIODRIVER");
    std::string error;
    auto device = SdlAudioDevice::open({}, &error);
    if (!device) GTEST_SKIP() << "no audio output here: " << error;
    std::atomic<long> pulled{0};
    device->mixer().addStream([&](float*, int frames) { pulled += frames; });
    AudioPlayer player(*device);
    player.setClip(audio_test::constantClip(device->sampleRate(), device->sampleRate(), {0.0f}));
    player.play();
    ASSERT_TRUE(waitForPulls(pulled, device->sampleRate() / 10));
    EXPECT_GT(player.position(), 0.0);
}

}  // namespace
