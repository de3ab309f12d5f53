#pragma once
// Mixes the playing voices and pulled streams into interleaved float stereo. Players and groups
// are changed on the main thread while an audio thread calls mix(); one lock keeps them apart.
#include <array>
#include <cstddef>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_stream.h"
#include "engine/audio/mixer_group.h"

namespace engine {

struct Voice;

class AudioMixer {
public:
    static constexpr int kChannels = 2;
    static constexpr const char* kMasterGroupName = "Master";

    // `sampleRate` 0: positions only; clips keep their own rate and streams are never pulled.
    explicit AudioMixer(int sampleRate);
    ~AudioMixer();
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    int sampleRate() const { return sampleRate_; }

    MixerGroup& master() { return *groups_.front(); }
    // A duplicate name is a programming error (std::invalid_argument). Null parent: the master.
    MixerGroup& createGroup(std::string name, const MixerGroup* parent = nullptr);
    MixerGroup* findGroup(std::string_view name);

    AudioStreamId addStream(AudioPullSource source, const MixerGroup* group = nullptr);
    // Once this returns the source is not running and is never called again.
    void removeStream(AudioStreamId id);

    // Moves the playing voices on by `seconds` and pulls the streams for as long (headless devices).
    void advance(double seconds);
    // Overwrites `out` with `frames` mixed stereo frames and moves the playing voices on by as many.
    void mix(float* out, int frames);

    std::size_t playingCount() const;

private:
    friend class AudioPlayer;
    struct Stream {
        AudioStreamId id;
        AudioPullSource source;
        const MixerGroup* group;
        bool failed = false;
    };
    static constexpr int kChunkFrames = 512;

    std::unique_lock<std::mutex> lock() const { return std::unique_lock(mutex_); }
    // With the lock held: keeps the list of playing voices in step with voice.playing.
    void refreshActive(Voice& voice);
    void checkOwnGroup(const MixerGroup* group) const;

    void mixVoice(Voice& voice, float* out, int frames);
    void pullStreams(float* out, int frames);  // null `out`: pulled and dropped
    void dropInactive();

    const int sampleRate_;
    mutable std::mutex mutex_;
    std::vector<std::unique_ptr<MixerGroup>> groups_;
    std::vector<Voice*> active_;
    std::vector<Stream> streams_;
    AudioStreamId nextStreamId_ = 0;
    double streamFrameDebt_ = 0;
    std::array<float, kChunkFrames * kChannels> scratch_{};
};

}  // namespace engine
