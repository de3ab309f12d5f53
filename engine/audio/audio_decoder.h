#pragma once
// Decodes sound files (WAV, OGG Vorbis, FLAC and what else the codec library reads) into float PCM.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <span>
#include <string>

#include "engine/audio/pcm_buffer.h"

namespace engine {

// On failure returns nothing and, when `error` is given, says why.
std::optional<PcmBuffer> decodeAudioFile(const std::filesystem::path& path, std::string* error = nullptr);
std::optional<PcmBuffer> decodeAudioMemory(std::span<const std::byte> bytes, std::string* error = nullptr);

}  // namespace engine
