#pragma once
// Sound output through SDL2: the device's callback thread mixes every playing player and pulled
// stream into float stereo at the rate the device granted.
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/audio/audio_device.h"

namespace engine {

class SdlAudioDevice final : public AudioDevice {
public:
    struct Options {
        int sampleRate = 48000;   // a wish; the device may grant another
        int bufferFrames = 1024;  // a wish as well
        bool startPaused = false;
    };

    // Opens the default output (SDL_AUDIODRIVER picks the driver). Nothing when it cannot.
    static std::unique_ptr<SdlAudioDevice> open(const Options& options, std::string* error = nullptr);
    static std::unique_ptr<SdlAudioDevice> open() { return open(Options{}); }
    ~SdlAudioDevice() override;

    // Positions move on the audio thread; there is nothing to do per frame.
    void update(double) override {}

    void setPaused(bool paused);
    int bufferFrames() const { return bufferFrames_; }

    // What the callback does for each buffer; exposed so tests can mix a paused device by hand.
    void mix(float* interleavedStereo, int frames) { mixer().mix(interleavedStereo, frames); }

private:
    struct CallbackTarget {
        std::atomic<AudioMixer*> mixer{nullptr};
    };
    SdlAudioDevice(std::uint32_t id, std::unique_ptr<CallbackTarget> target, std::shared_ptr<AudioMixer> mixer,
                   int bufferFrames);
    static void callback(void* user, std::uint8_t* stream, int bytes);

    std::uint32_t id_;
    std::unique_ptr<CallbackTarget> target_;
    int bufferFrames_;
};

}  // namespace engine
