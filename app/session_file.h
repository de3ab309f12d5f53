#pragma once
// A recorded session on disk: one JSON object a line, each flushed as it is written, so that a
// session cut short keeps every line before the cut.
//   {"type":"start","args":[...],"seed":N,"product":"<sha256>","assets":"<sha256>"}
//   {"type":"frame","f":F,"dt":S,"rt":S[,"screen":[W,H,full]]}   one per frame, at its start
//   {"type":"input","f":F,"kind":"touchDown","id":I,"x":X,"y":Y,"down":B,"text":T}
//   {"type":"video","f":F,"player":P,"event":"prepared|firstFrame|finished|error","error":E,"detail":D,"duration":S}
//   {"type":"connectivity","f":F,"probes":[{"result":R,"authoritative":B},...]}
//   {"type":"onlineLogging","f":F,"on":B}   the online logger's switch, as the publisher answered it
//   {"type":"scene","f":F,"name":N}
//   {"type":"log","f":F,"kind":K,"text":T}
//   {"type":"end","f":F,"state":{...}}
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/input_event.h"

namespace app {

struct ScreenSize {
    int width = 0, height = 0;
    bool fullScreen = false;
    bool operator==(const ScreenSize&) const = default;
};

struct RecordedFrame {
    bool started = false;  // its frame line was written (its input comes before it)
    double dt = 0, realtime = 0;
    std::optional<ScreenSize> screen;
    std::vector<engine::InputEvent> input;
};

struct RecordedVideoEvent {
    long long frame = 0;
    std::string event;  // prepared, firstFrame, finished, error
    int error = 0;      // an engine::VideoError
    std::string detail;
    double duration = 0;
};

struct RecordedProbeAnswer {
    int result = 0;  // a ConnectivityStatus
    bool authoritative = false;
};

struct RecordedSwitch {
    long long frame = 0;
    bool on = false;
};

struct RecordedCheck {
    long long frame = 0;  // the frame the verdict was given in
    std::vector<RecordedProbeAnswer> probes;
};

// What the frame loop did that a replay must do again: scene loads and log lines, each at its frame.
struct SessionMark {
    long long frame = 0;
    std::string text;
    bool operator==(const SessionMark&) const = default;
};

struct SessionRecording {
    std::vector<std::string> arguments;  // program name first
    std::uint64_t seed = 0;
    std::string productDigest, assetsDigest;
    std::map<long long, RecordedFrame> frames;
    std::map<int, std::vector<RecordedVideoEvent>> videos;  // by player, in creation order from 0
    std::vector<RecordedCheck> checks;
    std::optional<RecordedSwitch> onlineLogging;
    std::vector<SessionMark> road, logs;
    std::optional<nlohmann::json> endState;
    // Whole lines read; whether the file stopped without its end line (the last one may be cut off).
    int lines = 0;
    bool cutShort = false;

    // The last frame whose frame line was written.
    long long lastFrame() const {
        for (auto it = frames.rbegin(); it != frames.rend(); ++it)
            if (it->second.started) return it->first;
        return 0;
    }
};

// Recordings are read whole into memory; an hour of play is a few tens of megabytes.
inline constexpr std::uint64_t kMaxRecordingBytes = 1ull << 30;

// Throws std::runtime_error when the file cannot be read, is not a regular file, does not start
// with a start line, or has a line that is not what its type says, named by its number. Only a
// last line without its line end is taken for a cut (the recorder was stopped while writing it).
SessionRecording readSession(const std::filesystem::path& file);

// Writes lines from any thread; each is flushed before write() returns.
class SessionWriter {
public:
    // Throws std::runtime_error when the file cannot be created. It is private to the user (0600):
    // it holds the settings and the preferences.
    explicit SessionWriter(const std::filesystem::path& file);
    ~SessionWriter();
    SessionWriter(const SessionWriter&) = delete;
    SessionWriter& operator=(const SessionWriter&) = delete;

    void write(const nlohmann::json& line);
    // The first write that failed ("" while none did).
    std::string failure() const;

private:
    mutable std::mutex mutex_;
    std::FILE* file_ = nullptr;
    std::string path_, failure_;
};

nlohmann::json inputLine(long long frame, const engine::InputEvent& event);

}  // namespace app
