// Paints the program's icon (a yellow star on a rounded purple tile) into a hicolor icon tree:
//   app_icon <icon-name> <output folder>   writes <folder>/<N>x<N>/apps/<icon-name>.png
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/render/image_file.h"
#include "engine/render/pixel_canvas.h"
#include "engine/render/shape_painter.h"

namespace {

engine::TexturePtr paintIcon(int size) {
    engine::PixelCanvas canvas(size, size);
    const float half = size / 2.0f, corner = size * 0.2f, inset = size * 0.04f;
    // Signed distance to the tile's edge: negative inside, zero on the edge, positive outside. At
    // size 100 the corner radius is 20 and the inset 4, so (96, 50) gives qx = 46 - 26 = 20 and a
    // distance of 0, while (96, 96) gives about 8.3 and is cut off by the rounding.
    const auto tile = [=](float x, float y) {
        const float qx = std::max(std::abs(x - half) - (half - inset - corner), 0.f);
        const float qy = std::max(std::abs(y - half) - (half - inset - corner), 0.f);
        return std::hypot(qx, qy) - corner;
    };
    canvas.fill(tile, {0.45f, 0.25f, 0.70f, 1});
    // Three quarters of the tile, centred: size 48 gives a star of 36 with a margin of 6 on each
    // side.
    const int starSize = size * 3 / 4;
    canvas.stamp(*engine::shapes::star(starSize, {1, 1, 1, 1}), (size - starSize) / 2, (size - starSize) / 2,
                 {1.0f, 0.82f, 0.15f, 1});
    return canvas.toTexture("icon");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s ICON_NAME OUTPUT_FOLDER\n", argv[0]);
        return 2;
    }
    const std::string name = argv[1];
    for (int size : {48, 64, 128, 256}) {
        const std::string side = std::to_string(size);
        const auto folder = std::filesystem::path(argv[2]) / (side + "x" + side) / "apps";
        // Existing folders are accepted, so the tool can run again over the same tree.
        std::filesystem::create_directories(folder);
        const auto icon = paintIcon(size);
        // The first failed save ends the run with 1; sizes already written stay on disk.
        if (!engine::savePng((folder / (name + ".png")).string(), size, size, icon->pixels())) return 1;
    }
    return 0;
}
