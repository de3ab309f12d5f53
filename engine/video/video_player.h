#pragma once
// The video playback facility the system's player scene drives.
//
// Per frame, on the main thread: update(realDt) with the frame's unscaled delta, then poll(),
// which raises the events that became due. Events are never raised inside the call that caused
// them, and the events of a file are dropped once it is closed or another file is opened.
// The renderer draws currentFrame(); the audio device's callback pulls readAudio() from its own
// thread. Everything else is main-thread only.
#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "engine/video/video_backend_kind.h"
#include "engine/video/video_error.h"
#include "engine/video/video_frame.h"

namespace engine {

class VideoPlayer {
public:
    VideoPlayer() = default;
    VideoPlayer(const VideoPlayer&) = delete;
    VideoPlayer& operator=(const VideoPlayer&) = delete;
    virtual ~VideoPlayer() = default;

    Event<> prepared;                                     // the file is open and its duration known
    Event<> firstFrameReady;                              // the first picture of the file can be shown
    Event<> finished;                                     // playback reached the end
    Event<VideoError, const std::string&> errorOccurred;  // (kind, detail for the log)

    // Opens a file by absolute path or relative to the packaged assets folder; closes the
    // previous one. Failures arrive as errorOccurred(LoadFailed, ...).
    virtual void open(std::string_view path, bool autoStart) = 0;
    virtual void play() = 0;
    virtual void pause() = 0;
    // Pauses and goes back to the start.
    virtual void stop() = 0;
    // Seeks are carried out once per update; repeated requests within a frame collapse.
    virtual void seek(double seconds) = 0;
    virtual void close() = 0;

    virtual bool isOpen() const = 0;
    virtual bool isPrepared() const = 0;
    virtual bool isPlaying() const = 0;
    // Seconds; 0 until prepared.
    virtual double duration() const = 0;
    // Seconds from the start; a pending seek's target once requested.
    virtual double currentTime() const = 0;

    // 0..1, independent of the sound layers.
    virtual void setVolume(float volume) = 0;
    virtual float volume() const = 0;

    virtual void setBackend(VideoBackendKind kind) = 0;
    virtual VideoBackendKind backend() const = 0;

    // Advances playback by the frame's real (unscaled) time.
    virtual void update(double realDt) = 0;
    // Raises the events that became due.
    virtual void poll() = 0;

    // The picture to show now, or none. Valid until the next update, open or close.
    virtual const VideoFrame* currentFrame() const { return nullptr; }
    // Audio-thread pull: fills `frames` interleaved stereo float frames at the rate the player
    // was given (silence where there is nothing to play, volume applied) and returns how many
    // came from the file. Safe to call from any one thread while the main thread works.
    virtual int readAudio(float* out, int frames);
};

// Volume requests outside 0..1 (or not a number) are brought into range.
float clampVideoVolume(float volume);

}  // namespace engine
