/*
 * Implements a sound clip as a light handle on shared data: copying a clip copies a pointer, not
 * samples. Both loaders decode first and then use the ordinary constructor, so a clip with data
 * has its source PCM. Conversions to other rates are made on demand and shared by all copies.
 */
#include "engine/audio/audio_clip.h"

#include <algorithm>
#include <mutex>
#include <utility>
#include <vector>

#include "engine/audio/audio_decoder.h"
#include "engine/audio/pcm_resampler.h"

namespace engine {

// Name and source stay unchanged after construction and are read without a lock. Only the list of
// conversions grows later; it is mutable because clips hold this record as const, and the mutex
// guards it.
struct AudioClip::Shared {
    std::string name;
    std::shared_ptr<const PcmBuffer> source;
    mutable std::mutex convertedMutex;
    mutable std::vector<std::shared_ptr<const PcmBuffer>> converted;
};

AudioClip::AudioClip(std::string name, PcmBuffer pcm) {
    auto shared = std::make_shared<Shared>();
    shared->name = std::move(name);
    shared->source = std::make_shared<const PcmBuffer>(std::move(pcm));
    data_ = std::move(shared);
}

std::optional<AudioClip> AudioClip::fromFile(const std::filesystem::path& path, std::string* error) {
    auto pcm = decodeAudioFile(path, error);
    if (!pcm) return std::nullopt;
    return AudioClip(path.stem().string(), std::move(*pcm));
}

std::optional<AudioClip> AudioClip::fromMemory(std::span<const std::byte> bytes, std::string name, std::string* error) {
    auto pcm = decodeAudioMemory(bytes, error);
    if (!pcm) return std::nullopt;
    return AudioClip(std::move(name), std::move(*pcm));
}

const std::string& AudioClip::name() const {
    // A static string, so the returned reference stays valid for an empty clip too.
    static const std::string none;
    return data_ ? data_->name : none;
}

double AudioClip::length() const {
    const int rate = sampleRate();
    // 44100 frames at 22050 per second give 2.0 seconds; the rate check keeps an empty clip from
    // dividing by zero.
    return rate > 0 ? static_cast<double>(frames()) / rate : 0.0;
}

int AudioClip::sampleRate() const { return data_ ? data_->source->sampleRate : 0; }
int AudioClip::channels() const { return data_ ? data_->source->channels : 0; }
std::int64_t AudioClip::frames() const { return data_ ? data_->source->frames() : 0; }

std::shared_ptr<const PcmBuffer> AudioClip::pcm() const { return data_ ? data_->source : nullptr; }

std::shared_ptr<const PcmBuffer> AudioClip::pcmAt(int rate) const {
    if (!data_) return nullptr;
    if (rate == data_->source->sampleRate) return data_->source;
    // Held during the conversion as well, so two threads asking for one rate do not both convert;
    // the second waits and finds the result.
    std::lock_guard lock(data_->convertedMutex);
    auto& converted = data_->converted;
    auto found = std::find_if(converted.begin(), converted.end(), [&](const auto& p) { return p->sampleRate == rate; });
    if (found != converted.end()) return *found;
    auto pcm = resamplePcm(*data_->source, rate);
    // A failure is not remembered, so the next call for this rate tries again.
    if (!pcm) return nullptr;
    converted.push_back(std::make_shared<const PcmBuffer>(std::move(*pcm)));
    return converted.back();
}

}  // namespace engine
