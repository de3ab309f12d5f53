#pragma once
// A named gain stage. Groups form a tree under the mixer's master group; what a group carries is
// scaled by its own gain and every ancestor's.
#include <atomic>
#include <string>
#include <utility>

namespace engine {

class AudioMixer;

class MixerGroup {
public:
    MixerGroup(const MixerGroup&) = delete;
    MixerGroup& operator=(const MixerGroup&) = delete;

    const std::string& name() const { return name_; }
    const MixerGroup* parent() const { return parent_; }
    const AudioMixer& mixer() const { return mixer_; }

    float gain() const { return gain_.load(std::memory_order_relaxed); }
    void setGain(float gain);  // clamped to 0..1
    float effectiveGain() const;

private:
    friend class AudioMixer;
    MixerGroup(const AudioMixer& mixer, std::string name, const MixerGroup* parent)
        : mixer_(mixer), name_(std::move(name)), parent_(parent) {}

    const AudioMixer& mixer_;
    const std::string name_;
    const MixerGroup* const parent_;
    // Read by the audio thread without the mixer lock.
    std::atomic<float> gain_{1.0f};
};

}  // namespace engine
