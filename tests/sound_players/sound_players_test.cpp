#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/platform/platform_services.h"
#include "engine/platform/testing/temp_folder.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "src/data/save_data_manager.h"
#include "src/data/settings_factory.h"
#include "src/data/settings_services.h"
#include "src/data/storage_environment.h"
#include "src/events/mouse_event_system.h"
#include "src/interface/navigation/navigation_event_system.h"
#include "src/sound/audible_sound.h"
#include "src/sound/sound_layer.h"
#include "src/sound/sound_manager.h"
#include "src/sound_players/audio_player.h"
#include "src/sound_players/name_sayer.h"
#include "src/visual/object_sequence.h"
#include "tests/engine/ui/ui_fixture.h"
#include "tests/sound/sound_fixture.h"
#include "tests/support/log_capture.h"

namespace {

namespace fs = std::filesystem;
namespace build = engine::ui::build;
using engine::LogKind;
using VimoUtils::Interface::AudioPlayer;
using VimoUtils::Interface::NameSayer;
using VimoUtils::Interface::Data::SaveDataManager;
using VimoUtils::Interface::Events::NavigationEventSystem;
using VimoUtils::Interface::Events::NavigationParamsPtr;
using VimoUtils::Interface::Events::NavigationTargetType;
using VimoUtils::Sound::SoundManager;

constexpr double kSongSeconds = 2.0;

// A mono 16-bit WAV of a quiet constant tone.
void writeWav(const fs::path& file, double seconds) {
    const std::uint32_t rate = 8000;
    const auto frames = static_cast<std::uint32_t>(seconds * rate);
    const std::uint32_t bytes = frames * 2;
    fs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out << "RIFF";
    u32(36 + bytes);
    out << "WAVEfmt ";
    u32(16), u16(1), u16(1), u32(rate), u32(rate * 2), u16(2), u16(16);
    out << "data";
    u32(bytes);
    for (std::uint32_t i = 0; i < frames; ++i) u16(1000);
}

// A platform with an assets folder and the real settings over a temporary data folder.
class SoundPlayersTest : public ::testing::Test, public enginetest::UiFixture {
protected:
    SoundPlayersTest() {
        SoundManager::reset();
        NavigationEventSystem::reset();
        engine::platform::Folders folders;
        folders.persistentData = temp / "data";
        folders.assets = temp / "assets";
        folders.documents = temp / "documents";
        folders.appData = temp / "appdata";
        platform().configure(folders, std::make_shared<engine::platform::Application>(
                                          engine::platform::ApplicationInfo{"1.0.0", {"vimo"}}));
        VimoUtils::Data::installStorageEnvironment(
            {folders.persistentData, folders.documents, folders.assets, &platform().preferences(), "t3stK3y!"});
        VimoUtils::Data::SettingsFactory::SetSettingsReference(&SaveDataManager::getInstance());
    }
    ~SoundPlayersTest() override {
        AudioPlayer::globalIndex = 1;
        SoundManager::reset();
        NavigationEventSystem::reset();
        SaveDataManager::ResetForTests();
        VimoUtils::Data::SettingsFactory::ResetForTests();
        VimoUtils::Data::resetStorageEnvironmentForTests();
        VimoUtils::Data::resetSettingsServicesForTests();
    }

    engine::platform::PlatformServices& platform() { return engine::platform::PlatformServices::of(world); }
    VimoUtils::Data::ISettings& settings() { return *VimoUtils::Data::SettingsFactory::Settings(); }

    engine::platform::testing::TempFolder temp;
    vimo_test::LogCapture log{vimo_test::LogCapture::OwnThread};
};

class AudioPlayerTest : public SoundPlayersTest {
protected:
    AudioPlayerTest() { writeWav(temp / "assets" / "Songs" / "cap1.wav", kSongSeconds); }

    // The song scene: two pictures, the buttons in a row, the seek bar and the volume slider below.
    AudioPlayer& buildScene() {
        auto& root = world.createObject("SongPlayer");
        root.setActive(false);
        auto& player = root.addComponent<AudioPlayer>();
        auto& pictures = world.createObject("Pictures").addComponent<VimoUtils::Visual::ObjectSequence>();
        for (const char* name : {"Song1", "Song2"}) {
            auto& child = world.createObject(name);
            child.transform().setParent(&pictures.transform());
            pictures.children.emplace_back(&child);
        }
        player.image = &pictures;
        player.playButton = &build::button(*canvas, "Play", ">");
        player.pauseButton = &build::button(*canvas, "Pause", "||");
        player.stopButton = &build::button(*canvas, "Stop", "[]");
        player.seekBar = &build::slider(*canvas, "Seek", {200, 20});
        player.volume = &build::slider(*canvas, "Volume", {200, 20});
        player.seekBar->gameObject().getComponent<engine::ui::RectTransform>()->setAnchoredPosition({0, -100});
        player.volume->gameObject().getComponent<engine::ui::RectTransform>()->setAnchoredPosition({0, -200});
        player.backBtn = &world.createObject("Back");
        root.setActive(true);
        runner.step();
        return player;
    }
    // The seek bar spans x 300..500 at y 200 (see the layout above).
    static engine::Vec2 seekPoint(float fraction) { return {300 + 200 * fraction, 200}; }
    static bool showsPlay(const AudioPlayer& p) {
        return p.playButton->gameObject().activeSelf() && !p.pauseButton->gameObject().activeSelf();
    }
};

TEST_F(AudioPlayerTest, PlaysTheSongOnTheVoiceLayerAtTheMovieVolume) {
    settings().setMovieVolume(0.3f);
    SoundManager::getInstance()->getLayerByName(SoundManager::VOICE)->setVolume(0.8f);
    auto& player = buildScene();

    ASSERT_TRUE(player.sound);
    EXPECT_TRUE(player.sound->isPlaying());
    EXPECT_EQ(player.sound->Name(), "cap1");
    EXPECT_EQ(player.sound->Sound()->ParentLayer()->Name(), "VOICE");
    EXPECT_FLOAT_EQ(player.sound->ActualVolume(), 0.3f);  // not the layer's 0.8
    EXPECT_FLOAT_EQ(player.volume->maxValue(), 1);
    EXPECT_FLOAT_EQ(player.volume->value(), 0.3f);
    EXPECT_FLOAT_EQ(player.seekBar->maxValue(), static_cast<float>(kSongSeconds));
    EXPECT_FALSE(showsPlay(player));
    EXPECT_EQ(player.image->CurrentChildIndex(), 0u);

    // Later layer changes apply; the slider sets the player and the setting.
    SoundManager::getInstance()->getLayerByName(SoundManager::VOICE)->setVolume(0.5f);
    EXPECT_FLOAT_EQ(player.sound->ActualVolume(), 0.5f);
    player.volume->setValue(0.6f);
    EXPECT_FLOAT_EQ(player.sound->ActualVolume(), 0.6f);
    EXPECT_FLOAT_EQ(settings().MovieVolume(), 0.6f);
}

TEST_F(AudioPlayerTest, TheSeekBarFollowsTheSongAndMovesItWhenReleased) {
    auto& player = buildScene();
    runner.runFor(0.5);
    EXPECT_NEAR(player.seekBar->value(), 0.5, 0.05);

    press(seekPoint(0.75f));
    runner.runFor(0.25);
    EXPECT_TRUE(player.seeking);
    EXPECT_FLOAT_EQ(player.seekBar->value(), 1.5f);  // held: it does not follow the song
    release(seekPoint(0.75f));
    EXPECT_FALSE(player.seeking);
    EXPECT_NEAR(player.sound->Position(), 1.5, 0.05);
    EXPECT_TRUE(player.sound->isPlaying());
    EXPECT_EQ(log.count(LogKind::Log, "should start seeking!"), 1);
    EXPECT_EQ(log.count(LogKind::Log, "should stop seeking!"), 1);

    // Paused, a release moves the position without starting the song.
    player.Pause();
    EXPECT_TRUE(showsPlay(player));
    click(seekPoint(0.25f));
    runner.step();
    EXPECT_NEAR(player.sound->Position(), 0.5, 0.05);
    EXPECT_FALSE(player.sound->isPlaying());
    runner.runFor(3.0);
    EXPECT_TRUE(player.sound) << "a paused song does not end";
    player.Play();
    EXPECT_TRUE(player.sound->isPlaying());
    EXPECT_FALSE(showsPlay(player));
}

TEST_F(AudioPlayerTest, StopAndTheEndOfTheSongResetThePlayer) {
    auto& player = buildScene();
    runner.runFor(0.5);
    player.Stop();
    runner.step();
    EXPECT_FALSE(player.sound);
    EXPECT_TRUE(showsPlay(player));
    EXPECT_FLOAT_EQ(player.seekBar->value(), 0);

    // The slider still sets the movie volume, which the next play takes.
    player.volume->setValue(0.4f);
    EXPECT_FLOAT_EQ(settings().MovieVolume(), 0.4f);
    player.Play();
    ASSERT_TRUE(player.sound);
    EXPECT_FLOAT_EQ(player.sound->ActualVolume(), 0.4f);
    EXPECT_NEAR(player.sound->Position(), 0, 0.05);

    runner.runFor(kSongSeconds + 0.5);
    EXPECT_FALSE(player.sound);
    EXPECT_TRUE(showsPlay(player));
    EXPECT_FALSE(player.seeking);
}

TEST_F(AudioPlayerTest, TheBackObjectAsksForTheChapterScreen) {
    std::vector<NavigationParamsPtr> requests;
    NavigationEventSystem::getInstance()->addNavigationStartHandler(
        [&](const NavigationParamsPtr& p) { requests.push_back(p); });
    auto& player = buildScene();
    auto* pointer = player.backBtn->getComponent<VimoUtils::Events::MouseEventSystem>();
    ASSERT_NE(pointer, nullptr);
    pointer->MouseEvent.raise(player.backBtn.get(), VimoUtils::Events::MouseEventType::DOWN);
    EXPECT_TRUE(requests.empty());
    pointer->MouseEvent.raise(player.backBtn.get(), VimoUtils::Events::MouseEventType::CLICK);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0]->targetType, NavigationTargetType::CAPITOL);
    EXPECT_EQ(requests[0]->navigationTarget, "");
}

TEST_F(AudioPlayerTest, AMissingSongLeavesThePlayerSilent) {
    AudioPlayer::globalIndex = 2;
    auto& player = buildScene();
    EXPECT_TRUE(log.has(LogKind::Warning, "Songs/cap2 is missing"));
    EXPECT_EQ(player.image->CurrentChildIndex(), 1u);
    player.Play();
    runner.step();
    EXPECT_FALSE(player.sound);
    EXPECT_TRUE(showsPlay(player));
}

class NameSayerTest : public SoundPlayersTest {};

TEST_F(NameSayerTest, SpeaksTheElementsNameWhileThePointerRestsOnIt) {
    settings().setVoiceVolume(0.7f);
    auto manager = SoundManager::getInstance();
    auto clip = manager->addSound(sound_test::clip("mar", 1.0), SoundManager::VOICE);
    auto& element = world.createObject("mar");
    auto& sayer = element.addComponent<NameSayer>();
    auto& silent = world.createObject("pere").addComponent<NameSayer>();
    runner.step();
    EXPECT_FLOAT_EQ(manager->getLayerByName(SoundManager::VOICE)->Volume(), 0.7f);

    sayer.mouseEnter({});
    ASSERT_TRUE(sayer.playingSound);
    EXPECT_EQ(sayer.playingSound->Sound(), clip);
    EXPECT_TRUE(manager->IsPlaying(clip));
    EXPECT_EQ(sayer.playingSound->target(), manager->defaultPlayerObject());
    sayer.mouseExit({});
    EXPECT_FALSE(sayer.playingSound);
    EXPECT_FALSE(manager->IsPlaying(clip));

    silent.mouseEnter({});
    EXPECT_FALSE(silent.playingSound);
    EXPECT_TRUE(log.has(LogKind::Warning, "Invalid parameters:"));
    silent.mouseExit({});
}

}  // namespace
