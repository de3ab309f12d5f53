/*
 * Supplies the default settings, player factory, temporary files and preferences store, and holds
 * the current set of them. The entries are callables, so folders are resolved and stores created
 * on first use, not while VideoServices is constructed. get() returns the object in slot(), and
 * reset(), also handed to ProcessReset, replaces it.
 */
#include "src/video/services/video_services.h"

#include "engine/core/process_reset.h"
#include "engine/platform/folders.h"
#include "engine/platform/preferences_store.h"
#include "engine/video/scripted_video_player.h"
#include "src/video/services/file_copy_temp_files.h"
#include "src/video/video_setting_kinds.h"

namespace VimoUtils::Interface::Video {

namespace {

const engine::platform::Folders& folders() {
    static const engine::platform::Folders resolved = engine::platform::resolveFolders();
    return resolved;
}

struct StoredSettings {
    float movieVolume = 1.0f;
    int loadMode = static_cast<int>(MobileVideoPlaybackMode::FROM_PACKAGED_ASSETS);
    int androidVideoAPI = static_cast<int>(AndroidVideoAPI::EXO_PLAYER);
};

// Built on the first call, so it does not depend on the order in which static objects are
// initialised.
std::unique_ptr<VideoServices>& slot() {
    static std::unique_ptr<VideoServices> services = std::make_unique<VideoServices>();
    return services;
}

}  // namespace

VideoServices::VideoServices() {
    // The lambdas share this one object, so MovieVolume reads back what setMovieVolume wrote, and
    // it lives as long as any of them.
    auto stored = std::make_shared<StoredSettings>();
    settings.MovieVolume = [stored] { return stored->movieVolume; };
    settings.setMovieVolume = [stored](float volume) { stored->movieVolume = volume; };
    settings.MobileVideoLoadMode = [stored] { return stored->loadMode; };
    settings.AndroidVideoAPI = [stored] { return stored->androidVideoAPI; };
    // Without a decoding back-end installed, files play as the headless player scripts them.
    createPlayer = [] { return std::make_shared<engine::ScriptedVideoPlayer>(folders().assets); };
    tempFiles = []() -> ITempFileProvider& {
        // Being static, this object outlives reset(): the fresh defaults hand out the same one.
        static FileCopyTempFiles files(folders().assets, folders().persistentData);
        return files;
    };
    preferences = []() -> engine::platform::PreferencesStore& {
        static engine::platform::PreferencesStore store(
            engine::platform::PreferencesStore::fileIn(folders().persistentData));
        return store;
    };
}

VideoServices& VideoServices::get() { return *slot(); }

// Destroys the old object, so a reference kept from an earlier get() must not be used afterwards.
void VideoServices::reset() { slot() = std::make_unique<VideoServices>(); }

namespace {
const engine::ProcessReset resetForNextRun(&VideoServices::reset);
}  // namespace

}  // namespace VimoUtils::Interface::Video
