#include "engine/render/texture_shrink.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using engine::Texture;

TEST(TextureShrink, AveragesCoveredPixelsWeightedByAlpha) {
    // 4x2: left half opaque red beside transparent black, right half opaque blue.
    std::vector<std::uint8_t> px = {255, 0, 0, 255, 0, 0, 0, 0, 0, 0, 255, 255, 0, 0, 255, 255,
                                    255, 0, 0, 255, 0, 0, 0, 0, 0, 0, 255, 255, 0, 0, 255, 255};
    const auto small = engine::shrunkToHeight(Texture::fromPixels(4, 2, px), 1);
    ASSERT_EQ(small->width(), 2);
    ASSERT_EQ(small->height(), 1);
    EXPECT_EQ(small->pixel(0, 0), 0xff000080u);  // still red, half covered: no dark fringe
    EXPECT_EQ(small->pixel(1, 0), 0x0000ffffu);
}

TEST(TextureShrink, KeepsWhatIsNoTallerAndFollowsTheAspect) {
    const auto picture = Texture::solid(300, 256, 0x336699ffu);
    EXPECT_EQ(engine::shrunkToHeight(picture, 256), picture);
    EXPECT_EQ(engine::shrunkToHeight(picture, 400), picture);
    const auto small = engine::shrunkToHeight(picture, 100);
    EXPECT_EQ(small->width(), 117);
    EXPECT_EQ(small->pixel(50, 50), 0x336699ffu);
    EXPECT_EQ(small->pixel(116, 99), 0x336699ffu);  // the last pixels cover the source's edge
}

}  // namespace
