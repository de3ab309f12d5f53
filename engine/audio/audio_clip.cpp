/*
 * Implements a clip as a handle to one shared record, so copying a clip copies only a pointer. A
 * clip built from PCM, decoded memory or fromFile holds its samples from the start. One from
 * fromFileWhenUsed holds only the name, format, length and path, and decodes the file again on the
 * first pcm() or pcmAt(). Converted versions for other sample rates are cached in the same record,
 * so all copies share them.
 */
#include "engine/audio/audio_clip.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <utility>
#include <vector>

#include "engine/audio/audio_decoder.h"
#include "engine/audio/pcm_resampler.h"
#include "engine/core/console_log.h"

namespace engine {

// Clips hold this as const. The mutable members are those that change after construction: the late
// read goes through the once flag, the conversions through the mutex.
struct AudioClip::Shared {
    std::string name;
    int sampleRate = 0, channels = 0;
    std::int64_t frames = 0;
    std::filesystem::path file;  // read when first used, when `source` is not there yet
    mutable std::once_flag read;
    // Lets decoded() ask without touching `source`, which another thread may be writing just then.
    mutable std::atomic<bool> isRead{false};
    mutable std::shared_ptr<const PcmBuffer> source;
    mutable std::mutex convertedMutex;
    mutable std::vector<std::shared_ptr<const PcmBuffer>> converted;

    const std::shared_ptr<const PcmBuffer>& samples() const {
        // The first caller decodes while others wait for it; later calls go straight to the
        // return. A clip that already has its samples leaves early, with isRead still false.
        std::call_once(read, [this] {
            if (source) return;
            std::string error;
            auto pcm = decodeAudioFile(file, &error);
            // Rate, channels and frames may already have been given out, through length() for
            // example, so samples that no longer match them are refused.
            if (!pcm || pcm->sampleRate != sampleRate || pcm->channels != channels || pcm->frames() != frames) {
                // Changed since it was checked: silence as long as the clip was said to be.
                ConsoleLog::warning("Cannot read the sound " + file.string() +
                                    " again: " + (pcm ? std::string("it changed") : error));
                pcm = PcmBuffer{sampleRate, channels, std::vector<float>(static_cast<std::size_t>(frames * channels))};
            }
            source = std::make_shared<const PcmBuffer>(std::move(*pcm));
            isRead = true;
        });
        return source;
    }
};

AudioClip::AudioClip(std::string name, PcmBuffer pcm) {
    auto shared = std::make_shared<Shared>();
    shared->name = std::move(name);
    shared->sampleRate = pcm.sampleRate;
    shared->channels = pcm.channels;
    shared->frames = pcm.frames();
    shared->source = std::make_shared<const PcmBuffer>(std::move(pcm));
    data_ = std::move(shared);
}

std::optional<AudioClip> AudioClip::fromFileWhenUsed(const std::filesystem::path& path, std::string* error) {
    // Decoded once to know it is whole and how long it is, then let go.
    auto pcm = decodeAudioFile(path, error);
    if (!pcm) return std::nullopt;
    auto shared = std::make_shared<Shared>();
    shared->name = path.stem().string();
    shared->sampleRate = pcm->sampleRate;
    shared->channels = pcm->channels;
    shared->frames = pcm->frames();
    shared->file = path;
    AudioClip clip;
    clip.data_ = std::move(shared);
    return clip;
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
    static const std::string none;
    return data_ ? data_->name : none;
}

double AudioClip::length() const {
    const int rate = sampleRate();
    // An empty clip has rate 0 and gets length 0 instead of a division by zero. 44100 frames at
    // 22050 give 2 seconds.
    return rate > 0 ? static_cast<double>(frames()) / rate : 0.0;
}

int AudioClip::sampleRate() const { return data_ ? data_->sampleRate : 0; }
int AudioClip::channels() const { return data_ ? data_->channels : 0; }
std::int64_t AudioClip::frames() const { return data_ ? data_->frames : 0; }

std::shared_ptr<const PcmBuffer> AudioClip::pcm() const { return data_ ? data_->samples() : nullptr; }

// No file path means the samples came with the clip; an empty clip has nothing left to read and
// counts as decoded too.
bool AudioClip::decoded() const { return !data_ || data_->file.empty() || data_->isRead.load(); }

std::shared_ptr<const PcmBuffer> AudioClip::pcmAt(int rate) const {
    if (!data_) return nullptr;
    const auto& source = data_->samples();
    if (rate == source->sampleRate) return source;
    // Held through the resampling as well, so two threads asking for the same new rate convert it
    // once.
    std::lock_guard lock(data_->convertedMutex);
    auto& converted = data_->converted;
    auto found = std::find_if(converted.begin(), converted.end(), [&](const auto& p) { return p->sampleRate == rate; });
    if (found != converted.end()) return *found;
    auto pcm = resamplePcm(*source, rate);
    // A failed conversion is not remembered: the next call for that rate tries again.
    if (!pcm) return nullptr;
    converted.push_back(std::make_shared<const PcmBuffer>(std::move(*pcm)));
    return converted.back();
}

}  // namespace engine
