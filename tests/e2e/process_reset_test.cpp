// A run of the product leaves its singletons behind; one reset of the process puts every one of them
// back as a fresh process has it, so the next run in the same test process starts from nothing.
#include "engine/core/process_reset.h"

#include <gtest/gtest.h>

#include <memory>

#include "src/common/logging/online/online_logger.h"
#include "src/data/save_data_manager.h"
#include "src/data/settings_factory.h"
#include "src/interface/game/dificulty_level.h"
#include "src/interface/game/game_control.h"
#include "src/interface/menu/main_interface.h"
#include "src/interface/playlist/action_list.h"
#include "src/interface/progress/progress_recorder.h"
#include "src/net/connectivity_checker.h"
#include "src/net/version_check.h"
#include "src/video/fullscreen_player.h"
#include "src/video/movie_config.h"
#include "tests/e2e/support/game_road.h"

namespace {

using VimoUtils::Common::Logging::Online::OnlineLogger;
using VimoUtils::Data::SettingsFactory;
using VimoUtils::Data::Connectivity::ConnectivityChecker;
using VimoUtils::Data::Connectivity::ConnectivityStatus;
using VimoUtils::Interface::DificultyLevel;
using VimoUtils::Interface::GameControl;
using VimoUtils::Interface::MainInterface;
using VimoUtils::Interface::Data::SaveDataManager;
using VimoUtils::Interface::InterfacePlayList::ActionList;
using VimoUtils::Interface::Progress::ProgressRecorder;
using VimoUtils::Interface::Standalone::VersionCheck;
using VimoUtils::Interface::Standalone::VersionCheckState;
using VimoUtils::Interface::Video::FullscreenPlayer;
using VimoUtils::Interface::Video::MovieConfig;

using ProcessResetE2E = e2etest::GameRoad;

TEST_F(ProcessResetE2E, ARunToTheMenuLeavesNothingBehindTheReset) {
    // What the run to the menu left, and what a video asked for and failing would have left.
    ASSERT_NE(SaveDataManager::instance(), nullptr);
    ASSERT_NE(SettingsFactory::Settings(), nullptr);
    ASSERT_GT(ActionList::chapterCount(), 0);
    ASSERT_NE(ProgressRecorder::current(), nullptr);
    MovieConfig::lastInstance = std::make_shared<MovieConfig>();
    MainInterface::ShowedVideoError = true;
    FullscreenPlayer::VideoPlayerRepeatedFail = true;
    FullscreenPlayer::IsRetryAfterRepeatedFail = true;
    // and what a game played to its end and a difficulty chosen would have left.
    DificultyLevel::SelectedDifficulty = 1;
    GameControl::lastOutroCapIndex = 1;
    GameControl::lastOutroGameIndex = 2;

    endRun();
    engine::ProcessReset::resetAll();

    EXPECT_EQ(SaveDataManager::instance(), nullptr);
    EXPECT_EQ(SettingsFactory::Settings(), nullptr);
    EXPECT_EQ(ActionList::chapterCount(), 0);
    EXPECT_EQ(ActionList::currentChapterIndex, -1);
    EXPECT_EQ(ProgressRecorder::current(), nullptr);
    EXPECT_EQ(MovieConfig::lastInstance, nullptr);
    EXPECT_FALSE(OnlineLogger::InternalLoggerInitialized());
    EXPECT_EQ(ConnectivityChecker::Status(), ConnectivityStatus::NOT_CHECKED);
    EXPECT_FALSE(MainInterface::ShowedVideoError);
    EXPECT_FALSE(FullscreenPlayer::VideoPlayerRepeatedFail);
    EXPECT_FALSE(FullscreenPlayer::IsRetryAfterRepeatedFail);
    EXPECT_EQ(DificultyLevel::SelectedDifficulty, 0);
    EXPECT_EQ(GameControl::lastOutroCapIndex, 0);
    EXPECT_EQ(GameControl::lastOutroGameIndex, 0);
    EXPECT_EQ(VersionCheck::State(), VersionCheckState::NOT_CHECKED);
}

}  // namespace
