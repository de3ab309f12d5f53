// The picture of the vowel game: which letters count as vowels, and how it dissolves away.
#include "src/games/vowels/vowels_element.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/backend/null/headless_runner.h"
#include "engine/core/world.h"
#include "src/visual/dissolve_effect.h"
#include "tests/support/log_capture.h"

namespace {

class VowelsElementTest : public ::testing::Test {
protected:
    // An element whose only picture is named `word`.
    VowelsElement& element(const std::string& word) {
        // The word is the name of the picture object under the element, and that name is what the
        // vowels are counted in.
        auto& root = world.createObject("Element");
        auto& e = root.addComponent<VowelsElement>();
        auto& picture = world.createObject(word, &root.transform());
        picture.addComponent<VimoUtils::Visual::DissolveEffect>();
        e.children.emplace_back(picture);
        e.particle = &world.createObject("Particle", &root.transform());
        return e;
    }

    // Members are built in this order and destroyed in reverse, so the log is listening before the
    // world exists and until it is gone. The runner refers to the world and must come after it.
    vimo_test::LogCapture log{vimo_test::LogCapture::OwnThread};
    engine::World world;
    engine::HeadlessRunner runner{world, 0.05};
};

// Capitals and letters with marks do not count: "Avion" gives 2 for i and o, while "ÂOUA" gives 0.
TEST_F(VowelsElementTest, OnlyTheFiveLowerCaseVowelLettersCount) {
    const struct {
        const char* name;
        int vowels;
    } cases[] = {{"elefant", 3}, {"Avion", 2}, {"ăâî", 0}, {"ÂOUA", 0}, {"televizor", 4}, {"tren", 1}, {"", 0}};
    for (const auto& [name, vowels] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(element(name).CountVowels(), vowels);
        EXPECT_TRUE(log.has(engine::LogKind::Log, "Your total number of vowels is: " + std::to_string(vowels)));
    }
}

TEST_F(VowelsElementTest, MoveCountsFirstAndReportsArrivalAfterTheSlide) {
    VowelsElement& e = element("banana");
    // With a slide of 0.5 seconds, the look after 0.3 comes before the arrival and the one after
    // 0.7 in total comes behind it.
    e.elementMoveDuration = 0.5f;
    int reached = 0;
    e.OnElementReachedPosition.add([&] { ++reached; });
    e.Move({0, 2, 0});
    // Checked before any frame has run, so the count is ready as soon as Move returns.
    EXPECT_EQ(e.VowelsCount, 3);
    runner.runFor(0.3);
    EXPECT_EQ(reached, 0);
    runner.runFor(0.4);
    EXPECT_EQ(reached, 1);
    EXPECT_FLOAT_EQ(e.transform().position().y, 2);
}

TEST_F(VowelsElementTest, DissolvesByFrameTimeThenAnnouncesAndDestroysItself) {
    VowelsElement& e = element("cal");
    runner.step();
    auto* effect = e.CurrentChild()->getComponent<VimoUtils::Visual::DissolveEffect>();
    // Refs turn false when their object is destroyed, so they can still be asked after the element
    // has gone.
    engine::Ref<engine::GameObject> object = &e.gameObject();
    engine::Ref<engine::GameObject> particle = e.particle;
    int destroyed = 0;
    e.OnElementDestroyed.add([&] {
        // Runs inside the event, the last moment at which the element must still exist.
        ++destroyed;
        EXPECT_TRUE(object) << "announced before it goes";
    });
    e.ExecuteDestroy();
    // The particle is switched off at once and does not wait for the dissolving to end.
    EXPECT_FALSE(particle->activeSelf());
    runner.runFor(0.5);
    // Half a second gives about half the amount, so the whole takes about one second. The
    // tolerance is a little more than one frame of 0.05.
    EXPECT_NEAR(effect->amount(), 0.5f, 0.06f);
    EXPECT_EQ(destroyed, 0);
    // 1.1 seconds in total, just past the end. The effect went with the element and must not be
    // read from here on.
    runner.runFor(0.6);
    EXPECT_EQ(destroyed, 1);
    EXPECT_FALSE(object);
    EXPECT_TRUE(log.has(engine::LogKind::Log, "All transition's done!\nLoading..."));
}

}  // namespace
