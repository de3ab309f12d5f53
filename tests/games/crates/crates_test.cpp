// The letter crates' rules on the demo scene, stepped headless with taps through the screen: the
// doors, which crate takes a picture, a crate opened too late, a word without its clip.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "content/demo/games/crates/crates_scene.h"
#include "content/demo/games/game_instruction.h"
#include "content/demo/tap.h"
#include "engine/audio/pcm_buffer.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "src/games/crates/s_crate.h"
#include "src/games/crates/s_crate_controller.h"
#include "src/games/crates/s_element.h"
#include "src/games/crates/s_element_spawner.h"
#include "src/games/crates/s_letter.h"
#include "src/games/crates/s_letter_main.h"
#include "src/gameutil/life_hud.h"
#include "src/sound/audible_sound.h"
#include "src/sound/sound_manager.h"
#include "tests/support/stepped_world_fixture.h"

namespace {

// 2205 samples at 22050 per second make a tenth of a second, long enough for playing() to find the
// clip just after a tap.
engine::AudioClip silence(const std::string& name) {
    return engine::AudioClip(name, engine::PcmBuffer{22050, 1, std::vector<float>(2205, 0.f)});
}

class CratesRules : public testsupport::SteppedWorldFixture {
protected:
    void SetUp() override {
        engine::Random::seed(3);
        // The sound manager is shared between tests, so sounds left by an earlier one must be gone
        // before the scene is built and playing() counts anything.
        VimoUtils::Sound::SoundManager::reset();
        demo::games::crates::buildCratesScene(world);
        game = world.findObjectOfType<S_LetterMain>();
        ASSERT_NE(game, nullptr);
        // A test world has no packaged sounds: short silent clips stand in.
        game->crateGoodFXClip = silence("good");
        // The names "good", "bad" and "tap" are what playing() searches for, so they must match
        // the strings used in the tests.
        game->crateBadFXClip = silence("bad");
        game->crateClickFXClip = silence("tap");
        // The pictures come once the game's task has been said.
        ASSERT_TRUE(runner.runUntil([&] { return demo::games::taskSaid(world); }, 10));
        // The first picture appears shortly after the task has been said. The tests dereference
        // picture() without a check, so set-up fails here if there is none.
        runner.step();
        runner.step();
        ASSERT_NE(picture(), nullptr);
    }
    void TearDown() override {
        VimoUtils::Sound::SoundManager::reset();
        engine::Random::setSource(nullptr);
    }

    // The picture riding now. After it is taken or missed this gives the next one, so a test that
    // needs the earlier one must keep it.
    S_Element* picture() const { return game->spawner->SpawnedElement.get(); }
    S_Crate& crate(std::size_t i) const { return *game->crateController->Crates()[i]; }
    // Throws when no crate shows the letter, so a badly built scene fails with the letter named
    // and not with a null reference.
    S_Crate& crateOf(const std::string& letter) const {
        for (const auto& each : game->crateController->Crates())
            if (each->CrateLetter() == letter) return *each;
        throw std::runtime_error("no crate shows " + letter);
    }
    // Follows the current picture. Tests store the result at the start, because a later call could
    // name the next picture's crate.
    S_Crate& rightCrate() const { return crateOf(picture()->CurrentLetter()->AtachedLetter()); }
    void tap(const S_Crate& c) {
        demo::tapWorldPoint(world, c.transform().position());
        runner.step(2);  // down, then up
    }
    // A box around the crate, 0.5 to either side and 1.6 up or down, with the edges excluded. A
    // picture 0.4 across and 1.5 up is near, one exactly 0.5 across is not.
    bool near(const S_Crate& c) const {
        const engine::Vec3 p = picture()->transform().position(), at = c.transform().position();
        return std::abs(p.x - at.x) < 0.5f && std::abs(p.y - at.y) < 1.6f;
    }
    // Counts sounds that bear the name and are still playing. A count, unlike a yes or no, would
    // also show a sound started twice.
    int playing(const std::string& name) const {
        int count = 0;
        for (const auto& sound : VimoUtils::Sound::SoundManager::getInstance()->getAudibleSounds())
            count += sound->Name() == name && sound->isPlaying() ? 1 : 0;
        return count;
    }

    S_LetterMain* game = nullptr;
};

TEST_F(CratesRules, ATapOpensADoorAgainClosesItAndOpeningOneClosesTheOthers) {
    tap(crate(3));
    EXPECT_TRUE(crate(3).isOpen);
    EXPECT_EQ(playing("tap"), 1);
    // The crate counts as open straight after the tap, but the door needs a few frames to swing to
    // its final angle.
    runner.step(4);
    EXPECT_FLOAT_EQ(crate(3)._atachedDoor->transform().localRotationZ(), crate(3)._rotation) << "the door swung open";

    tap(crate(1));
    EXPECT_TRUE(crate(1).isOpen);
    EXPECT_FALSE(crate(3).isOpen) << "opening crate 2 closed crate 4";
    runner.step(4);
    EXPECT_FLOAT_EQ(crate(3)._atachedDoor->transform().localRotationZ(), 0);

    tap(crate(1));
    EXPECT_FALSE(crate(1).isOpen);
}

TEST_F(CratesRules, TheOpenCrateOfThePicturesLetterTakesItAndNoOtherDoes) {
    // Noted now, because the picture will have been replaced when the log is searched for its
    // name.
    const std::string word = picture()->CurrentLetter()->gameObject().name();
    // Every other crate open in turn while the picture rides past it changes nothing.
    S_Crate& right = rightCrate();
    // The cap of 400 passes ends the loop if the picture never arrives, and the check after it
    // then fails. A tap inside the loop also steps the world twice, so passes and frames are not
    // the same count.
    for (int frame = 0; frame < 400 && !near(right); ++frame) {
        for (const auto& other : game->crateController->Crates())
            if (other.get() != &right && near(*other) && !other->isOpen) tap(*other);
        runner.step();
    }
    ASSERT_TRUE(near(right));
    // Still the first picture, so none of the open crates it rode past has taken it.
    EXPECT_EQ(game->spawner->currentElementIndex, 0);
    tap(right);  // the picture is already at the crate: the open door takes it
    EXPECT_FALSE(right.Interactable()) << "it took the picture";
    runner.step(8);
    EXPECT_EQ(game->spawner->currentElementIndex, 1);
    EXPECT_EQ(game->lifeHud->currentLifes(), 3);
    // The missing word clip is reported once and does not hold up the game, which has already
    // moved to the next picture.
    EXPECT_EQ(log.count(engine::LogKind::Error, "Sound with name " + word + " not found!"), 1)
        << "a test world has no word clips";
}

TEST_F(CratesRules, TheRightCrateOpenedAfterThePictureHasPassedItIsAMiss) {
    S_Crate& right = rightCrate();
    S_Element* riding = picture();
    // One counter serves the three loops, so the ride up to the crate, past it and on to the miss
    // share a single limit of 400.
    int frame = 0;
    for (; frame < 400 && !near(right); ++frame) runner.step();
    for (; frame < 400 && near(right); ++frame) runner.step();
    // A few more frames carry the picture clear of the crate, so the tap cannot count as being on
    // the edge of in time.
    runner.step(4);
    tap(right);
    EXPECT_TRUE(right.isOpen);
    for (; frame < 400 && game->spawner->currentElementIndex == 0; ++frame) runner.step();
    EXPECT_EQ(game->spawner->currentElementIndex, 1);
    EXPECT_EQ(game->lifeHud->currentLifes(), 2);
    EXPECT_EQ(playing("bad"), 1);
    EXPECT_TRUE(right.Interactable()) << "the crate never took it";
    // Only the addresses are compared. The first picture may be gone by now, so riding must not be
    // dereferenced here.
    EXPECT_NE(picture(), riding) << "the next picture rides";
}

}  // namespace
