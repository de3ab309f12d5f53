#include "src/video/fullscreen_player.h"

#include <algorithm>
#include <cctype>

#include "engine/core/game_object.h"
#include "engine/core/process_reset.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/platform/preferences_store.h"
#include "engine/video/video_player.h"
#include "src/common/logging/vimo_logger.h"
#include "src/interface/navigation/navigation_event_system.h"
#include "src/interface/navigation/navigator.h"
#include "src/interface/navigation/scene_init_monitor.h"
#include "src/interface/playback_failures.h"
#include "src/interface/scene_names.h"
#include "src/video/controls/player_button.h"
#include "src/video/controls/player_display.h"
#include "src/video/controls/player_slider.h"
#include "src/video/navigation/default_video_player_navigator.h"
#include "src/video/services/video_services.h"
#include "src/video/startup_wiring.h"
#include "src/video/video_api_enforcer.h"

namespace VimoUtils::Interface::Video {

using Common::Logging::VIMOLogger;
using Navigation::Navigator;
using ::VimoUtils::Events::MouseEventType;

namespace {

// Takes its own copy to lower the case in place. The unsigned char parameter matters because
// std::tolower is undefined for negative values other than EOF.
bool isLogo(std::string name) {
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    return name == "logo" || name == "logo.mp4";
}

void setVisible(const engine::Ref<PlayerButton>& button, bool visible) {
    if (button) button->setVisible(visible);
}

}  // namespace

void FullscreenPlayer::awake() {
    instance_ = this;
    wireStartupServices();
    auto* own = gameObject().getComponent<Navigation::SceneInitMonitor>();
    monitor_.reset(own ? own : &gameObject().addComponent<Navigation::SceneInitMonitor>());
    video_ = VideoServices::get().createPlayer();
    // The video is driven from this hook and not from update(), with unscaled time, so a changed
    // time scale does not alter its step.
    pollHook_ = world().addHook(engine::FramePhase::Poll, [this] {
        video_->update(world().time().unscaledDeltaTime);
        video_->poll();
    });
}

void FullscreenPlayer::onDestroy() {
    // The hook's lambda uses this object and its video, so it must go before either is torn down.
    world().removeHook(engine::FramePhase::Poll, pollHook_);
    stopAllRoutines();
    cancelInvokes();
    if (video_) video_->close();
    mediaPlayer_ = nullptr;
    // The scene is going away; a file that cannot be deleted now goes with the next clean-up.
    try {
        VideoServices::get().tempFiles().CleanTempFiles(UsesTempFiles);
    } catch (...) {}
    // A newer player may already have registered itself in awake(); its entry must survive the end
    // of this one.
    if (instance_ == this) instance_ = nullptr;
}

void FullscreenPlayer::start() {
    UsesTempFiles = true;
    if (monitor_) {
        monitor_->SetTimeout(SCENE_INIT_TIMEOUT);
        listen(monitor_->TimedOut, [this] { onSceneInitTimedOut(); });
    }
    if (isDebug)
        MovieConfig::Create("cap1part2.mp4", SceneNames::MAIN_MENU, SceneNames::MAIN_MENU, true, true, true, true,
                            false, MovieType::NORMAL, false);
    ensureNavigator();
    VideoAPIEnforcer::EnforceAPI(video_.get());
    bindControls();
    // Bound before GetConfig starts the load, so that no event of the new video is missed.
    bindVideoEvents();
    // A scene loaded without the loading screen hears no completion: its change is already over.
    sceneLoadFinished = !navigatorBusy();
    listen(Events::NavigationEventSystem::getInstance()->NavigationCompleteEvent(),
           [this](const Events::NavigationParamsPtr&) {
               sceneLoadFinished = true;
               offerChoicesOnceShown();
           });
    GetConfig();
}

void FullscreenPlayer::bindControls() {
    if (volumeSlider) {
        volumeSlider->setRange(0, 1);
        // Set silently, because the stored volume is not a change by the user and need not be
        // written back.
        volumeSlider->setValueWithoutNotify(VideoServices::get().settings.MovieVolume());
        listen(volumeSlider->onValueChanged, [this](float volume) { onVolumeChanged(volume); });
    }
    if (playButton) listen(playButton->onClick, [this] { Play(); });
    if (pauseButton) listen(pauseButton->onClick, [this] { Pause(); });
    if (stopButton) listen(stopButton->onClick, [this] { Stop(); });
    if (backButton) listen(backButton->onClick, [this] { goBack(&backButton->gameObject(), MouseEventType::CLICK); });
    if (skipButton) listen(skipButton->onClick, [this] { doSkip(&skipButton->gameObject(), MouseEventType::CLICK); });
    if (continueButton) listen(continueButton->onClick, [this] { onRestartOrContinue(false); });
    if (restartButton) listen(restartButton->onClick, [this] { onRestartOrContinue(true); });
}

void FullscreenPlayer::bindVideoEvents() {
    // Both events lead to onReady, so it can run twice for one video and its steps must bear
    // repeating.
    listen(video_->prepared, [this] { onReady(); });
    listen(video_->firstFrameReady, [this] { onReady(); });
    listen(video_->finished, [this] { videoDone(); });
    listen(video_->errorOccurred,
           [this](engine::VideoError error, const std::string& detail) { onError(error, detail); });
}

void FullscreenPlayer::ensureNavigator() {
    if (navigator_) return;
    auto* own = gameObject().getComponent<VideoPlayerNavigator>();
    navigator_.reset(own ? own : &gameObject().addComponent<DefaultVideoPlayerNavigator>());
}

void FullscreenPlayer::SetNavigator(VideoPlayerNavigator* navigator) {
    navigator_.reset(navigator);
    // The navigator works from its own reference to the config, which is why GetConfig passes even
    // an unchanged navigator through here again.
    if (navigator) navigator->config = config_;
}

void FullscreenPlayer::GetConfig() {
    config_ = MovieConfig::Consume();
    ensureNavigator();
    SetNavigator(navigator_.get());
    canClick = true;
    videoEnded_ = false;
    if (!config_) {
        // Going to the menu is the one action left; nothing else may start another, and the
        // loading screen need not wait for a video that will never come.
        canClick = false;
        markSceneInitDone();
        whenNavigatorIdle([this] { navigator_->loadScene(SceneNames::MAIN_MENU); });
        VIMOLogger::LogError("No MovieConfig was found, it was either already consumed, or never created!");
        return;
    }
    // Runs before the buttons are set up below, since their state depends on the config and not on
    // the load.
    LoadVideo(config_);
    SetControlUIVisibility(config_->showControlUI);
    if (config_->showRestartAndContinue) {
        setVisible(backButton, false);
        setVisible(skipButton, false);
        // Decides whether the two choices show yet; it is asked again when the scene change
        // completes, the video is ready or the video ends.
        offerChoicesOnceShown();
    } else {
        setVisible(backButton, true);
        setVisible(skipButton, config_->skipable);
        setVisible(continueButton, false);
        setVisible(restartButton, false);
    }
    // Comes last so that it overrides the branch above, which may just have shown the button.
    if (config_->hideBackButton) setVisible(backButton, false);
}

bool FullscreenPlayer::logoGuardBypasses(const MovieConfig& config) {
    if (IsRetryAfterRepeatedFail || !isLogo(config.targetMovie)) return false;
    auto& preferences = VideoServices::get().preferences();
    const int count = preferences.getInt(LOGO_RETRY_COUNT, 0);
    if (count >= MAX_LOGO_RETRY_COUNT) {
        VideoPlayerRepeatedFail = true;
        return true;
    }
    if (VideoServices::get().keepsVideoFailureMemory) return false;
    // On storage before the decoder starts, so a crash during the logo is counted.
    preferences.setInt(LOGO_RETRY_COUNT, count + 1);
    preferences.save();
    return false;
}

void FullscreenPlayer::LoadVideo(std::shared_ptr<MovieConfig> config) {
    if (!config) return;
    loading_.stop();
    if (VideoPlayerRepeatedFail && !IsRetryAfterRepeatedFail) {
        VIMOLogger::LogError("Skipping video playback, player has repeated fail flag set!");
        PlaybackFailures::Reported.raise("the video \"" + config->targetMovie +
                                         "\" was skipped after repeated failures");
        startRoutine(skipRoutine());
        return;
    }
    if (logoGuardBypasses(*config)) {
        startRoutine(skipRoutine());
        return;
    }
    IsRetryAfterRepeatedFail = false;
    canClick = true;
    unloadVideo();
    loading_ = startRoutine(loadFile(config, config->type == MovieType::FORCED_TEMP_FILE));
}

engine::Routine FullscreenPlayer::loadFile(std::shared_ptr<MovieConfig> config, bool forceTempFile) {
    // A forced temporary file takes this path whatever the playback setting says.
    if (forceTempFile || loadMode() == MobileVideoPlaybackMode::FROM_FILE_SYSTEM) {
        auto extraction = VideoServices::get().tempFiles().GetRawFileFromPackagedAsset(config->targetMovie);
        // Stopping this routine (a newer load, the scene's end) abandons the copy.
        while (!extraction->done) co_await engine::NextFrame{};
        if (extraction->success) {
            video_->open(extraction->fileName, true);
            markSceneInitDone();
            co_return;
        }
        VIMOLogger::LogError("Loading the video " + config->targetMovie +
                             " from the packaged assets failed, playing it in place.");
    }
    // Reached without a copy or after a failed one; either way the movie is opened under its own
    // name.
    markSceneInitDone();
    video_->open(config->targetMovie, true);
}

engine::Routine FullscreenPlayer::skipRoutine() {
    // Reported before the wait, as the loading screen may itself be waiting for this scene's
    // initialisation and the navigator would then stay busy.
    markSceneInitDone();
    while (navigatorBusy()) co_await engine::NextFrame{};
    videoDone();
}

engine::Routine FullscreenPlayer::afterNavigatorIdle(std::function<void()> action) {
    while (navigatorBusy()) co_await engine::NextFrame{};
    action();
}

// Runs the action at once when it can, otherwise in a later frame. The waiting routine ends with
// stopAllRoutines in onDestroy, so actions may capture this object.
void FullscreenPlayer::whenNavigatorIdle(std::function<void()> action) {
    if (navigatorBusy()) startRoutine(afterNavigatorIdle(std::move(action)));
    else
        action();
}

bool FullscreenPlayer::navigatorBusy() const { return Navigator::getInstance().isLoading(); }

void FullscreenPlayer::markSceneInitDone() {
    // Several paths end here, such as a successful load followed by the end of the video; the
    // check keeps the report to one.
    if (monitor_ && !monitor_->IsInitDone()) monitor_->InitDone();
}

MobileVideoPlaybackMode FullscreenPlayer::loadMode() const {
    // Callers only compare the result with FROM_FILE_SYSTEM, so any other stored number means
    // playing in place.
    return static_cast<MobileVideoPlaybackMode>(VideoServices::get().settings.MobileVideoLoadMode());
}

void FullscreenPlayer::onReady() {
    // From here until unloadVideo or onDestroy the pointer is set; null means there is nothing to
    // play, pause or seek.
    mediaPlayer_ = video_.get();
    if (seekBar) seekBar->setRange(0, static_cast<float>(mediaPlayer_->duration()));
    mediaPlayer_->setVolume(VideoServices::get().settings.MovieVolume());
    if (display) display->color = PlayerDisplay::WHITE;
    // Needs mediaPlayer_ set above: with a null pointer, Play would start loading the movie again.
    Play();
    offerChoicesOnceShown();
}

void FullscreenPlayer::offerChoicesOnceShown() {
    if (!config_ || !config_->showRestartAndContinue) return;
    // Not over the loading screen, and not before the picture: the choices belong to the video.
    // A video that never shows (bypassed, timed out) still offers them once it is over.
    const bool shown = sceneLoadFinished && (mediaPlayer_ || videoEnded_);
    setVisible(continueButton, shown);
    setVisible(restartButton, shown);
}

void FullscreenPlayer::onError(engine::VideoError error, const std::string& detail) {
    VIMOLogger::LogError(std::string("Error playing video:") + engine::videoErrorName(error));
    if (!detail.empty()) VIMOLogger::Log("Video error detail: " + detail);
    PlaybackFailures::Reported.raise("the video \"" + (config_ ? config_->targetMovie : std::string()) +
                                     "\" could not be played (" + engine::videoErrorName(error) + ")");
    const std::string target = config_ ? config_->targetScene : std::string();
    whenNavigatorIdle([this, target] { navigator_->loadScene(target); });
}

void FullscreenPlayer::videoDone() {
    markSceneInitDone();
    endVideo();
}

void FullscreenPlayer::onSceneInitTimedOut() {
    VIMOLogger::LogError("SceneInitMonitor timed out!");
    // A copy that finishes after we gave up must not start playing behind the next step.
    loading_.stop();
    // Calls endVideo and not videoDone, so the initialisation that timed out is not reported as
    // done.
    endVideo();
}

void FullscreenPlayer::endVideo() {
    // Set before the choices are offered, since it lets them appear even when no picture ever
    // came.
    videoEnded_ = true;
    offerChoicesOnceShown();
    whenNavigatorIdle([this] { navigator_->videoDone(); });
}

void FullscreenPlayer::unloadVideo() {
    // Closed before the clean-up below, which may remove the file it was playing from.
    if (video_) video_->close();
    mediaPlayer_ = nullptr;
    seeking = false;
    lastSeekTarget_ = -1;
    VideoServices::get().tempFiles().CleanTempFiles(loadMode() == MobileVideoPlaybackMode::FROM_FILE_SYSTEM);
    if (display) display->color = PlayerDisplay::BLACK;
    if (seekBar) {
        // An empty range holds the bar at 0 until onReady knows the next duration.
        seekBar->setRange(0, 0);
        seekBar->setValueWithoutNotify(0);
    }
}

void FullscreenPlayer::showTransport(bool playing) {
    // Under a hidden frame the buttons keep their old state; SetControlUIVisibility brings them up
    // to date when the frame is shown again.
    if (!buttonFrame || !buttonFrame->activeSelf()) return;
    setVisible(playButton, !playing);
    setVisible(pauseButton, playing);
}

void FullscreenPlayer::Play() {
    // Stop unloads the video, so pressing play afterwards loads the same movie anew. Pressing it
    // during a load restarts that load.
    if (!mediaPlayer_) {
        LoadVideo(config_);
        return;
    }
    mediaPlayer_->play();
    showTransport(true);
}

void FullscreenPlayer::Pause() {
    if (!mediaPlayer_) return;
    mediaPlayer_->pause();
    showTransport(false);
}

void FullscreenPlayer::Stop() {
    if (!mediaPlayer_) return;
    mediaPlayer_->stop();
    unloadVideo();
    showTransport(false);
}

void FullscreenPlayer::SetControlUIVisibility(bool state) {
    if (buttonFrame) buttonFrame->setActive(state);
    if (state && mediaPlayer_) showTransport(mediaPlayer_->isPlaying());
}

void FullscreenPlayer::onVolumeChanged(float volume) {
    // Clamped first, so the stored setting and the player get the same value. Without a ready
    // video the setting alone changes, and onReady applies it later.
    volume = engine::clampVideoVolume(volume);
    VideoServices::get().settings.setMovieVolume(volume);
    if (mediaPlayer_) mediaPlayer_->setVolume(volume);
}

void FullscreenPlayer::doSkip(engine::GameObject*, MouseEventType type) {
    // The checks come before the latch is spent, so a click refused during a scene change can be
    // repeated afterwards.
    if (type != MouseEventType::CLICK || !canClick || navigatorBusy()) return;
    canClick = false;
    navigator_->doSkip();
}

void FullscreenPlayer::goBack(engine::GameObject*, MouseEventType type) {
    // Unlike skip, this looks for a scene waiting to be loaded and not at whether the navigator is
    // busy.
    if (type != MouseEventType::CLICK || !canClick || !Navigator::getInstance().sceneToLoad().empty()) return;
    canClick = false;
    navigator_->goBack();
}

void FullscreenPlayer::onRestartOrContinue(bool restart) {
    if (!canClick || navigatorBusy()) return;
    canClick = false;
    if (restart) navigator_->doRestart();
    else
        navigator_->doContinue();
}

void FullscreenPlayer::update() {
    if (!mediaPlayer_) return;
    updateKeys();
    // Checked again because a key may have ended the video and led to its unloading.
    if (mediaPlayer_) updateSeeking();
}

void FullscreenPlayer::updateKeys() {
    if (!config_ || !config_->skipable || !sceneLoadFinished) return;
    const auto& input = engine::Input::of(world());
    const bool escape = input.getKeyDown(engine::KeyCode::Escape);
    const bool enter = input.getKeyDown(engine::KeyCode::Return);
    if (config_->showRestartAndContinue) {
        // Ending the video would leave a blocking playlist step waiting for a choice the
        // spent latch refuses; the keys take the visible way on instead.
        if ((escape || enter) && continueButton && continueButton->visible()) onRestartOrContinue(false);
        return;
    }
    // Escape works even after the latch is spent, while Enter respects it.
    if (escape || (enter && canClick)) {
        canClick = false;
        videoDone();
    }
}

void FullscreenPlayer::updateSeeking() {
    if (seekBar) {
        if (seeking) {
            // The picture holds still during a drag; the release below calls Play, even if the
            // video was paused before.
            if (mediaPlayer_->isPlaying()) mediaPlayer_->pause();
            // Holding the bar still asks for nothing new.
            if (seekBar->value() != lastSeekTarget_) {
                lastSeekTarget_ = seekBar->value();
                mediaPlayer_->seek(lastSeekTarget_);
            }
        } else {
            // Set silently, so following the playback does not look like a change made by the
            // user.
            seekBar->setValueWithoutNotify(static_cast<float>(mediaPlayer_->currentTime()));
        }
    }
    const auto& input = engine::Input::of(world());
    if (input.getMouseButtonDown(0) && seekBar && seekBar->selected) {
        VIMOLogger::Log("should start seeking!");
        seeking = true;
    }
    // Handled after the bar above, so its value in the release frame is still sought before
    // playback resumes.
    if (input.getMouseButtonUp(0) && seeking) {
        VIMOLogger::Log("should stop seeking!");
        seeking = false;
        // Lies below the bar's range, which starts at 0, so the first value of the next drag
        // counts as new.
        lastSeekTarget_ = -1;
        Play();
    }
}

namespace {
const engine::ProcessReset resetForNextRun([] {
    FullscreenPlayer::VideoPlayerRepeatedFail = false;
    FullscreenPlayer::IsRetryAfterRepeatedFail = false;
});
}  // namespace

}  // namespace VimoUtils::Interface::Video
