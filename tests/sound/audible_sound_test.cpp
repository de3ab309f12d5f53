/*
 * Drives single AudibleSound objects through a real manager and a world stepped in quarter-second
 * frames. The fixture registers a one-second clip, and its play helper starts the clip and counts
 * SoundComplete, so the timing tests compare frames run with completions raised. Volume tests
 * change the layer and read the player's volume back. The remaining tests take away the player,
 * the target or the clip's layer, and check that the sound object stays usable or refuses with a
 * console line.
 */
#include "src/sound/audible_sound.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/sound/sound_fixture.h"

namespace {

using engine::LogKind;
using sound_test::SoundTest;
using VimoUtils::Sound::AudibleSound;
using VimoUtils::Sound::SoundClip;

class AudibleSoundTest : public SoundTest {
protected:
    // The base SetUp has to run first because it creates the manager that registers the clip.
    void SetUp() override {
        SoundTest::SetUp();
        beep = manager->addSound(sound_test::clip("beep", 1.0));
    }

    std::shared_ptr<SoundClip> beep;
    int completions = 0;

    // The counter is shared by every sound a test starts this way. Play has to succeed, since the
    // handler is attached to its result at once.
    std::shared_ptr<AudibleSound> play(const std::shared_ptr<SoundClip>& clip) {
        auto sound = manager->Play(clip);
        sound->SoundComplete.add([this](AudibleSound&) { ++completions; });
        return sound;
    }
};

TEST_F(AudibleSoundTest, PlayerVolumeIsClipTimesLayerAndFollowsTheLayer) {
    auto layer = manager->defaultLayer;
    layer->setVolume(0.8f);
    // Both factors are set before the sound starts, so the first reading checks the starting
    // volume: 0.5 * 0.8 = 0.4.
    beep->setRelativeVolume(0.5f);
    auto sound = play(beep);
    EXPECT_FLOAT_EQ(sound->ActualVolume(), 0.4f);
    layer->setVolume(0.5f);
    EXPECT_FLOAT_EQ(sound->ActualVolume(), 0.25f);

    sound->setActualVolume(0.9f);  // a direct write lasts until the layer changes
    EXPECT_FLOAT_EQ(sound->ActualVolume(), 0.9f);
    layer->setVolume(0.6f);
    // The clip's own factor survives the direct write: 0.5 * 0.6 = 0.3, with nothing left of the
    // 0.9.
    EXPECT_FLOAT_EQ(sound->ActualVolume(), 0.3f);

    // While detached, the sound keeps 0.3. Had it followed the layer to 1.0, it would read 0.5.
    sound->setUpdateVolumeFromLayer(false);
    layer->setVolume(1.0f);
    EXPECT_FLOAT_EQ(sound->ActualVolume(), 0.3f);
    // Turning the link on twice must not subscribe twice, so the layer still has one handler
    // afterwards.
    sound->setUpdateVolumeFromLayer(true);
    sound->setUpdateVolumeFromLayer(true);
    EXPECT_EQ(layer->VolumeChangedEvent.size(), 1u);
    layer->setVolume(0.2f);
    EXPECT_FLOAT_EQ(sound->ActualVolume(), 0.1f);
}

TEST_F(AudibleSoundTest, CompletesOnceAfterLengthMinusPosition) {
    auto sound = play(beep);
    runner.step(2);  // 0.5 s in
    sound->Pause(false);
    // Four paused frames last a full second, longer than the half second left, so a wait that
    // survived the pause would complete here.
    runner.step(4);
    sound->Play();  // the new wait measures the half second left
    runner.step(1);
    EXPECT_EQ(completions, 0);
    EXPECT_TRUE(listed(sound));
    runner.step(1);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(listed(sound));
    EXPECT_FALSE(manager->IsPlaying(beep));
    // Three more seconds would expose a second completion from the wait that was started before
    // the pause.
    runner.runFor(3);
    EXPECT_EQ(completions, 1);
}

TEST_F(AudibleSoundTest, ALoopingSoundNeverCompletes) {
    auto sound = play(beep);
    sound->setLoop(true);
    // Three and a half passes over the one-second clip, so the end is crossed three times.
    runner.runFor(3.5);
    EXPECT_EQ(completions, 0);
    EXPECT_TRUE(sound->isPlaying());
    EXPECT_TRUE(listed(sound));
    EXPECT_TRUE(manager->IsPlaying(beep));
}

TEST_F(AudibleSoundTest, PauseAndStopCancelTheCompletion) {
    // Each row starts its own sound and applies one action half a second in. Only the pause that
    // passes false leaves the sound listed.
    struct Case {
        std::string name;
        std::function<void(AudibleSound&)> act;
        bool staysListed;
    };
    const std::vector<Case> cases{
        {"pause, keep listed", [](AudibleSound& s) { s.Pause(false); }, true},
        {"pause and remove", [](AudibleSound& s) { s.Pause(true); }, false},
        {"stop", [](AudibleSound& s) { s.Stop(); }, false},
    };
    for (const auto& c : cases) {
        completions = 0;
        auto sound = play(beep);
        runner.step(2);
        c.act(*sound);
        // Two seconds outlast the half second that was left, so an uncancelled wait would show up
        // in the count.
        runner.runFor(2);
        EXPECT_EQ(completions, 0) << c.name;
        EXPECT_FALSE(manager->IsPlaying(beep)) << c.name;
        EXPECT_EQ(listed(sound), c.staysListed) << c.name;
        // Takes the paused sound of the first row off the list, so nothing from it carries into
        // the next row.
        sound->Stop();
    }
}

TEST_F(AudibleSoundTest, PositionIsClampedToTheLengthAndRestartsTheWait) {
    auto sound = play(beep);
    // Moving to 0.75 leaves a quarter second, so one frame completes it. The wait begun at Play
    // would have needed four.
    sound->setPosition(0.75);
    EXPECT_DOUBLE_EQ(sound->Position(), 0.75);
    runner.step(1);
    EXPECT_EQ(completions, 1);

    sound->Play();
    // Clamping 5.0 to 1.0 leaves nothing to wait for, and the completion arrives within the next
    // frame.
    sound->setPosition(5.0);
    EXPECT_DOUBLE_EQ(sound->Position(), 1.0);
    runner.step(1);
    EXPECT_EQ(completions, 2);
}

TEST_F(AudibleSoundTest, ReplayAfterCompletionCompletesAgain) {
    auto sound = play(beep);
    runner.runFor(1);
    ASSERT_EQ(completions, 1);
    // The handler added by the helper stays attached after a completion, so the same counter sees
    // the second one.
    sound->Play();
    EXPECT_TRUE(listed(sound));
    runner.runFor(1);
    EXPECT_EQ(completions, 2);
}

TEST_F(AudibleSoundTest, ASoundWhosePlayerIsGoneReadsZeroAndIgnoresWrites) {
    auto sound = play(beep);
    runner.step(1);
    // Only the player component goes, while the object that carried it stays. That is why the
    // sound can get a new player further down.
    world.destroy(*sound->player());
    runner.step(1);
    ASSERT_EQ(sound->player(), nullptr);

    EXPECT_EQ(sound->ActualVolume(), 0.0f);
    EXPECT_EQ(sound->Position(), 0.0);
    EXPECT_FALSE(sound->isPlaying());
    EXPECT_FALSE(sound->loop());
    // All three writes must be harmless without a player, and setLoop also reports the problem on
    // the console.
    sound->setActualVolume(0.5f);
    sound->setPosition(0.5);
    sound->setLoop(true);
    EXPECT_TRUE(logged(LogKind::Error, "Cannot set loop, source does not yet exist. (Call play first)"));
    EXPECT_EQ(sound->Position(), 0.0);

    // The next layer change lets go of it.
    EXPECT_TRUE(listed(sound));
    manager->defaultLayer->setVolume(0.5f);
    EXPECT_FALSE(listed(sound));
    EXPECT_TRUE(manager->defaultLayer->VolumeChangedEvent.empty());

    // Played again, it gets a new player that follows the layer again.
    sound->Play();
    ASSERT_NE(sound->player(), nullptr);
    EXPECT_FLOAT_EQ(sound->ActualVolume(), 0.5f);
    manager->defaultLayer->setVolume(0.25f);
    EXPECT_FLOAT_EQ(sound->ActualVolume(), 0.25f);
}

TEST_F(AudibleSoundTest, AFreedSoundLeavesNoHandlerOnItsLayer) {
    auto layer = manager->defaultLayer;
    {
        auto sound = manager->Play(beep);
        EXPECT_EQ(layer->VolumeChangedEvent.size(), 1u);
        // CleanUp leaves playing sounds in the pool, so they are stopped first. After that the
        // local pointer is what keeps the sound alive, and the end of the block frees it.
        manager->StopAll();
        manager->CleanUp();
    }
    EXPECT_TRUE(layer->VolumeChangedEvent.empty());
    layer->setVolume(0.3f);  // nothing left to call
}

TEST_F(AudibleSoundTest, ASoundWhoseTargetIsDestroyedDoesNotComplete) {
    auto& speaker = world.createObject("speaker");
    auto sound = manager->Play(beep, &speaker, false);
    sound->SoundComplete.add([this](AudibleSound&) { ++completions; });
    runner.step(1);
    // The speaker goes a quarter second in, with three quarters still to play, and the two seconds
    // that follow would cover the normal end.
    world.destroy(speaker);
    runner.runFor(2);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(sound->target(), nullptr);
    // With its target gone the sound cannot get a new player, so Play only logs the warning.
    sound->Play();
    EXPECT_TRUE(logged(LogKind::Warning, "Dew to construcor failure sound cannot play!"));
}

TEST_F(AudibleSoundTest, AFailedConstructionIsLoggedAndNeverPlays) {
    // This clip is never added to a layer, which makes the construction fail. Calling create
    // directly also skips the manager's own refusal of such clips.
    auto loose = std::make_shared<SoundClip>(sound_test::clip("loose"));
    auto sound = AudibleSound::create(loose, manager->defaultPlayerObject(), manager);
    EXPECT_TRUE(logged(LogKind::Warning, "Sound contruction failed!"));
    // The failed sound is still a real object, so each later call has to cope: Play warns and
    // setLoop reports an error.
    sound->Play();
    EXPECT_TRUE(logged(LogKind::Warning, "Dew to construcor failure sound cannot play!"));
    EXPECT_FALSE(sound->isPlaying());
    EXPECT_TRUE(manager->getAudibleSounds().empty());
    sound->setLoop(true);
    EXPECT_TRUE(logged(LogKind::Error, "Cannot set loop, source does not yet exist. (Call play first)"));
}

}  // namespace
