// The letter crates game in the whole product, headless, as a child plays it: from the first chapter's
// playlist through the game's introduction onto the road, and the end video with its way on.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "content/demo/games/crates/crates_driver.h"
#include "content/demo/games/crates/crates_scene.h"
#include "engine/core/game_object.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/circle_collider2d.h"
#include "src/games/crates/s_crate.h"
#include "src/games/crates/s_crate_controller.h"
#include "src/games/crates/s_element.h"
#include "src/games/crates/s_element_spawner.h"
#include "src/games/crates/s_letter.h"
#include "src/games/crates/s_letter_main.h"
#include "src/gameutil/life_hud.h"
#include "tests/e2e/support/game_road.h"

namespace {

using demo::games::crates::CratesPlay;

// What one played game left behind, beyond what the base struct holds. pictures and layouts grow
// together, so the same index in both means the same picture.
struct GamePlayed : e2etest::GameEnd {
    std::vector<std::string> pictures;           // in the order they rode
    // A set drops repeats, so two crates showing the same letter leave fewer than five entries and
    // the comparison with kAllLetters fails.
    std::vector<std::set<std::string>> layouts;  // the crates' letters for each picture
    int layoutsWithTheLetterOnce = 0;            // layouts in which one crate shows the picture's letter
};

class CratesE2E : public e2etest::GameRoad {
protected:
    // Plays one game from the playlist to past its end video. The driver taps with the given slips
    // while the callback watches the spawner and notes each picture once, together with the crates
    // as they stand at that moment.
    GamePlayed play(CratesPlay slips) {
        GamePlayed record;
        enterAfterIntroduction("c1i7", "cap1game7");
        engine::Ref<S_Element> lastPicture;
        S_LetterMain* game = playToEnd<S_LetterMain>(
            "cap1game7", demo::games::crates::cratesDriver(slips), 400, [&](S_LetterMain& game) {
                if (!game.spawner) return false;
                S_Element* picture = game.spawner->SpawnedElement.get();
                // The callback sees the same picture many times, so only a change of picture
                // counts. One whose letter is not set yet is not remembered either, and a later
                // call tries it again.
                if (picture && picture != lastPicture.get() && picture->CurrentLetter()) {
                    lastPicture.reset(picture);
                    record.pictures.push_back(picture->CurrentLetter()->gameObject().name());
                    std::set<std::string> letters;
                    int withLetter = 0;
                    for (const auto& crate : game.crateController->Crates()) {
                        letters.insert(crate->CrateLetter());
                        withLetter += crate->CrateLetter() == picture->CurrentLetter()->AtachedLetter() ? 1 : 0;
                    }
                    record.layouts.push_back(letters);
                    // A layout with no crate or with two crates for the picture's letter adds
                    // nothing, so the total falls short of the number of pictures.
                    record.layoutsWithTheLetterOnce += withLetter == 1 ? 1 : 0;
                }
                return true;
            });
        // Marks where the game's own scenes end. Everything entered from here on, first the end
        // video and then wherever its way on leads, becomes scenesAfter.
        const std::size_t seen = scenes.size();
        if (game) {
            recordEnd(*game, record);
            // Whatever the road still does before the end video is up speaks no word.
            for (int i = 0; i < 60 && active() == "cap1game7"; ++i) step();
        }
        leaveEndVideo();
        record.scenesAfter.assign(scenes.begin() + static_cast<long>(seen), scenes.end());
        return record;
    }

    // A running total over all picture names since the sounds were first recorded. To notice a new
    // word, a caller compares it with an earlier total.
    int wordsSpoken() const {
        int spoken = 0;
        for (const auto& group : demo::games::crates::kCratesPictures)
            for (std::string_view name : group) spoken += soundStarts(std::string(name));
        return spoken;
    }
};

const std::set<std::string> kAllLetters{"m", "l", "t", "a", "s"};

TEST_F(CratesE2E, OpeningTheRightCrateEachTimeWinsWithEveryLetterOnce) {
    GamePlayed game = play({});
    ASSERT_EQ(game.pictures.size(), static_cast<std::size_t>(demo::games::crates::kCratesPicturesPerGame));
    for (const auto& layout : game.layouts) EXPECT_EQ(layout, kAllLetters) << "five crates, five letters";
    EXPECT_EQ(game.layoutsWithTheLetterOnce, demo::games::crates::kCratesPicturesPerGame);
    // The total and the minimum per picture work together: when the pictures all differ, one word
    // each uses up the total and none can be said twice.
    EXPECT_EQ(wordsSpoken(), demo::games::crates::kCratesPicturesPerGame);
    for (const auto& picture : game.pictures) EXPECT_GE(soundStarts(picture), 1) << picture << " was said";
    EXPECT_EQ(soundStarts("good"), demo::games::crates::kCratesPicturesPerGame);
    EXPECT_EQ(soundStarts("bad"), 0);
    EXPECT_EQ(soundStarts("tap"), demo::games::crates::kCratesPicturesPerGame) << "one door opened per picture";
    EXPECT_EQ(log.count(engine::LogKind::Log, "GAME DONE"), 1);
    EXPECT_EQ(log.count(engine::LogKind::Error, "not found!"), 0);
    EXPECT_EQ(game.heartsLeft, 3);
    EXPECT_EQ(game.endVideo, "c1o7g.mp4");
    ASSERT_FALSE(game.scenesAfter.empty());
    EXPECT_EQ(game.scenesAfter.front(), "VideoPlayer");
    EXPECT_GE(game.scenesAfter.size(), 2u) << "continue goes on";
}

// Two wrong crates click without costing a heart, and one missed picture takes the only one: 3 - 1
// = 2. The clicks are one door for every picture but the missed one, plus the two wrong taps.
TEST_F(CratesE2E, AWrongCrateFirstOnlyClicksAndAMissCostsALife) {
    GamePlayed game = play({.wrongCratesFirst = 2, .missedPictures = 1});
    EXPECT_EQ(game.endVideo, "c1o7g.mp4");
    EXPECT_EQ(game.heartsLeft, 2);
    EXPECT_EQ(soundStarts("bad"), 1);
    EXPECT_EQ(soundStarts("good"), demo::games::crates::kCratesPicturesPerGame - 1);
    EXPECT_EQ(soundStarts("tap"), demo::games::crates::kCratesPicturesPerGame - 1 + 2);
}

TEST_F(CratesE2E, NeverTappingLosesAfterThreeMissesAndNothingRidesOrSpeaksAfterwards) {
    // 99 stands for missing every picture: the three hearts are gone long before that many have
    // ridden.
    GamePlayed game = play({.missedPictures = 99});
    EXPECT_EQ(game.endVideo, "c1o7b.mp4");
    EXPECT_EQ(game.heartsLeft, 0);
    EXPECT_EQ(log.count(engine::LogKind::Log, "END GAME BAD!"), 1);
    EXPECT_EQ(game.pictures.size(), 3u) << "no picture after the end";
    EXPECT_EQ(wordsSpoken(), 3);
    EXPECT_EQ(soundStarts("bad"), 2) << "the end silences the third";
    EXPECT_EQ(log.count(engine::LogKind::Log, "GAME DONE"), 0);
}

// A five-year-old hears the word, looks for its letter and taps: every picture leaves at least 6 s from
// its word to the first crate it could enter, and the ride does not hurry on towards the later crates.
TEST_F(CratesE2E, EveryPictureGivesSixSecondsFromItsWordToTheFirstCrate) {
    ASSERT_TRUE(enterFromPlaylist("c1i7", "cap1game7"));
    // The times stay at -1 until their event happens. The clock has already moved on before
    // anything is noted, so a negative time can only mean that it never happened.
    struct Ride {
        double word = -1, firstCrate = -1, lastCrate = -1;
        double ridden = 0, riddenAtFirstCrate = 0, riddenAtLastCrate = 0;  // road covered, world units
        engine::Vec3 last{};
    };
    std::vector<engine::GameObject*> walls;
    for (int crate = 1; crate <= 5; ++crate)
        if (engine::GameObject* wall = world->find("Crate" + std::to_string(crate) + "Wall")) walls.push_back(wall);
    // The loop above skips a wall it cannot find, so the count is checked here; otherwise a
    // missing first crate would make the measured time look longer.
    ASSERT_EQ(walls.size(), 5u);
    std::vector<Ride> rides;
    std::set<const engine::GameObject*> wallsMet;
    engine::Ref<S_Element> riding;
    double now = 0;
    int words = 0;
    // This callback only measures and never taps, so each picture rides past every door. The game
    // ends after three misses; a fourth ride would also stop the loop.
    playWhile(
        "cap1game7", [&] { return rides.size() > 3; },
        [&] {
            // Time is counted in calls, a sixtieth of a second each, so the required 6 s are 360
            // calls.
            now += 1.0 / 60;
            auto* game = world->findObjectOfType<S_LetterMain>();
            S_Element* picture = game && game->spawner ? game->spawner->SpawnedElement.get() : nullptr;
            if (!picture) return;
            const engine::Vec3 at = picture->transform().position();
            if (picture != riding.get()) {
                riding.reset(picture);
                // Starting from the picture's present position keeps the jump from the previous
                // picture out of the covered road.
                rides.push_back({.last = at});
                wallsMet.clear();
            }
            Ride& ride = rides.back();
            // Adding up the small moves measures the road along its bends, not the straight line
            // between its ends.
            ride.ridden += (at - ride.last).length();
            ride.last = at;
            // A higher total means a word began in this step, and it belongs to the picture riding
            // now. The new-picture check has to come first, or a word said at once would go to the
            // previous ride.
            if (const int spoken = wordsSpoken(); spoken > words) {
                words = spoken;
                ride.word = now;
            }
            const float reach = picture->gameObject().getComponent<engine::CircleCollider2D>()->radius();
            for (engine::GameObject* wall : walls) {
                const engine::Vec3 centre = wall->transform().position();
                const engine::Vec2 half = wall->getComponent<engine::BoxCollider2D>()->size() * 0.5f;
                // The picture touches a wall when its centre lies inside the wall's box widened by
                // the picture's radius on each side. With a half width of 1 and a radius of 0.5,
                // that is within 1.5 of the centre.
                if (std::abs(at.x - centre.x) > half.x + reach || std::abs(at.y - centre.y) > half.y + reach) continue;
                // Only the first touch of each wall counts, so lastCrate is the moment the last
                // wall is reached, not the moment it is left.
                if (!wallsMet.insert(wall).second) continue;
                if (ride.firstCrate < 0) {
                    ride.firstCrate = now;
                    ride.riddenAtFirstCrate = ride.ridden;
                }
                ride.lastCrate = now;
                ride.riddenAtLastCrate = ride.ridden;
            }
        },
        200);
    ASSERT_GE(rides.size(), 3u);
    rides.resize(3);  // the pictures that rode the whole road
    for (const Ride& ride : rides) {
        // Without this check a word never said would leave -1 and add a second to the gap measured
        // below.
        ASSERT_GE(ride.word, 0);
        // Also keeps the division for the later crates' pace away from zero.
        ASSERT_GT(ride.lastCrate, ride.firstCrate);
        EXPECT_GE(ride.firstCrate - ride.word, 6.0) << "from the word to the first crate";
        const double toFirst = ride.riddenAtFirstCrate / (ride.firstCrate - ride.word);
        const double onwards = (ride.riddenAtLastCrate - ride.riddenAtFirstCrate) / (ride.lastCrate - ride.firstCrate);
        // Both paces are averages in world units per second. If the first is 2, the later one may
        // be up to 2.3.
        EXPECT_LE(onwards, toFirst * 1.15) << "the later crates come at the same pace";
    }
}

}  // namespace
