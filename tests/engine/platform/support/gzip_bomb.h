#pragma once
// A valid gzip body that is small on the wire and huge unpacked, built in a few milliseconds.
#include <cstddef>
#include <string>

namespace vimo_test {

inline constexpr std::size_t kGzipBombUnpackedBytes = std::size_t{1} << 30;

// `unpackedBytes` zero bytes (a multiple of 1 MiB) packed as gzip: about 1 KB per MiB.
std::string gzipBomb(std::size_t unpackedBytes = kGzipBombUnpackedBytes);

}  // namespace vimo_test
