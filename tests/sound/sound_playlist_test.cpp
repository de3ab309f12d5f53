/*
 * Drives a SoundPlaylist against a stepped clock and checks which clip is audible, which events
 * fire and when playback counts as over. The fixture builds lists through the manager and
 * subscribes to their jump and completion signals, so every test that uses it can compare one
 * ordered event log. Tests then advance the runner by chosen durations and look at the log, the
 * manager's audible sounds and the list itself. The durations are picked against the clip lengths
 * 1, 0.5 and 0.75, which put the clip ends at 1, 1.5 and 2.25 seconds.
 */
#include "src/sound/sound_playlist.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "src/common/exceptions.h"
#include "src/sound/sound_manager_event_proccessor.h"
#include "tests/common/expect_message.h"
#include "tests/sound/sound_fixture.h"

namespace {

using engine::LogKind;
using VimoUtils::Sound::SoundClip;
using VimoUtils::Sound::SoundPlaylist;

class SoundPlaylistTest : public sound_test::SoundTest {
protected:
    // Three clips of 1, 0.5 and 0.75 seconds on the voice layer.
    std::shared_ptr<SoundPlaylist> playlist() {
        return playlist({manager->addSound(sound_test::clip("one", 1.0), "VOICE"),
                         manager->addSound(sound_test::clip("two", 0.5), "VOICE"),
                         manager->addSound(sound_test::clip("three", 0.75), "VOICE")});
    }
    // Both handlers write to the same log, so the relative order of jumps and completion can be
    // checked. A jump is recorded with the index the list reports during the callback, which must
    // already be the new one.
    std::shared_ptr<SoundPlaylist> playlist(std::vector<std::shared_ptr<SoundClip>> clips) {
        auto list = manager->createPlaylist(std::move(clips));
        list->PlaylistJump.add(
            [this](SoundPlaylist& p) { events.push_back("jump " + std::to_string(p.currentSoundIndex())); });
        list->PlaylistComplete.add([this](SoundPlaylist&) { events.push_back("complete"); });
        return list;
    }
    // Gives the clip's name only when exactly one sound is audible. Otherwise it gives a count
    // such as "0 playing", so overlapping or missing clips show up in the failure text.
    std::string playingName() const {
        auto playing = manager->getAudibleSounds();
        return playing.size() == 1 ? playing.front()->Name() : std::to_string(playing.size()) + " playing";
    }

    std::vector<std::string> events;
};

TEST_F(SoundPlaylistTest, ThreeClipsGiveTwoJumpsAndOneCompletion) {
    auto list = playlist();
    EXPECT_DOUBLE_EQ(list->totalLength(), 2.25);
    list->Play();
    EXPECT_TRUE(list->isPlaying());
    EXPECT_EQ(playingName(), "one");
    EXPECT_EQ(list->currentSound()->target(), manager->defaultPlayerObject());
    runner.runFor(1.0);
    EXPECT_EQ(playingName(), "two");
    runner.runFor(3.0);
    // Starting the first clip is not a jump, hence two jumps for three clips.
    EXPECT_EQ(events, (std::vector<std::string>{"jump 1", "jump 2", "complete"}));
    EXPECT_FALSE(list->isPlaying());
    EXPECT_TRUE(manager->getAudibleSounds().empty());
}

TEST_F(SoundPlaylistTest, StopEndsThePlaylistWithoutCompletion) {
    auto list = playlist();
    list->Play();
    // 1.25 seconds is a quarter second into the second clip, after its jump and before its end at
    // 1.5.
    runner.runFor(1.25);
    list->Stop();
    runner.runFor(5.0);
    EXPECT_EQ(events, (std::vector<std::string>{"jump 1"}));
    EXPECT_FALSE(list->isPlaying());
    EXPECT_FALSE(list->currentSound()->isPlaying());
}

TEST_F(SoundPlaylistTest, APausedClipNeverCompletesAndResumesWhereItWas) {
    auto list = playlist();
    list->Play();
    runner.runFor(0.5);
    list->PausePlaylist(true);
    EXPECT_FALSE(list->isPlaying());
    // Five seconds is longer than the whole list, so a clip that kept counting time while paused
    // would have logged a jump.
    runner.runFor(5.0);
    EXPECT_TRUE(events.empty());
    ASSERT_EQ(playingName(), "one");  // kept in the playing list, silent
    EXPECT_FALSE(list->currentSound()->isPlaying());

    list->UnPausePlayList(true);
    // Half a second was played before the pause, so another half ends the one-second clip. A
    // restart from the beginning would not reach the jump yet.
    runner.runFor(0.5);
    EXPECT_EQ(events, (std::vector<std::string>{"jump 1"}));
    runner.runFor(2.0);
    EXPECT_EQ(events.back(), "complete");
}

TEST_F(SoundPlaylistTest, StopAndGotoReplaysAClipAndRefusesIndexesOutsideTheList) {
    auto list = playlist();
    list->Play();
    runner.runFor(1.25);
    ASSERT_EQ(playingName(), "two");
    auto second = list->currentSound();

    // One below the range, the first index past the end, and one far beyond it. A refused index
    // must leave both the current index and the sounding clip as they were.
    for (int bad : {-1, 3, 40}) {
        expectThrowsWithMessage<VimoUtils::IndexOutOfRangeException>(
            [&] { list->stopAndGoto(bad); }, "Index " + std::to_string(bad) + " is out of range. Max index is: 2");
        EXPECT_EQ(list->currentSoundIndex(), 1);
        EXPECT_TRUE(second->isPlaying());
    }

    list->stopAndGoto(0);
    EXPECT_FALSE(second->isPlaying());
    EXPECT_EQ(playingName(), "one");
    EXPECT_EQ(events, (std::vector<std::string>{"jump 1", "jump 0"}));
    // From the start of clip 0 the whole list takes 2.25 seconds, so the full sequence of events
    // runs again after the jump back.
    runner.runFor(5.0);
    EXPECT_EQ(events, (std::vector<std::string>{"jump 1", "jump 0", "jump 1", "jump 2", "complete"}));
}

TEST_F(SoundPlaylistTest, ClipsThatCannotPlayAreSkipped) {
    // A clip without a layer cannot play.
    auto loose = std::make_shared<SoundClip>(sound_test::clip("loose", 1.0));
    // The same unplayable clip stands at both ends: index 0 is skipped inside Play, index 2 when
    // the good clip ends.
    auto list = playlist({loose, manager->addSound(sound_test::clip("good", 0.5)), loose});
    list->Play();
    EXPECT_EQ(playingName(), "good");
    EXPECT_TRUE(logged(LogKind::Warning, "Playlist clip 0 cannot play, skipping it."));
    runner.runFor(1.0);
    EXPECT_TRUE(logged(LogKind::Warning, "Playlist clip 2 cannot play, skipping it."));
    // Moving past a skipped clip raises no jump, even though playback began at index 1.
    EXPECT_EQ(events, (std::vector<std::string>{"complete"}));

    events.clear();
    auto broken = playlist({loose, loose});
    broken->Play();
    // With nothing playable the completion comes from within Play, before the runner takes a step.
    EXPECT_EQ(events, (std::vector<std::string>{"complete"}));
    EXPECT_FALSE(broken->isPlaying());
}

TEST_F(SoundPlaylistTest, AnEmptyOrUnplayedPlaylistDoesNothing) {
    auto empty = playlist(std::vector<std::shared_ptr<SoundClip>>{});
    empty->Play();
    empty->PlayNext();
    EXPECT_FALSE(empty->isPlaying());
    EXPECT_THROW(empty->stopAndGoto(0), VimoUtils::IndexOutOfRangeException);

    auto idle = playlist();
    idle->StopCurrent();
    idle->PausePlaylist(true);
    idle->UnPausePlayList(true);
    idle->Stop();
    runner.runFor(3.0);
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(manager->getAudibleSounds().empty());
}

TEST_F(SoundPlaylistTest, PlaysOnTheGivenObject) {
    auto& target = world.createObject("speaker");
    auto list = manager->createPlaylist({manager->addSound(sound_test::clip("one", 0.5))}, &target);
    list->Play();
    EXPECT_EQ(list->currentSound()->target(), &target);
    EXPECT_EQ(list->proccessor->gameObject().name(), "speaker");
}

}  // namespace
