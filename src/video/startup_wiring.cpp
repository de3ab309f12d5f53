/*
 * Fills the two player hooks of the start-up services with lambdas that look for the player only
 * when called, so wiring may run before a player exists.
 */
#include "src/video/startup_wiring.h"

#include "src/interface/startup_services.h"
#include "src/video/fullscreen_player.h"

namespace VimoUtils::Interface::Video {

void wireStartupServices() {
    auto& services = StartupServices::get();
    services.setPlayerDebug = [](bool debug) { FullscreenPlayer::isDebug = debug; };
    services.playerTakeConfig = [] {
        if (FullscreenPlayer* player = FullscreenPlayer::Instance()) player->GetConfig();
    };
}

}  // namespace VimoUtils::Interface::Video
