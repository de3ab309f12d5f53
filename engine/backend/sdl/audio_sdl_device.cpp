/*
 * Opens an SDL output device and feeds it from an AudioMixer on SDL's callback thread. The mixer
 * needs the granted sample rate, yet SDL wants the callback's user pointer before it grants one.
 * So open() hands over an empty CallbackTarget first and stores the mixer in it once the device
 * exists; until then the callback writes silence.
 */
#include "engine/backend/sdl/audio_sdl_device.h"

#include <SDL.h>

#include <algorithm>

namespace engine {
namespace {

void setError(std::string* error, std::string text) {
    if (error) *error = std::move(text);
}

}  // namespace

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::open(const Options& options, std::string* error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        setError(error, std::string("SDL audio: ") + SDL_GetError());
        return nullptr;
    }
    auto target = std::make_unique<CallbackTarget>();
    SDL_AudioSpec want{};
    want.freq = options.sampleRate;
    want.format = AUDIO_F32SYS;
    want.channels = AudioMixer::kChannels;
    // The clamp also makes the cast to 16 bits lossless: 100000 becomes 8192 and 10 becomes 64.
    want.samples = static_cast<Uint16>(std::clamp(options.bufferFrames, 64, 8192));
    want.callback = &SdlAudioDevice::callback;
    want.userdata = target.get();
    SDL_AudioSpec have{};
    // Format and channels stay ours (SDL converts); rate and buffer size follow the hardware.
    const SDL_AudioDeviceID id = SDL_OpenAudioDevice(nullptr, 0, &want, &have,
                                                     SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_SAMPLES_CHANGE);
    if (id == 0) {
        setError(error, std::string("SDL audio: ") + SDL_GetError());
        // Balances the SDL_InitSubSystem above, as no device object exists whose destructor would
        // do it. The error text is fetched before this call.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    auto mixer = std::make_shared<AudioMixer>(have.freq);
    // Pairs with the acquire load in callback(): a thread that sees the pointer also sees a fully
    // built mixer.
    target->mixer.store(mixer.get(), std::memory_order_release);
    // Moving the unique_ptr leaves the target at the same heap address, so the userdata SDL holds
    // stays valid.
    std::unique_ptr<SdlAudioDevice> device(new SdlAudioDevice(id, std::move(target), std::move(mixer), have.samples));
    // SDL opens devices paused, so this call is what starts the sound unless startPaused is set.
    device->setPaused(options.startPaused);
    return device;
}

SdlAudioDevice::SdlAudioDevice(std::uint32_t id, std::unique_ptr<CallbackTarget> target,
                               std::shared_ptr<AudioMixer> mixer, int bufferFrames)
    : AudioDevice(std::move(mixer)), id_(id), target_(std::move(target)), bufferFrames_(bufferFrames) {}

// The body runs before members and base are destroyed, so target_ outlives the last callback.
SdlAudioDevice::~SdlAudioDevice() {
    // Closing waits for the callback thread, so the mixer is never touched after this.
    SDL_CloseAudioDevice(id_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioDevice::setPaused(bool paused) { SDL_PauseAudioDevice(id_, paused ? 1 : 0); }

void SdlAudioDevice::callback(void* user, std::uint8_t* stream, int bytes) {
    auto* out = reinterpret_cast<float*>(stream);
    // A frame is one float per channel: with two channels, 8192 bytes are 1024 frames.
    const int frames = bytes / static_cast<int>(sizeof(float) * AudioMixer::kChannels);
    AudioMixer* mixer = static_cast<CallbackTarget*>(user)->mixer.load(std::memory_order_acquire);
    if (mixer) {
        mixer->mix(out, frames);
    } else {
        std::fill(out, out + static_cast<std::ptrdiff_t>(frames) * AudioMixer::kChannels, 0.0f);
    }
}

}  // namespace engine
