/*
 * Decodes sounds with libsndfile into interleaved float PCM. The file version reads the bytes into
 * memory and hands them to the memory version, which opens them through callbacks that share one
 * read position. readAll then collects the samples chunk by chunk until the stream ends. A failure
 * at any stage gives nothing and sets the error text if the caller passed one.
 */
#include "engine/audio/audio_decoder.h"

#include <sndfile.h>

#include <algorithm>
#include <cstring>
#include <memory>

#include "engine/platform/regular_file.h"

namespace engine {
namespace {

struct SndFileCloser {
    void operator()(SNDFILE* f) const { sf_close(f); }
};
using SndFilePtr = std::unique_ptr<SNDFILE, SndFileCloser>;

// Read position over caller-owned bytes, for libsndfile's virtual I/O.
struct MemoryReader {
    std::span<const std::byte> bytes;
    sf_count_t offset = 0;
};

sf_count_t memoryLength(void* user) { return static_cast<sf_count_t>(static_cast<MemoryReader*>(user)->bytes.size()); }

sf_count_t memorySeek(sf_count_t offset, int whence, void* user) {
    auto* r = static_cast<MemoryReader*>(user);
    const auto size = static_cast<sf_count_t>(r->bytes.size());
    sf_count_t base = 0;
    if (whence == SEEK_CUR) base = r->offset;
    if (whence == SEEK_END) base = size;
    // Clamping keeps the offset within 0..size, so memoryRead never sees a negative remainder.
    // With 100 bytes, SEEK_END and -30 land on 70, while SEEK_SET and 150 stop at 100.
    r->offset = std::clamp<sf_count_t>(base + offset, 0, size);
    return r->offset;
}

sf_count_t memoryRead(void* dst, sf_count_t count, void* user) {
    auto* r = static_cast<MemoryReader*>(user);
    const auto left = static_cast<sf_count_t>(r->bytes.size()) - r->offset;
    // Near the end the read comes up short: with 100 bytes, offset 96 and count 10, it copies 4
    // and returns 4. At the end it returns 0.
    const sf_count_t n = std::clamp<sf_count_t>(count, 0, left);
    if (n > 0) std::memcpy(dst, r->bytes.data() + r->offset, static_cast<std::size_t>(n));
    r->offset += n;
    return n;
}

sf_count_t memoryWrite(const void*, sf_count_t, void*) { return 0; }
sf_count_t memoryTell(void* user) { return static_cast<MemoryReader*>(user)->offset; }

void setError(std::string* error, std::string text) {
    if (error) *error = std::move(text);
}

// Reads in chunks until the stream ends, so a header that lies about its length cannot make us
// allocate more than the data really holds.
std::optional<PcmBuffer> readAll(SNDFILE* file, const SF_INFO& info, std::string* error) {
    if (info.channels <= 0 || info.samplerate <= 0) {
        setError(error, "sound has no channels or no sample rate");
        return std::nullopt;
    }
    PcmBuffer pcm;
    pcm.sampleRate = info.samplerate;
    pcm.channels = info.channels;
    constexpr sf_count_t kChunkFrames = 8192;
    std::vector<float> chunk(static_cast<std::size_t>(kChunkFrames * info.channels));
    for (;;) {
        const sf_count_t got = sf_readf_float(file, chunk.data(), kChunkFrames);
        if (got <= 0) break;
        // `got` counts frames, not floats: 100 stereo frames append 200 floats. The rest of the
        // chunk may hold samples of an earlier read and is left out.
        pcm.samples.insert(pcm.samples.end(), chunk.begin(), chunk.begin() + got * info.channels);
    }
    // The loop ends the same way at the end of the data and on a failure; only the error state
    // tells them apart. After a failure the samples read so far are dropped.
    if (sf_error(file) != SF_ERR_NO_ERROR) {
        setError(error, sf_strerror(file));
        return std::nullopt;
    }
    return pcm;
}

}  // namespace

std::optional<PcmBuffer> decodeAudioFile(const std::filesystem::path& path, std::string* error) {
    std::string whyNot;
    const auto bytes = platform::readRegularFile(path, whyNot, platform::kMaxSoundFileBytes);
    if (!bytes) {
        setError(error, path.string() + ": " + whyNot);
        return std::nullopt;
    }
    auto pcm = decodeAudioMemory(std::as_bytes(std::span(bytes->data(), bytes->size())), error);
    // The memory version has already stored the reason; the path is put in front of it.
    if (!pcm && error) *error = path.string() + ": " + *error;
    return pcm;
}

std::optional<PcmBuffer> decodeAudioMemory(std::span<const std::byte> bytes, std::string* error) {
    SF_VIRTUAL_IO io{memoryLength, memorySeek, memoryRead, memoryWrite, memoryTell};
    // Declared before the file handle, so it is destroyed after it: libsndfile keeps a pointer to
    // this reader until the handle is closed.
    MemoryReader reader{bytes};
    SF_INFO info{};
    SndFilePtr file(sf_open_virtual(&io, SFM_READ, &info, &reader));
    if (!file) {
        // There is no handle to ask after a failed open; null asks libsndfile for the error of the
        // last open.
        setError(error, sf_strerror(nullptr));
        return std::nullopt;
    }
    return readAll(file.get(), info, error);
}

}  // namespace engine
