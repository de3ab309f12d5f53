#pragma once
// Where a video named by the content lives on disk.
#include <filesystem>
#include <optional>
#include <string_view>

namespace engine {

// Absolute paths are taken as they are; relative ones are looked up in the packaged assets
// folder and must stay inside it (none when they climb out of it or are empty).
std::optional<std::filesystem::path> resolveVideoPath(const std::filesystem::path& assetsFolder, std::string_view path);

}  // namespace engine
