/*
 * Checks volume clamping and clip ownership on bare SoundLayer and SoundClip objects, with no
 * world or manager. The volume tests assign values out of range and read back what was stored and
 * announced. The ownership tests move a clip between layers through either side, and both the
 * clip's parent and the layers' lists must agree after each move.
 */
#include "src/sound/sound_layer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "src/sound/sound_clip.h"
#include "tests/sound/sound_fixture.h"

namespace {

using VimoUtils::Sound::SoundClip;
using VimoUtils::Sound::SoundLayer;

TEST(SoundLayer, EveryAssignmentIsClampedAndAnnounced) {
    struct Case {
        float assigned;
        float stored;
    };
    // NAN has a row of its own because it compares false with every number, so an ordinary range
    // check can let it through. It must be stored as 0.
    const std::vector<Case> cases{{0.5f, 0.5f}, {1.5f, 1.0f}, {-0.2f, 0.0f}, {0.5f, 0.5f}, {NAN, 0.0f}, {1.0f, 1.0f}};
    auto layer = std::make_shared<SoundLayer>("SFX");
    EXPECT_EQ(layer->Volume(), 1.0f);
    std::vector<float> raised;
    layer->VolumeChangedEvent.add([&](float v) { raised.push_back(v); });
    for (const auto& c : cases) {
        layer->setVolume(c.assigned);
        EXPECT_EQ(layer->Volume(), c.stored) << c.assigned;
        ASSERT_FALSE(raised.empty());
        // Listeners must receive the stored value, not the assigned one: 1.5 is announced as 1.
        EXPECT_EQ(raised.back(), c.stored) << c.assigned;
    }
    EXPECT_EQ(raised.size(), cases.size());  // the repeated 0.5 was announced again
}

TEST(SoundLayer, RelativeVolumeIsClampedToo) {
    SoundClip clip(sound_test::clip("beep"));
    clip.setRelativeVolume(2.0f);
    EXPECT_EQ(clip.RelativeVolume(), 1.0f);
    clip.setRelativeVolume(-1.0f);
    EXPECT_EQ(clip.RelativeVolume(), 0.0f);
}

TEST(SoundLayer, AClipBelongsToOneLayerAtATime) {
    auto voice = std::make_shared<SoundLayer>("VOICE");
    auto sfx = std::make_shared<SoundLayer>("SFX");
    auto word = std::make_shared<SoundClip>(sound_test::clip("word"));

    voice->addSound(word);
    // Adding a clip to the layer it is already on must not list it again.
    voice->addSound(word);
    EXPECT_EQ(word->ParentLayer(), voice);
    EXPECT_EQ(voice->getSoundList().size(), 1u);

    // Adding to another layer is a move: the old layer loses the clip and the parent changes with
    // it.
    sfx->addSound(word);
    EXPECT_EQ(word->ParentLayer(), sfx);
    EXPECT_FALSE(voice->hasSound(word));
    EXPECT_TRUE(sfx->hasSound(word));

    // The same move started from the clip must update both lists too, exactly as addSound does.
    word->setParentLayer(voice);
    EXPECT_FALSE(sfx->hasSound("word"));
    EXPECT_EQ(voice->getSoundByName("word"), word);
    EXPECT_EQ(voice->getSoundByName("other"), nullptr);

    // A layer made over a list lists the clips without taking them over.
    auto copy = std::make_shared<SoundLayer>("COPY", std::vector<std::shared_ptr<SoundClip>>{word});
    EXPECT_TRUE(copy->hasSound(word));
    EXPECT_EQ(word->ParentLayer(), voice);
}

TEST(SoundLayer, ClipsWithoutAnAssetAreNotFoundByName) {
    auto layer = std::make_shared<SoundLayer>("SFX");
    auto empty = std::make_shared<SoundClip>(engine::AudioClip{});
    layer->addSound(empty);
    // The name lookup returns null although the clip is on the layer. Asking with the clip itself
    // still finds it.
    EXPECT_EQ(layer->getSoundByName(""), nullptr);
    EXPECT_TRUE(layer->hasSound(empty));
}

}  // namespace
