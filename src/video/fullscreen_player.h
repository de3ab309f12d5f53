#pragma once
// The controller of the "VideoPlayer" scene: consumes the pending description, opens the file,
// drives the controls, and hands the end of the video (or a skip, a failure, a time-out) to its
// navigator. It also guards against a decoder that crashes the application on the logo.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/video/video_error.h"
#include "src/events/mouse_event_type.h"
#include "src/video/movie_config.h"
#include "src/video/video_setting_kinds.h"

namespace engine {
class GameObject;
class VideoPlayer;
}  // namespace engine
namespace VimoUtils::Interface::Navigation {
class SceneInitMonitor;
}

namespace VimoUtils::Interface::Video {

class PlayerButton;
class PlayerDisplay;
class PlayerSlider;
class VideoPlayerNavigator;

class FullscreenPlayer : public engine::Component {
public:
    // While set, a player scene started on its own plays a test description; start-up clears it.
    static inline bool isDebug = true;
    static constexpr int MAX_LOGO_RETRY_COUNT = 2;
    static constexpr const char* LOGO_RETRY_COUNT = "LOGO_RETRY_COUNT";
    static constexpr float SCENE_INIT_TIMEOUT = 10;
    // Playback is considered broken: every video is bypassed.
    static inline bool VideoPlayerRepeatedFail = false;
    // One attempt is allowed (and not counted) although playback is considered broken.
    static inline bool IsRetryAfterRepeatedFail = false;

    static FullscreenPlayer* Instance() { return instance_; }

    FullscreenPlayer() = default;
    FullscreenPlayer(const FullscreenPlayer&) = delete;

    void Play();
    void Pause();
    void Stop();
    void LoadVideo(std::shared_ptr<MovieConfig> config);
    // Takes the pending description and plays it (also when a playlist swaps the video in place).
    void GetConfig();
    void SetControlUIVisibility(bool state);
    void SetNavigator(VideoPlayerNavigator* navigator);

    // Pointer handlers of the Skip and Back objects; they act on CLICK only.
    void doSkip(engine::GameObject* target, ::VimoUtils::Events::MouseEventType type);
    void goBack(engine::GameObject* target, ::VimoUtils::Events::MouseEventType type);

    const std::shared_ptr<MovieConfig>& config() const { return config_; }
    // The opened player from "ready" until unloaded; null otherwise.
    engine::VideoPlayer* mediaPlayer() const { return mediaPlayer_; }
    engine::VideoPlayer* video() const { return video_.get(); }
    VideoPlayerNavigator* navigator() const { return navigator_.get(); }
    Navigation::SceneInitMonitor* sceneInitMonitor() const { return monitor_.get(); }

    // Editor-set.
    engine::Ref<engine::GameObject> buttonFrame;
    engine::Ref<PlayerButton> playButton, pauseButton, stopButton;
    engine::Ref<PlayerButton> backButton, skipButton;
    engine::Ref<PlayerButton> continueButton, restartButton;
    engine::Ref<PlayerSlider> volumeSlider, seekBar;
    engine::Ref<PlayerDisplay> display;

    bool UsesTempFiles = false;
    // One navigation action at a time.
    bool canClick = false;
    bool seeking = false;
    bool sceneLoadFinished = false;

protected:
    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

private:
    void ensureNavigator();
    void bindControls();
    void bindVideoEvents();
    void onReady();
    void onError(engine::VideoError error, const std::string& detail);
    void videoDone();
    void onSceneInitTimedOut();
    // Hands the end (finished, skipped, timed out) to the navigator.
    void endVideo();
    // Shows Restart and Continue once the video shows (or is over) and the loading screen is gone.
    void offerChoicesOnceShown();
    void onVolumeChanged(float volume);
    void onRestartOrContinue(bool restart);
    // True when the logo guard bypasses this video.
    bool logoGuardBypasses(const MovieConfig& config);
    void unloadVideo();
    void updateKeys();
    void updateSeeking();
    void showTransport(bool playing);
    void markSceneInitDone();
    MobileVideoPlaybackMode loadMode() const;
    bool navigatorBusy() const;
    // Runs the action now, or once the navigator has finished the move it is making: a load
    // requested meanwhile would be refused and lost.
    void whenNavigatorIdle(std::function<void()> action);

    engine::Routine skipRoutine();
    engine::Routine loadFile(std::shared_ptr<MovieConfig> config, bool forceTempFile);
    engine::Routine afterNavigatorIdle(std::function<void()> action);

    static inline FullscreenPlayer* instance_ = nullptr;

    std::shared_ptr<MovieConfig> config_;
    std::shared_ptr<engine::VideoPlayer> video_;
    engine::VideoPlayer* mediaPlayer_ = nullptr;
    engine::Ref<VideoPlayerNavigator> navigator_;
    engine::Ref<Navigation::SceneInitMonitor> monitor_;
    engine::RoutineHandle loading_;
    engine::EventToken pollHook_ = 0;
    float lastSeekTarget_ = -1;
    bool videoEnded_ = false;
};

}  // namespace VimoUtils::Interface::Video
