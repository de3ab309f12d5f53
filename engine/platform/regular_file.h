#pragma once
// Whole reads of files that must be regular files. A FIFO, device or folder in their place is
// refused at once instead of blocking the reader.
#include <filesystem>
#include <optional>
#include <string>

namespace engine::platform {

// The file's bytes; none when it could not be read, with `whyNot` saying why ("not a regular
// file" or the system's error text).
std::optional<std::string> readRegularFile(const std::filesystem::path& file, std::string& whyNot);

}  // namespace engine::platform
