/*
 * Clears process-wide state by calling the reset of each singleton in turn, then assigning
 * directly the static members that the video and menu classes expose. It takes no arguments and
 * reports nothing, so it can only cover what is listed by hand: a new singleton or static flag
 * that outlives a run needs its own line here.
 */
#pragma once
// The process-wide state a run of the application leaves behind (singletons that live for a run),
// reset so that the next run in the same test process starts fresh.
#include "src/common/logging/vimo_logger.h"
#include "src/data/save_data_manager.h"
#include "src/data/settings_factory.h"
#include "src/data/settings_services.h"
#include "src/data/storage_environment.h"
#include "src/interface/menu/main_interface.h"
#include "src/interface/menu/menu_pointer.h"
#include "src/interface/menu/menu_services.h"
#include "src/interface/progress/progress_recorder.h"
#include "src/net/connectivity_checker.h"
#include "src/sound/sound_manager.h"
#include "src/video/fullscreen_player.h"
#include "src/video/movie_config.h"
#include "tests/interface/support/interface_fixture.h"

namespace e2etest {

inline void resetProcessState() {
    VimoUtils::Interface::Data::SaveDataManager::ResetForTests();
    VimoUtils::Data::SettingsFactory::ResetForTests();
    VimoUtils::Data::resetStorageEnvironmentForTests();
    VimoUtils::Data::resetSettingsServicesForTests();
    VimoUtils::Data::Connectivity::ConnectivityChecker::Reset();
    VimoUtils::Sound::SoundManager::reset();
    VimoUtils::Interface::MenuPointer::reset();
    VimoUtils::Interface::MenuServices::reset();
    VimoUtils::Interface::Progress::ProgressRecorder::stop();
    // Plain static members, so they are assigned here. Left set, a video failure in one run would
    // still be recorded when the next begins.
    VimoUtils::Interface::MainInterface::ShowedVideoError = false;
    VimoUtils::Interface::Video::FullscreenPlayer::VideoPlayerRepeatedFail = false;
    VimoUtils::Interface::Video::FullscreenPlayer::IsRetryAfterRepeatedFail = false;
    VimoUtils::Interface::Video::MovieConfig::lastInstance.reset();
    interfacetest::resetInterfaceState();
    // Last, so that anything the resets above log comes before the logger's own reset.
    VimoUtils::Common::Logging::VIMOLogger::ResetForTests();
}

}  // namespace e2etest
