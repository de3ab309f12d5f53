#include "src/logging_online/secure_random.h"

#include <openssl/rand.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <stdexcept>

namespace VimoUtils::Common::Logging::Online {

namespace {

template <std::size_t N>
std::array<unsigned char, N> randomBytes() {
    std::array<unsigned char, N> bytes{};
    if (RAND_bytes(bytes.data(), static_cast<int>(N)) != 1) throw std::runtime_error("No random bytes available");
    return bytes;
}

}  // namespace

std::string NewNOnce() {
    constexpr std::uint32_t kLargest = 2147483646;
    for (;;) {
        const auto b = randomBytes<4>();
        const std::uint32_t value =
            (std::uint32_t{b[0]} << 24 | std::uint32_t{b[1]} << 16 | std::uint32_t{b[2]} << 8 | b[3]) & 0x7FFFFFFFu;
        if (value <= kLargest) return std::to_string(value);  // redraw the one value above, keeping it uniform
    }
}

std::string NewGuid() {
    auto b = randomBytes<16>();
    b[6] = static_cast<unsigned char>((b[6] & 0x0F) | 0x40);
    b[8] = static_cast<unsigned char>((b[8] & 0x3F) | 0x80);
    char text[37];
    std::snprintf(text, sizeof text, "%02x%02x%02x%02x-%02x%02x-%02x%02x-%02x%02x-%02x%02x%02x%02x%02x%02x", b[0], b[1],
                  b[2], b[3], b[4], b[5], b[6], b[7], b[8], b[9], b[10], b[11], b[12], b[13], b[14], b[15]);
    return text;
}

}  // namespace VimoUtils::Common::Logging::Online
