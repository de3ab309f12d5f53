#include "tests/engine/platform/support/gzip_bomb.h"

#include <zlib.h>

#include <stdexcept>

namespace vimo_test {

namespace {

constexpr std::size_t kPiece = std::size_t{1} << 20;

std::string deflateSome(z_stream& stream, const char* in, std::size_t size, int flush) {
    std::string out;
    char buffer[1 << 16];
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in));
    stream.avail_in = static_cast<uInt>(size);
    do {
        stream.next_out = reinterpret_cast<Bytef*>(buffer);
        stream.avail_out = sizeof buffer;
        if (deflate(&stream, flush) == Z_STREAM_ERROR) throw std::runtime_error("deflate failed");
        out.append(buffer, sizeof buffer - stream.avail_out);
    } while (stream.avail_out == 0 || stream.avail_in != 0);
    return out;
}

}  // namespace

// After a full flush the packer starts from scratch, so every further MiB of zeros packs into the
// same bytes: one is packed and repeated, and the trailer's check sum is combined, not computed.
std::string gzipBomb(std::size_t unpackedBytes) {
    if (unpackedBytes < 2 * kPiece || unpackedBytes % kPiece != 0) throw std::invalid_argument("gzipBomb size");
    const std::string zeros(kPiece, '\0');
    z_stream stream{};
    if (deflateInit2(&stream, 9, Z_DEFLATED, 15 + 16, 9, Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::runtime_error("deflateInit2 failed");
    std::string bomb = deflateSome(stream, zeros.data(), kPiece, Z_FULL_FLUSH);  // with the gzip header
    const std::string piece = deflateSome(stream, zeros.data(), kPiece, Z_FULL_FLUSH);
    std::string end = deflateSome(stream, nullptr, 0, Z_FINISH);
    deflateEnd(&stream);
    end.resize(end.size() - 8);  // the trailer counted two pieces; the real one follows

    const std::size_t pieces = unpackedBytes / kPiece;
    bomb.reserve(bomb.size() + piece.size() * pieces + end.size() + 8);
    for (std::size_t i = 1; i < pieces; ++i) bomb += piece;
    bomb += end;
    const uLong pieceCrc = crc32(0, reinterpret_cast<const Bytef*>(zeros.data()), static_cast<uInt>(kPiece));
    uLong crc = pieceCrc;
    for (std::size_t i = 1; i < pieces; ++i) crc = crc32_combine(crc, pieceCrc, static_cast<z_off_t>(kPiece));
    const auto size = static_cast<uLong>(unpackedBytes & 0xffffffffu);
    for (int i = 0; i < 4; ++i) bomb += static_cast<char>((crc >> (8 * i)) & 0xff);
    for (int i = 0; i < 4; ++i) bomb += static_cast<char>((size >> (8 * i)) & 0xff);
    return bomb;
}

}  // namespace vimo_test
