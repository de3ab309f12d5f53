// A run of the product leaves its singletons behind; one reset of the process puts every one of them
// back as a fresh process has it, so the next run in the same test process starts from nothing.
#include "engine/core/process_reset.h"

#include <gtest/gtest.h>

#include <memory>

#include "src/data/save_data_manager.h"
#include "src/data/settings_factory.h"
#include "src/interface/game/dificulty_level.h"
#include "src/interface/game/game_control.h"
#include "src/interface/menu/main_interface.h"
#include "src/interface/playlist/action_list.h"
#include "src/interface/progress/progress_recorder.h"
#include "src/logging_online/online_logger.h"
#include "src/net/connectivity_checker.h"
#include "src/version_check/version_check.h"
#include "src/video/fullscreen_player.h"
#include "src/video/movie_config.h"
#include "tests/e2e/support/game_road.h"

namespace {

namespace ui = VimoUtils::Interface;
namespace net = VimoUtils::Data::Connectivity;

using ProcessResetE2E = e2etest::GameRoad;

TEST_F(ProcessResetE2E, ARunToTheMenuLeavesNothingBehindTheReset) {
    // What the run to the menu left, and what a video asked for and failing would have left.
    ASSERT_NE(ui::Data::SaveDataManager::instance(), nullptr);
    ASSERT_NE(VimoUtils::Data::SettingsFactory::Settings(), nullptr);
    ASSERT_GT(ui::InterfacePlayList::ActionList::chapterCount(), 0);
    ASSERT_NE(ui::Progress::ProgressRecorder::current(), nullptr);
    ui::Video::MovieConfig::lastInstance = std::make_shared<ui::Video::MovieConfig>();
    ui::MainInterface::ShowedVideoError = true;
    ui::Video::FullscreenPlayer::VideoPlayerRepeatedFail = true;
    ui::Video::FullscreenPlayer::IsRetryAfterRepeatedFail = true;
    // and what a game played to its end and a difficulty chosen would have left.
    ui::DificultyLevel::SelectedDifficulty = 1;
    ui::GameControl::lastOutroCapIndex = 1;
    ui::GameControl::lastOutroGameIndex = 2;

    endRun();
    engine::ProcessReset::resetAll();

    EXPECT_EQ(ui::Data::SaveDataManager::instance(), nullptr);
    EXPECT_EQ(VimoUtils::Data::SettingsFactory::Settings(), nullptr);
    EXPECT_EQ(ui::InterfacePlayList::ActionList::chapterCount(), 0);
    EXPECT_EQ(ui::InterfacePlayList::ActionList::currentChapterIndex, -1);
    EXPECT_EQ(ui::Progress::ProgressRecorder::current(), nullptr);
    EXPECT_EQ(ui::Video::MovieConfig::lastInstance, nullptr);
    EXPECT_FALSE(VimoUtils::Common::Logging::Online::OnlineLogger::InternalLoggerInitialized());
    EXPECT_EQ(net::ConnectivityChecker::Status(), net::ConnectivityStatus::NOT_CHECKED);
    EXPECT_FALSE(ui::MainInterface::ShowedVideoError);
    EXPECT_FALSE(ui::Video::FullscreenPlayer::VideoPlayerRepeatedFail);
    EXPECT_FALSE(ui::Video::FullscreenPlayer::IsRetryAfterRepeatedFail);
    EXPECT_EQ(ui::DificultyLevel::SelectedDifficulty, 0);
    EXPECT_EQ(ui::GameControl::lastOutroCapIndex, 0);
    EXPECT_EQ(ui::GameControl::lastOutroGameIndex, 0);
    EXPECT_EQ(ui::Standalone::VersionCheck::State(), ui::Standalone::VersionCheckState::NOT_CHECKED);
}

}  // namespace
