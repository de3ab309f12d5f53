/*
 * Drives the whole product frame by frame and turns what happens into plain records that tests can
 * compare. SetUp prepares the world, hooks in the scene and sound records, and runs until the menu
 * has settled; after that, the entry helpers lead into a game, playWhile steps it, and the end
 * video helpers lead out again. Waiting rests on settledIn, which advances the runner until a
 * scene is active with no load pending. The scene and sound lists grow as frames run, so helpers
 * that compare before and after note a position or clear a list first.
 */
#include "tests/e2e/support/game_road.h"

#include <algorithm>

#include "app/product_setup.h"
#include "content/demo/tap.h"
#include "engine/core/console_log.h"
#include "engine/core/game_object.h"
#include "engine/core/process_reset.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "src/interface/navigation/navigator.h"
#include "src/interface/playlist/action_list.h"
#include "src/sound/audible_sound.h"
#include "src/sound/sound_clip.h"
#include "src/sound/sound_layer.h"
#include "src/sound/sound_manager.h"
#include "src/video/controls/player_button.h"
#include "src/video/fullscreen_player.h"
#include "src/video/movie_config.h"
#include "tests/e2e/support/local_connectivity.h"

namespace e2etest {

using VimoUtils::Interface::InterfacePlayList::ActionList;
using VimoUtils::Interface::Navigation::Navigator;
using VimoUtils::Interface::Video::FullscreenPlayer;

void GameRoad::SetUp() {
    // Process-wide state outlives a world, so it is reset before the world is built and again
    // after it is gone.
    engine::ProcessReset::resetAll();
    engine::ConsoleLog::setEcho(false);
    options.dataDir = (folder.path() / "data").string();
    options.documentsDir = (folder.path() / "documents").string();
    options.appDataDir = (folder.path() / "appdata").string();
    options.seed = seed_;
    world = std::make_unique<engine::World>();
    const std::string first = app::prepareWorld(*world, options, {"vimo", "disable_connectivity"}, false);
    // Has to follow prepareWorld, whose wiring it replaces in part, and come before the first
    // scene runs its connectivity check.
    keepRequestsLocal();
    world->scenes().loadScene(first);
    world->scenes().sceneLoaded.add([this](const std::string& scene) { scenes.push_back(scene); });
    world->addHook(engine::FramePhase::Render, [this] { listen(); });
    runner = std::make_unique<engine::HeadlessRunner>(*world, step_);
    ASSERT_TRUE(settledIn("Interface", 60));
}

void GameRoad::TearDown() {
    // A test may already have called endRun, which leaves no world to shut down.
    if (world) endRun();
    engine::ProcessReset::resetAll();
    engine::ConsoleLog::setEcho(true);
}

void GameRoad::endRun() {
    // Shutting down needs a live world, and the runner works on that world, so the world goes
    // last.
    app::shutDown(*world);
    runner.reset();
    world.reset();
}

std::string GameRoad::active() const { return world->scenes().activeSceneName(); }

bool GameRoad::settledIn(const std::string& scene, double seconds) {
    return runner->runUntil(
        [&] { return active() == scene && !world->scenes().loading() && !Navigator::getInstance().isLoading(); },
        seconds);
}

bool GameRoad::stayingIn(const std::string& scene, double seconds) {
    constexpr double kMoment = 1.5;
    // Each round settles, waits 1.5 seconds and looks again; a scene that has moved on starts
    // another round. Only the 1.5 second waits count here, so 60 seconds allows up to 40 rounds.
    for (double waited = 0; waited < seconds; waited += kMoment) {
        if (!settledIn(scene, seconds)) return false;
        runner->runFor(kMoment);
        if (active() == scene && !world->scenes().loading() && !Navigator::getInstance().isLoading()) return true;
    }
    return false;
}

void GameRoad::pressUi(const engine::GameObject& element, double seconds) {
    // A finger of its own, apart from those the games' drivers use.
    constexpr int kFinger = 9;
    // Headless, nothing draws, so the canvases are laid out here for the element's place.
    for (auto* canvas : world->findObjectsOfType<engine::ui::Canvas>()) canvas->updateLayout(true);
    const auto c = element.getComponent<engine::ui::RectTransform>()->worldCorners();
    // The middle of two opposite corners: (10, 20) and (30, 60) give (20, 40).
    const engine::Vec2 at{(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
    engine::Input::of(*world).touchDown(kFinger, at);
    runner->runFor(seconds);
    engine::Input::of(*world).touchUp(kFinger, at);
    runner->step(3);
}

void GameRoad::pressUi(const std::string& name, double seconds) {
    engine::GameObject* object = world->find(name);
    ASSERT_NE(object, nullptr) << name;
    pressUi(*object, seconds);
}

// The number picks every name on the way: game 1 taps game1, expects the video c1i1.mp4 and ends
// in cap1game1.
void GameRoad::openFromChapterScreen(int game) {
    ASSERT_TRUE(stayingIn("Interface", 60));
    ASSERT_TRUE(demo::tapObject(*world, "cap1"));
    ASSERT_TRUE(settledIn("Interface_Capitol"));
    runner->runFor(1.5);
    ASSERT_TRUE(demo::tapObject(*world, "game" + std::to_string(game)));
    runner->step(2);
    ASSERT_TRUE(demo::tapObject(*world, "PlayButton"));
    heard.voice.clear();  // the menu and the chapter screen said the names of what was tapped
    ASSERT_TRUE(settledIn("VideoPlayer"));
    EXPECT_EQ(FullscreenPlayer::Instance()->config()->targetMovie, "c1i" + std::to_string(game) + ".mp4");
    ASSERT_TRUE(settledIn("cap1game" + std::to_string(game), 60));
}

void GameRoad::enterAfterIntroduction(const std::string& introTarget, const std::string& scene) {
    EXPECT_TRUE(enterFromPlaylist(introTarget, scene));
    ASSERT_GE(scenes.size(), 2u);
    EXPECT_EQ(scenes[scenes.size() - 2], "VideoPlayer") << "the introduction came first";
}

bool GameRoad::enterFromPlaylist(const std::string& introTarget, const std::string& scene, int chapterIndex) {
    ActionList::currentChapterIndex = chapterIndex;
    ActionList& chapter = *ActionList::currentChapter();
    // The search ends only on a match, so introTarget must be an entry of this chapter. It leaves
    // currentIndex on that entry, which is the one played next.
    for (chapter.currentIndex = 0; chapter.CurrentAction()->target != introTarget; ++chapter.currentIndex) {}
    chapter.ProccessAction(false);
    return settledIn(scene, 60);
}

void GameRoad::step() { runner->step(); }

bool GameRoad::playWhile(const std::string& scene, const std::function<bool()>& until,
                         const std::function<void()>& eachFrame, double seconds) {
    const int frames = static_cast<int>(seconds * 60);
    for (int frame = 0; frame < frames; ++frame) {
        // True also when the scene was left, so a caller that needs to know which of the two
        // happened has to check for itself.
        if (active() != scene || until()) return true;
        step();
        if (eachFrame) eachFrame();
    }
    return active() != scene || until();
}

// The sounds playing last frame are held for a frame: one cleaned up meanwhile cannot hand its address
// to a new one.
void GameRoad::listen() {
    using VimoUtils::Sound::SoundManager;
    std::vector<std::shared_ptr<VimoUtils::Sound::AudibleSound>> now;
    for (const auto& sound : SoundManager::getInstance()->getAudibleSounds()) {
        if (!sound->isPlaying()) continue;
        now.push_back(sound);
        // A sound already playing last frame is no new start. One that stopped in between has
        // dropped out of playing_ and counts again.
        if (std::find(playing_.begin(), playing_.end(), sound) != playing_.end()) continue;
        const auto& clip = sound->Sound();
        // A sound without a clip or a parent layer is filed under sfx.
        const bool voice = clip && clip->ParentLayer() && clip->ParentLayer()->Name() == SoundManager::VOICE;
        (voice ? heard.voice : heard.sfx).push_back(sound->Name());
    }
    playing_ = std::move(now);
}

int GameRoad::soundStarts(const std::string& clip) const {
    return static_cast<int>(std::count(heard.voice.begin(), heard.voice.end(), clip) +
                            std::count(heard.sfx.begin(), heard.sfx.end(), clip));
}

std::string GameRoad::endVideo() {
    // A lost game asks for its video once the last heart has been seen going.
    const auto asked = [] { return VimoUtils::Interface::Video::MovieConfig::lastInstance; };
    for (double waited = 0; !asked() && waited < 2; waited += step_) runner->step();
    return asked() ? asked()->targetMovie : std::string();
}

std::string GameRoad::endVideoShown() {
    if (!settledIn("VideoPlayer")) return "";
    runner->step();
    return FullscreenPlayer::Instance()->config()->targetMovie;
}

void GameRoad::choose(bool restart) {
    FullscreenPlayer* player = FullscreenPlayer::Instance();
    ASSERT_NE(player, nullptr);
    // A reference to the player's own field, so the wait below also notices a button that is set
    // later.
    auto& button = restart ? player->restartButton : player->continueButton;
    ASSERT_TRUE(runner->runUntil([&] { return button && button->visible(); }, 20));
    button->click();
}

std::vector<std::string> GameRoad::leaveEndVideo(bool restart) {
    // Noted before waiting, so a player scene that loads during the wait is part of the result.
    // With four scenes seen, the result starts at the fifth.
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
