#pragma once
// A headless player for tests: files are scripted by path, playback time follows the dt given
// to update(), and every call is recorded.
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/video/seek_coalescer.h"
#include "engine/video/video_event_queue.h"
#include "engine/video/video_player.h"

namespace engine {

struct ScriptedVideo {
    double duration = 1.0;
    bool failOnOpen = false;
    // Playback stops with a decode error when it reaches this time.
    std::optional<double> decodeErrorAt;
};

class ScriptedVideoPlayer final : public VideoPlayer {
public:
    explicit ScriptedVideoPlayer(std::filesystem::path assetsFolder = {});

    // Scripts a file by the path given to open() or by its resolved location.
    void script(const std::string& path, ScriptedVideo video);
    // How files that were not scripted behave; by default they fail to open like missing files.
    void scriptDefault(ScriptedVideo video) { defaultVideo_ = video; }
    // A video whose file is missing, or is not a regular file, fails to open as a decoder's would.
    void requireFiles() { requireFiles_ = true; }

    // One line per call: "open logo.mp4 autostart", "play", "seek 1.5", "volume 0.5", ...
    const std::vector<std::string>& calls() const { return calls_; }
    // The seek targets actually carried out, after coalescing.
    const std::vector<double>& seeksCarriedOut() const { return seeksCarriedOut_; }
    // Where the open file was looked for (empty when none is open).
    const std::filesystem::path& openedPath() const { return openedPath_; }

    void open(std::string_view path, bool autoStart) override;
    void play() override;
    void pause() override;
    void stop() override;
    void seek(double seconds) override;
    void close() override;

    bool isOpen() const override { return isOpen_; }
    bool isPrepared() const override { return prepared_; }
    bool isPlaying() const override { return playing_; }
    double duration() const override { return prepared_ ? video_.duration : 0.0; }
    double currentTime() const override;

    void setVolume(float volume) override;
    float volume() const override { return volume_; }
    void setBackend(VideoBackendKind kind) override;
    VideoBackendKind backend() const override { return backend_; }

    void update(double realDt) override;
    void poll() override;

private:
    void record(std::string line) { calls_.push_back(std::move(line)); }
    void resetPlayback();
    void finishOpening();

    std::filesystem::path assetsFolder_;
    std::map<std::string, ScriptedVideo> scripts_;
    bool requireFiles_ = false;
    ScriptedVideo defaultVideo_{.duration = 0.0, .failOnOpen = true, .decodeErrorAt = std::nullopt};
    std::vector<std::string> calls_;
    std::vector<double> seeksCarriedOut_;
    VideoEventQueue events_;
    SeekCoalescer seeks_;

    std::filesystem::path openedPath_;
    ScriptedVideo video_;
    bool isOpen_ = false;
    bool opening_ = false;
    bool prepared_ = false;
    bool autoStart_ = false;
    bool playing_ = false;
    bool finished_ = false;
    bool failed_ = false;
    double time_ = 0.0;
    float volume_ = 1.0f;
    VideoBackendKind backend_ = VideoBackendKind::ExoPlayer;
};

}  // namespace engine
