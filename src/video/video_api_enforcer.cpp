/*
 * Turns the stored setting number into a backend kind and sets it on the player. The setting is
 * read anew on each call.
 */
#include "src/video/video_api_enforcer.h"

#include "engine/video/video_backend_kind.h"
#include "engine/video/video_player.h"
#include "src/common/logging/vimo_logger.h"
#include "src/video/services/video_services.h"

namespace VimoUtils::Interface::Video {

void VideoAPIEnforcer::EnforceAPI(engine::VideoPlayer* player) {
    if (!player) return;
    const int stored = VideoServices::get().settings.AndroidVideoAPI();
    auto kind = engine::videoBackendKindFromSetting(stored);
    // An empty result means the number names no engine; filling it here keeps the dereference
    // below valid.
    if (!kind) {
        Common::Logging::VIMOLogger::LogError("Invalid AndroidVideoAPI");
        kind = engine::VideoBackendKind::ExoPlayer;
    }
    player->setBackend(*kind);
}

}  // namespace VimoUtils::Interface::Video
