#pragma once
// The whole product, headless, started to its main menu, for a test that plays one game of the
// first chapter as a child would: into the game from the playlist or the chapter screen, then its
// end video and the way on. Every sound that starts is heard, by layer and in order.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/options.h"
#include "engine/backend/null/headless_runner.h"
#include "engine/core/world.h"
#include "engine/platform/testing/temp_folder.h"
#include "tests/support/log_capture.h"

namespace VimoUtils::Sound {
class AudibleSound;
}

namespace e2etest {

// Clip names of the sounds that started, in order: the voice layer's and all others.
struct Heard {
    std::vector<std::string> voice, sfx;
};

// What a game played to its end leaves to check.
struct GameEnd {
    int heartsLeft = -1;
    std::string endVideo;
    std::vector<std::string> scenesAfter;  // after the game ended
};

class GameRoad : public ::testing::Test {
protected:
    explicit GameRoad(unsigned seed = 9, double step = 1.0 / 60) : seed_(seed), step_(step) {}
    void SetUp() override;
    void TearDown() override;

    std::string active() const;
    // Waits until `scene` is active and nothing loads.
    bool settledIn(const std::string& scene, double seconds = 30);
    // Settled in `scene` and still there a moment later (the first run's introduction video comes and goes).
    bool stayingIn(const std::string& scene, double seconds);
    // Jumps a chapter's playlist (the first by default) to the entry `introTarget` and plays it until
    // `scene` is up.
    bool enterFromPlaylist(const std::string& introTarget, const std::string& scene, int chapterIndex = 0);
    // The same for chapter 1, checking that the introduction video came first.
    void enterAfterIntroduction(const std::string& introTarget, const std::string& scene);
    // From the menu through chapter 1's screen: taps game N and its play button, through its
    // introduction into the game. The voices heard start afresh with the introduction.
    void openFromChapterScreen(int game);
    void step();
    // Shuts the product down and lets its world go, as at the end of a run.
    void endRun();
    // A finger on the middle of a UI element, where its canvas lays it out now, for `seconds`, then lifted.
    void pressUi(const engine::GameObject& element, double seconds = 1.0 / 60);
    // The same for the object of that name (a test failure when there is none).
    void pressUi(const std::string& name, double seconds = 1.0 / 60);
    // Steps while `scene` stays active and `until` is false, calling `eachFrame` after every frame.
    bool playWhile(const std::string& scene, const std::function<bool()>& until, const std::function<void()>& eachFrame,
                   double seconds);
    // Plays the game `Main` of `scene` by `drive` until it is over or `seconds` have passed. Every frame
    // the game is there, `watch` sees it first and says whether `drive` goes on this frame. Returns the
    // game once it is over, else null.
    template <class Main>
    Main* playToEnd(const std::string& scene, const std::function<void(engine::World&)>& drive, double seconds,
                    const std::function<bool(Main&)>& watch = {}) {
        Main* game = nullptr;
        playWhile(
            scene, [&] { return game && game->gameIsDead; },
            [&] {
                game = world->findObjectOfType<Main>();
                if (!game || (watch && !watch(*game))) return;
                if (!game->gameIsDead) drive(*world);
            },
            seconds);
        return game && game->gameIsDead ? game : nullptr;
    }
    // The hearts left to a game that is over and the end video it asked for.
    template <class Main>
    void recordEnd(const Main& game, GameEnd& end) {
        end.heartsLeft = game.lifeHud->currentLifes();
        end.endVideo = endVideo();
    }
    int soundStarts(const std::string& clip) const;
    // The video last asked for: the end video once the game has ended (waited for a moment, as a lost
    // game shows its last heart going first).
    std::string endVideo();
    // Waits for the video player and names the video it shows ("" when none comes).
    std::string endVideoShown();
    // Taps the end video's restart or continue once it is offered.
    void choose(bool restart);
    // From the end video: waits for the player, taps continue (or restart) and returns the scenes
    // that came after it.
    std::vector<std::string> leaveEndVideo(bool restart = false);

    engine::platform::testing::TempFolder folder;
    app::Options options;
    std::unique_ptr<engine::World> world;
    std::unique_ptr<engine::HeadlessRunner> runner;
    std::vector<std::string> scenes;  // every scene loaded since the start
    vimo_test::LogCapture log{vimo_test::LogCapture::OwnThread};
    Heard heard;

private:
    void listen();
    unsigned seed_;
    double step_;
    std::vector<std::shared_ptr<VimoUtils::Sound::AudibleSound>> playing_;
};

}  // namespace e2etest
