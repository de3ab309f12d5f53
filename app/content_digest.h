#pragma once
// SHA-256 digests that tell whether a replay runs on the product a session was recorded with.
#include <filesystem>
#include <string>

namespace app {

// Of one file's bytes, as hex; empty when the file cannot be read.
std::string fileDigest(const std::filesystem::path& file);
// Of every file under `folder` (links followed), by relative path and bytes, in path order.
std::string folderDigest(const std::filesystem::path& folder);

}  // namespace app
