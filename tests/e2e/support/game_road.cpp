#include "tests/e2e/support/game_road.h"

#include "app/product_setup.h"
#include "engine/core/console_log.h"
#include "src/interface/playlist/action_list.h"
#include "src/sound/audible_sound.h"
#include "src/sound/sound_manager.h"
#include "src/video/controls/player_button.h"
#include "src/video/fullscreen_player.h"
#include "src/video/movie_config.h"
#include "tests/e2e/support/local_connectivity.h"
#include "tests/e2e/support/process_state.h"

namespace e2etest {

using VimoUtils::Interface::InterfacePlayList::ActionList;

void GameRoad::SetUp() {
    resetProcessState();
    engine::ConsoleLog::setEcho(false);
    options.dataDir = (folder.path() / "data").string();
    options.documentsDir = (folder.path() / "documents").string();
    options.appDataDir = (folder.path() / "appdata").string();
    options.seed = seed_;
    world = std::make_unique<engine::World>();
    const std::string first = app::prepareWorld(*world, options, {"vimo", "disable_connectivity"}, false);
    keepRequestsLocal();
    world->scenes().loadScene(first);
    world->scenes().sceneLoaded.add([this](const std::string& scene) { scenes.push_back(scene); });
    runner = std::make_unique<engine::HeadlessRunner>(*world);
    ASSERT_TRUE(settledIn("Interface", 60));
}

void GameRoad::TearDown() {
    app::shutDown(*world);
    runner.reset();
    world.reset();
    resetProcessState();
    engine::ConsoleLog::setEcho(true);
}

std::string GameRoad::active() const { return world->scenes().activeSceneName(); }

bool GameRoad::settledIn(const std::string& scene, double seconds) {
    return runner->runUntil([&] { return active() == scene && !world->scenes().loading(); }, seconds);
}

bool GameRoad::enterFromPlaylist(const std::string& introTarget, const std::string& scene) {
    ActionList::currentChapterIndex = 0;
    ActionList& chapter = *ActionList::currentChapter();
    for (chapter.currentIndex = 0; chapter.CurrentAction()->target != introTarget; ++chapter.currentIndex) {}
    chapter.ProccessAction(false);
    return settledIn(scene, 60);
}

void GameRoad::step() {
    runner->step();
    countSoundStarts();
}

bool GameRoad::playWhile(const std::string& scene, const std::function<bool()>& until,
                         const std::function<void()>& eachFrame, double seconds) {
    const int frames = static_cast<int>(seconds * 60);
    for (int frame = 0; frame < frames; ++frame) {
        if (active() != scene || until()) return true;
        step();
        if (eachFrame) eachFrame();
    }
    return active() != scene || until();
}

// Only the sounds listed now are remembered: one that comes back (a reused player, or a new sound at a
// freed one's address) has started again.
void GameRoad::countSoundStarts() {
    std::map<std::shared_ptr<const VimoUtils::Sound::AudibleSound>, bool> now;
    for (const auto& sound : VimoUtils::Sound::SoundManager::getInstance()->getAudibleSounds()) {
        const auto seen = wasPlaying_.find(sound);
        const bool was = seen != wasPlaying_.end() && seen->second;
        if (sound->isPlaying() && !was) ++soundStarts_[sound->Name()];
        now[sound] = sound->isPlaying();
    }
    wasPlaying_ = std::move(now);
}

int GameRoad::soundStarts(const std::string& clip) const {
    const auto found = soundStarts_.find(clip);
    return found == soundStarts_.end() ? 0 : found->second;
}

std::string GameRoad::endVideo() const {
    const auto config = VimoUtils::Interface::Video::MovieConfig::lastInstance;
    return config ? config->targetMovie : std::string();
}

std::vector<std::string> GameRoad::leaveEndVideo(bool restart) {
    const std::size_t seen = scenes.size();
    EXPECT_TRUE(settledIn("VideoPlayer", 30));
    runner->runFor(2);
    auto* player = VimoUtils::Interface::Video::FullscreenPlayer::Instance();
    EXPECT_NE(player, nullptr);
    if (player) {
        auto& button = restart ? player->restartButton : player->continueButton;
        EXPECT_TRUE(button) << "the end video offers the way on";
        if (button) button->click();
    }
    runner->runFor(5);
    return {scenes.begin() + static_cast<long>(seen), scenes.end()};
}

}  // namespace e2etest
