#pragma once
// A sound asset: a name and decoded PCM shared by every copy of the clip and every player using it.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "engine/audio/pcm_buffer.h"

namespace engine {

class AudioClip {
public:
    AudioClip() = default;  // no sound
    AudioClip(std::string name, PcmBuffer pcm);

    // The name is the file name without its extension.
    static std::optional<AudioClip> fromFile(const std::filesystem::path& path, std::string* error = nullptr);
    // The same clip whose samples are read from the file again only when first asked for (pcm(),
    // pcmAt()): a scene's many clips that are never heard hold no memory. Checked now, so a file
    // that cannot be decoded gives nothing here.
    static std::optional<AudioClip> fromFileWhenUsed(const std::filesystem::path& path, std::string* error = nullptr);
    static std::optional<AudioClip> fromMemory(std::span<const std::byte> bytes, std::string name,
                                               std::string* error = nullptr);

    bool empty() const { return !data_; }
    const std::string& name() const;
    double length() const;  // seconds
    int sampleRate() const;
    int channels() const;
    std::int64_t frames() const;

    std::shared_ptr<const PcmBuffer> pcm() const;
    // Whether the samples are in memory (always, but for a clip from fromFileWhenUsed not yet used).
    bool decoded() const;
    // The PCM at another rate; converted once per rate and kept with the clip. Null if it cannot be.
    std::shared_ptr<const PcmBuffer> pcmAt(int sampleRate) const;

    // Copies of one clip compare equal; two loads of the same file do not.
    bool operator==(const AudioClip& other) const { return data_ == other.data_; }

private:
    struct Shared;
    std::shared_ptr<const Shared> data_;
};

}  // namespace engine
