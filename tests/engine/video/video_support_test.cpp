/*
 * Checks path resolution, the stored backend numbers and the volume clamp by calling each helper
 * with plain values, with no player and no shared state.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/video/video_backend_kind.h"
#include "engine/video/video_path.h"
#include "engine/video/video_player.h"

namespace {

TEST(VideoPath, AbsoluteOrInsideTheAssetsFolder) {
    struct Case {
        const char* given;
        std::optional<std::filesystem::path> expected;
    };
    // The path lessons/../c1l1.mp4 collapses inside the folder and is accepted, while
    // a/../../outside.mp4 climbs one level above it and gives no path.
    const Case cases[] = {
        {"intro.mp4", "/pkg/assets/intro.mp4"},       {"lessons/../c1l1.mp4", "/pkg/assets/c1l1.mp4"},
        {"/data/vimo_tmp.mp4", "/data/vimo_tmp.mp4"}, {"../outside.mp4", std::nullopt},
        {"a/../../outside.mp4", std::nullopt},        {"", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.given);
        EXPECT_EQ(engine::resolveVideoPath("/pkg/assets", c.given), c.expected);
    }
}

TEST(VideoBackendKind, StoredValuesRoundTripAndUnknownOnesAreRefused) {
    for (auto kind : {engine::VideoBackendKind::ExoPlayer, engine::VideoBackendKind::MediaPlayer})
        EXPECT_EQ(engine::videoBackendKindFromSetting(engine::toSettingValue(kind)), kind);
    // The round trip alone would still pass if both numbers were swapped, and settings already
    // stored would then select the other backend.
    EXPECT_EQ(engine::toSettingValue(engine::VideoBackendKind::ExoPlayer), 0);
    EXPECT_EQ(engine::toSettingValue(engine::VideoBackendKind::MediaPlayer), 1);
    EXPECT_EQ(engine::videoBackendKindFromSetting(2), std::nullopt);
    EXPECT_EQ(engine::videoBackendKindFromSetting(-1), std::nullopt);
}

TEST(VideoVolume, BroughtIntoRange) {
    EXPECT_EQ(engine::clampVideoVolume(-0.5f), 0.0f);
    EXPECT_EQ(engine::clampVideoVolume(0.25f), 0.25f);
    EXPECT_EQ(engine::clampVideoVolume(7.0f), 1.0f);
    // NaN compares false with both bounds, so a plain range check could let it through.
    EXPECT_EQ(engine::clampVideoVolume(std::nanf("")), 0.0f);
}

}  // namespace
