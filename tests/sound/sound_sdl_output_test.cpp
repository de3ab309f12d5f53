// A registered clip played through the manager reaches a real SDL output at its layer's volume.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/audio/audio_system.h"
#include "engine/backend/sdl/audio_sdl_device.h"
#include "tests/sound/sound_fixture.h"

namespace {

using VimoUtils::Sound::SoundManager;

TEST(SoundOnSdl, APlayedClipIsMixedIntoTheDeviceOutput) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    engine::ConsoleLog::setEcho(false);
    SoundManager::reset();
    engine::World world;
    std::string error;
    auto device = engine::SdlAudioDevice::open({.startPaused = true}, &error);  // mixed by hand below
    ASSERT_TRUE(device) << error;
    // Ownership moves to the audio system below, so the raw pointer is taken first to keep mixing
    // through the same device.
    auto* sdl = device.get();
    const int rate = sdl->sampleRate();
    engine::AudioSystem::of(world).setDevice(std::move(device));

    auto manager = SoundManager::getInstance();
    manager->getLayerByName(SoundManager::SFX)->setVolume(0.8f);
    // The clip is made at the device's own rate, so its constant level of 0.5 should arrive in the
    // output unchanged by rate conversion.
    auto tone = manager->addSound(sound_test::clip("tone", 1.0, rate, 0.5f));
    tone->setRelativeVolume(0.5f);
    auto sound = manager->Play(tone);
    ASSERT_TRUE(sound);

    std::vector<float> out(2 * 256);
    sdl->mix(out.data(), 256);
    // Layer volume 0.8 times relative volume 0.5 gives a gain of 0.4, so a sample of 0.5 comes out
    // as 0.2. The two values are the left and right halves of the first frame.
    EXPECT_FLOAT_EQ(out[0], 0.5f * 0.4f);
    EXPECT_FLOAT_EQ(out[1], 0.5f * 0.4f);

    manager->StopAll();
    sdl->mix(out.data(), 256);
    EXPECT_EQ(out[0], 0.0f);
    SoundManager::reset();
}

}  // namespace
