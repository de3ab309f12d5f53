#pragma once
// The whole product, headless, started to its main menu, for a test that plays one game of the
// first chapter as a child would: from the game's introduction in the playlist into the game, then
// its end video and the way on. Sounds that start are counted by clip name.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/options.h"
#include "engine/backend/null/headless_runner.h"
#include "engine/core/world.h"
#include "engine/platform/testing/temp_folder.h"
#include "tests/interface/support/log_capture.h"

namespace VimoUtils::Sound {
class AudibleSound;
}

namespace e2etest {

class GameRoad : public ::testing::Test {
protected:
    explicit GameRoad(unsigned seed = 9) : seed_(seed) {}
    void SetUp() override;
    void TearDown() override;

    std::string active() const;
    // Waits until `scene` is active and nothing loads.
    bool settledIn(const std::string& scene, double seconds = 30);
    // Jumps the first chapter's playlist to the entry `introTarget` and plays it until `scene` is up.
    bool enterFromPlaylist(const std::string& introTarget, const std::string& scene);
    // One frame, counting the sounds that started in it.
    void step();
    // Steps while `scene` stays active and `until` is false, calling `eachFrame` after every frame.
    bool playWhile(const std::string& scene, const std::function<bool()>& until, const std::function<void()>& eachFrame,
                   double seconds);
    int soundStarts(const std::string& clip) const;
    // The video last asked for: the end video once the game has ended.
    std::string endVideo() const;
    // From the end video: waits for the player, taps continue (or restart) and returns the scenes
    // that came after it.
    std::vector<std::string> leaveEndVideo(bool restart = false);

    engine::platform::testing::TempFolder folder;
    app::Options options;
    std::unique_ptr<engine::World> world;
    std::unique_ptr<engine::HeadlessRunner> runner;
    std::vector<std::string> scenes;  // every scene loaded since the start
    interfacetest::LogCapture log;

private:
    void countSoundStarts();
    unsigned seed_;
    std::map<std::string, int> soundStarts_;
    std::map<std::shared_ptr<const VimoUtils::Sound::AudibleSound>, bool> wasPlaying_;
};

}  // namespace e2etest
