/*
 * Connects the product's video code to the engine by filling its service table with settings,
 * preferences, temporary files and a player factory. With real playback the factory builds FFmpeg
 * players whose sound the mixer pulls, and a frame hook draws their pictures; otherwise it builds
 * scripted players and adds no hook. The settings callbacks use the table's earlier ones until the
 * real settings exist. The main menu is joined to the fullscreen player's failure flags at the
 * end.
 */
#include "app/video_wiring.h"

#include <memory>

#include "app/packaged_asset_temp_files.h"
#include "engine/audio/audio_system.h"
#include "engine/backend/ffmpeg/ffmpeg_video_player.h"
#include "engine/core/world.h"
#include "engine/platform/platform_services.h"
#include "engine/render/graphics.h"
#include "engine/video/scripted_video_player.h"
#include "src/data/settings_factory.h"
#include "src/interface/menu/menu_services.h"
#include "src/video/fullscreen_player.h"
#include "src/video/services/video_services.h"
#include "src/video/startup_wiring.h"

namespace app {

namespace {
using VimoUtils::Data::SettingsFactory;
using VimoUtils::Interface::Video::VideoServices;

constexpr double kScriptedVideoSeconds = 2.0;

// The main menu reads and clears the player's broken-playback flags.
void wireMenuToPlayer() {
    using VimoUtils::Interface::Video::FullscreenPlayer;
    auto& menu = VimoUtils::Interface::MenuServices::get();
    // The flags are static members, so the menu can read and clear them while no player exists.
    menu.videoPlayerRepeatedFail = [] { return FullscreenPlayer::VideoPlayerRepeatedFail; };
    menu.clearVideoPlayerRepeatedFail = [] { FullscreenPlayer::VideoPlayerRepeatedFail = false; };
    menu.allowRetryAfterRepeatedFail = [] { FullscreenPlayer::IsRetryAfterRepeatedFail = true; };
    menu.keepsVideoFailureMemory = [] { return VideoServices::get().keepsVideoFailureMemory; };
}

// The player's sound is one more stream of the mixer, removed before the player goes.
std::shared_ptr<engine::VideoPlayer> decodingPlayer(engine::World& world) {
    auto& device = engine::AudioSystem::of(world).device();
    engine::ffmpeg::FfmpegVideoPlayer::Options options;
    options.assetsFolder = engine::platform::PlatformServices::of(world).folders().assets;
    options.audioRate = device.sampleRate();
    auto* player = new engine::ffmpeg::FfmpegVideoPlayer(options);
    auto mixer = device.sharedMixer();
    engine::AudioStreamId stream = 0;
    // Without an audio rate no stream is added, and stream stays 0, which the deleter reads as
    // nothing to remove. The mixer gets the bare pointer, so the stream does not keep the player
    // alive.
    if (options.audioRate > 0)
        stream = mixer->addStream([player](float* out, int frames) { player->readAudio(out, frames); });
    // The stream has to go before the player, or the mixer could still call readAudio() on a
    // deleted object. The deleter holds its own copy of mixer for this.
    return std::shared_ptr<engine::VideoPlayer>(player, [mixer, stream](engine::VideoPlayer* p) {
        if (stream) mixer->removeStream(stream);
        delete p;
    });
}

// Shows the playing video's newest picture full screen, and nothing once the player is gone.
void presentVideoFrames(engine::World& world) {
    // Shared with the hook, which runs long after this function has returned. A value of 0 means
    // that nothing is on screen.
    auto lastSerial = std::make_shared<std::uint64_t>(0);
    world.addHook(engine::FramePhase::Tweens, [&world, lastSerial] {
        auto& graphics = engine::Graphics::of(world);
        auto* player = VimoUtils::Interface::Video::FullscreenPlayer::Instance();
        const engine::VideoFrame* frame = player && player->video() ? player->video()->currentFrame() : nullptr;
        if (!frame) {
            // Clears once, when the picture goes away, and not in each idle frame. The reset to 0
            // also lets a new player start with the serial last shown: after 5, gone, 5 again, the
            // second 5 is drawn.
            if (*lastSerial) graphics.clearFullscreenRgba();
            *lastSerial = 0;
            return;
        }
        // A video slower than the frame loop shows the same picture for several frames; the
        // unchanged serial saves drawing it again.
        if (frame->serial == *lastSerial) return;
        *lastSerial = frame->serial;
        graphics.drawFullscreenRgba(frame->width, frame->height, frame->pixels.data());
    });
}
}  // namespace

void wireVideo(engine::World& world, bool realPlayback, bool debugRun) {
    auto& video = VideoServices::get();
    video.keepsVideoFailureMemory = debugRun;
    // This must be a copy taken before the callbacks are replaced; reading video.settings inside
    // them would make each one call itself.
    auto fallback = video.settings;  // kept in memory until the settings are installed
    video.settings.MovieVolume = [fallback] {
        // Looked up on each call, so the switch from memory to the installed settings needs no
        // further wiring. The callbacks below do the same.
        auto* s = SettingsFactory::Settings();
        return s ? s->MovieVolume() : fallback.MovieVolume();
    };
    video.settings.setMovieVolume = [fallback](float v) {
        if (auto* s = SettingsFactory::Settings()) s->setMovieVolume(v);
        else
            fallback.setMovieVolume(v);
    };
    video.settings.MobileVideoLoadMode = [fallback] {
        auto* s = SettingsFactory::Settings();
        return s ? s->MobileVideoLoadMode() : fallback.MobileVideoLoadMode();
    };
    video.settings.AndroidVideoAPI = [fallback] {
        auto* s = SettingsFactory::Settings();
        return s ? s->AndroidVideoAPI() : fallback.AndroidVideoAPI();
    };

    auto& platform = engine::platform::PlatformServices::of(world);
    video.preferences = [&platform]() -> engine::platform::PreferencesStore& { return platform.preferences(); };
    // The lambda shares ownership of the provider, so the reference it returns stays valid while
    // the table holds the lambda.
    auto tempFiles = std::make_shared<PackagedAssetTempFiles>(world);
    video.tempFiles = [tempFiles]() -> VimoUtils::Interface::Video::ITempFileProvider& { return *tempFiles; };

    if (realPlayback) {
        video.createPlayer = [&world] { return decodingPlayer(world); };
        presentVideoFrames(world);
    } else {
        // The assets folder is read anew for each player, through the platform services, which
        // must therefore outlive the factory.
        video.createPlayer = [&platform] {
            auto player = std::make_shared<engine::ScriptedVideoPlayer>(platform.folders().assets);
            player->scriptDefault({kScriptedVideoSeconds});
            player->requireFiles();
            return player;
        };
    }
    // This is the video code's own function, not the one of the same name in app, hence the full
    // qualification.
    VimoUtils::Interface::Video::wireStartupServices();
    wireMenuToPlayer();
}

}  // namespace app
