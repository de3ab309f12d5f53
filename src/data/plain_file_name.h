#pragma once
// Names that callers hand to the data layer become file names; they must not reach other folders.
#include <cstddef>
#include <string_view>

namespace VimoUtils::Data {

// Leaves room for the suffixes and temporary prefixes the data layer adds within a file system's 255 bytes.
inline constexpr std::size_t kMaxPlainFileName = 128;

// Throws ArgumentException (naming `parameter`) when the name is empty or longer than kMaxPlainFileName,
// holds a path separator or a NUL, or contains "..".
void requirePlainFileName(std::string_view name, const char* parameter);

}  // namespace VimoUtils::Data

namespace VimoUtils::Data {

// Throws ArgumentException unless the text is a relative path below its folder: not empty, not
// starting with "/", no "\\", NUL or "..".
void requireRelativePath(std::string_view path, const char* parameter);

}  // namespace VimoUtils::Data
