/*
 * Steps a headless world at 0.1 s per frame with a silent one-second clip, so playback time
 * follows from the frame count, then copies the speaker object and deactivates the original.
 */
#include "engine/audio/audio_source.h"

#include <gtest/gtest.h>

#include "engine/audio/audio_clip.h"
#include "engine/backend/null/headless_runner.h"
#include "engine/core/world.h"

namespace {

TEST(AudioSource, PlaysOnTheWorldDeviceAndStopsWithItsObject) {
    engine::World world;
    engine::HeadlessRunner runner(world, 0.1);
    engine::AudioClip clip("tone", engine::PcmBuffer{44100, 1, std::vector<float>(44100, 0.f)});  // 1 s of silence
    auto& tmpl = world.createObject("speaker");
    auto& src = tmpl.addComponent<engine::AudioSource>();
    src.setClip(clip);
    src.setVolume(0.5f);
    src.play();
    runner.step(3);
    EXPECT_NEAR(src.time(), 0.3, 1e-6);
    auto& copy = world.instantiate(tmpl);
    auto* copied = copy.getComponent<engine::AudioSource>();
    EXPECT_EQ(copied->clip().name(), "tone");
    EXPECT_FLOAT_EQ(copied->volume(), 0.5f);
    // The original is still playing when it is copied, yet the copy carries over clip and volume
    // without the running state.
    EXPECT_FALSE(copied->isPlaying());
    tmpl.setActive(false);
    EXPECT_FALSE(src.isPlaying());
    EXPECT_EQ(src.time(), 0);
}

}  // namespace
