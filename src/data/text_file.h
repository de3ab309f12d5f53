#pragma once
// Whole-file text reads for stored copies.
#include <filesystem>
#include <string>

namespace VimoUtils::Data {

// The file's bytes as UTF-8 text, a leading byte-order mark dropped. Throws IOException, also for
// anything but a regular file (a FIFO is refused, not waited on).
std::string readTextFile(const std::filesystem::path& file);

// Replaces the file durably (temporary file in the same folder, fsync, rename, folder fsync), so a
// crash leaves the old or the new text. Throws IOException.
void replaceTextFile(const std::filesystem::path& file, std::string_view text);

}  // namespace VimoUtils::Data
