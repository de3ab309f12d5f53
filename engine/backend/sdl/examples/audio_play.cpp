// audio_play [FILE]: plays FILE, or a one-second 440 Hz tone, on the default audio output.
#include <SDL.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "engine/audio/audio_player.h"
#include "engine/backend/sdl/audio_sdl_device.h"

namespace {

engine::AudioClip tone() {
    engine::PcmBuffer pcm;
    pcm.sampleRate = 44100;
    pcm.channels = 1;
    pcm.samples.resize(44100);
    for (std::size_t i = 0; i < pcm.samples.size(); ++i) {
        // One second holds 440 whole cycles, so the tone ends close to zero, and the 0.3 factor
        // keeps the peak well below full scale.
        pcm.samples[i] = 0.3f * std::sin(2.0f * 3.14159265f * 440.0f * static_cast<float>(i) / 44100.0f);
    }
    return engine::AudioClip("tone", std::move(pcm));
}

}  // namespace

int main(int argc, char** argv) {
    std::string error;
    auto device = engine::SdlAudioDevice::open({}, &error);
    if (!device) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    // The tone is the fallback; a file named on the command line replaces it, and one that fails
    // to load ends the program instead.
    engine::AudioClip clip = tone();
    if (argc > 1) {
        auto loaded = engine::AudioClip::fromFile(argv[1], &error);
        if (!loaded) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return 1;
        }
        clip = *loaded;
    }
    // Declared after the device, so it is destroyed first, while the device still exists.
    engine::AudioPlayer player(*device);
    player.setClip(clip);
    // Playback advances on the audio thread, so the main thread only polls every 20 ms until the
    // clip ends.
    player.play();
    std::printf("%s: %.2f s, %d Hz, %d channel(s), device at %d Hz\n", clip.name().c_str(), clip.length(),
                clip.sampleRate(), clip.channels(), device->sampleRate());
    while (player.isPlaying()) SDL_Delay(20);
    return 0;
}
