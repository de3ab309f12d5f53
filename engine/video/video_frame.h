#pragma once
// One decoded picture, ready for a texture upload.
#include <cstdint>
#include <vector>

namespace engine {

struct VideoFrame {
    int width = 0;
    int height = 0;
    // RGBA, 4 bytes per pixel, rows packed top to bottom (stride = width * 4).
    std::vector<std::uint8_t> pixels;
    // Presentation time in seconds from the start of the file.
    double pts = 0.0;
    // Grows by one each time another picture becomes current, so a texture is uploaded once.
    std::uint64_t serial = 0;
};

}  // namespace engine
