/*
 * Plays a recorded session in a new world and compares the outcome with the recording. runReplay()
 * rebuilds the options, puts recorded answers in place of the outside services, then feeds the
 * world one recorded frame after another. Scenes and log lines are collected on the way and
 * compared once the world is gone; together with the end state and the digests they decide the
 * return value. The substitutes must be in place before the first scene loads, and they refer to
 * the recording and the world, so both must outlive their use.
 */
#include "app/session_replay.h"

#include <filesystem>
#include <limits>
#include <memory>
#include <string>

#include "app/content_digest.h"
#include "app/end_state.h"
#include "app/printable_text.h"
#include "app/product_setup.h"
#include "app/recorded_probe.h"
#include "app/replayed_video_player.h"
#include "app/scratch_folder.h"
#include "app/session_comparison.h"
#include "app/session_file.h"
#include "app/session_marks.h"
#include "content/demo/autoplay_road.h"
#include "content/demo/pack/pack_scenes.h"
#include "engine/core/console_log.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/platform/platform_services.h"
#include "engine/render/screen.h"
#include "src/logging_online/internal_online_logger.h"
#include "src/net/connectivity_checker.h"
#include "src/video/services/video_services.h"

namespace app {

namespace {
namespace fs = std::filesystem;
using VimoUtils::Common::Logging::Online::InternalOnlineLogger;
using VimoUtils::Data::Connectivity::ConnectivityChecker;
using VimoUtils::Data::Connectivity::ConnectivityStatus;
using VimoUtils::Data::Connectivity::IConnectivityTest;

// The recorded command line, headless, in the replay's folders.
Options replayOptions(const SessionRecording& recording, const Options& replay, const fs::path& scratch) {
    std::vector<std::string> args;
    // Starts at 1 because the first argument is the program itself. "--record" is dropped together
    // with its value, so that the replay does not record over the file: {app, --record, a.rec,
    // --autoplay} becomes {--autoplay}.
    for (std::size_t i = 1; i < recording.arguments.size(); ++i) {
        if (recording.arguments[i] == "--record") {
            ++i;
            continue;
        }
        args.push_back(recording.arguments[i]);
    }
    Options o = parseOptions(args);
    o.headless = true;
    o.screenshot.reset();
    // Without the frame and time limits, the recorded frames alone decide how long the replay
    // runs.
    o.frames.reset();
    o.seconds.reset();
    o.seed = recording.seed;
    // These three folders come from the replay's own command line or from the scratch folder,
    // never from the recorded arguments. The assets folder below differs: the recorded one stays
    // unless the replay names another.
    o.dataDir = replay.dataDir.value_or((scratch / "data").string());
    o.documentsDir = replay.documentsDir.value_or((scratch / "documents").string());
    o.appDataDir = replay.appDataDir.value_or((scratch / "appdata").string());
    if (replay.assetsDir) o.assetsDir = replay.assetsDir;
    return o;
}

// The recorded outside results in place of the real ones.
void substituteOutsideResults(const SessionRecording& recording, std::function<long long()> frame) {
    // The counter is shared because a std::function may be copied, and the copies must go on
    // counting together. It follows the recorder's numbering from 0; a player created beyond the
    // recorded ones gets an empty event list.
    auto players = std::make_shared<int>(0);
    VimoUtils::Interface::Video::VideoServices::get().createPlayer = [&recording, frame, players] {
        auto it = recording.videos.find((*players)++);
        return std::make_shared<ReplayedVideoPlayer>(
            it == recording.videos.end() ? std::vector<RecordedVideoEvent>{} : it->second, frame);
    };
    auto checks = std::make_shared<std::size_t>(0);
    ConnectivityChecker::MakeProbes = [&recording, frame, checks](const auto&) {
        std::vector<std::unique_ptr<IConnectivityTest>> probes;
        // A check the recording never finished never answers.
        const long long never = std::numeric_limits<long long>::max();
        // Checks are used up in the order they were recorded. With two recorded, the first two
        // calls take entries 0 and 1, and a third finds none, leaves the counter at 2 and gets the
        // single probe that never answers.
        const RecordedCheck* check = *checks < recording.checks.size() ? &recording.checks[(*checks)++] : nullptr;
        if (!check) {
            probes.push_back(std::make_unique<RecordedProbe>(ConnectivityStatus::NOT_CONNECTED, false, never, frame));
            return probes;
        }
        for (const auto& answer : check->probes)
            probes.push_back(std::make_unique<RecordedProbe>(static_cast<ConnectivityStatus>(answer.result),
                                                             answer.authoritative, check->frame, frame));
        return probes;
    };
    // The switch answers as it did, in the frame it did; one that never answered never does.
    InternalOnlineLogger::AskSwitch = [&recording, frame] {
        return [&recording, frame]() -> std::optional<bool> {
            const auto& answer = recording.onlineLogging;
            // An answer recorded in frame 40 is still open in frame 39 and given from frame 40 on.
            if (!answer || frame() < answer->frame) return std::nullopt;
            return answer->on;
        };
    };
}

// Before this frame both sides are whole; the last frame of a cut recording may lack lines.
std::vector<SessionMark> before(long long frame, const std::vector<SessionMark>& marks) {
    std::vector<SessionMark> out;
    for (const auto& m : marks)
        if (m.frame < frame) out.push_back(m);
    return out;
}

// Lowers firstFrame but never raises it, so calls that share the variable leave the earliest
// difference: scenes differing at frame 80 and log lines at 75 give 75.
bool reportMarks(std::FILE* report, const char* what, const std::vector<SessionMark>& recorded,
                 const std::vector<SessionMark>& replayed, long long& firstFrame) {
    const auto d = firstDifference(recorded, replayed);
    if (!d) {
        std::fprintf(report, "replay: %s match (%zu)\n", what, recorded.size());
        return true;
    }
    std::fprintf(report, "replay: %s differ at frame %lld: recorded \"%s\", replayed \"%s\"\n", what, d->frame,
                 printableText(d->recorded).c_str(), printableText(d->replayed).c_str());
    firstFrame = std::min(firstFrame, d->frame);
    return false;
}
}  // namespace

int runReplay(const Options& replay, std::FILE* report) {
    const SessionRecording recording = readSession(*replay.replay);
    ScratchFolder scratch;
    engine::ConsoleLog::setEcho(false);  // the report is the output
    const Options options = replayOptions(recording, replay, scratch.path());
    const long long lastFrame = recording.lastFrame();
    std::fprintf(report, "replay: %lld frames, %d lines%s\n", lastFrame, recording.lines,
                 recording.cutShort ? " (the recording was cut short; compared up to its last whole frame)" : "");

    // Declared outside the block because the marks fill them while the world lives and the
    // comparison reads them after it is destroyed.
    std::vector<SessionMark> road, logs;
    std::optional<nlohmann::json> state;
    bool productMatches = true;
    {
        engine::World world;
        ShutDownOnExit shutDownOnExit(world);
        const std::string firstScene = prepareWorld(world, options, recording.arguments, false);
        const auto& assets = engine::platform::PlatformServices::of(world).folders().assets;
        const std::string product = fileDigest(assets / demo::pack::kPackFileName), files = folderDigest(assets);
        // A changed product does not stop the replay, which still shows where the session departs,
        // but the result is then a mismatch even if everything else agrees. When both digests
        // differ, only the product file is named.
        if (product != recording.productDigest || files != recording.assetsDigest) {
            productMatches = false;
            std::fprintf(report, "replay: the product digest differs from the recorded one (%s)\n",
                         product != recording.productDigest ? "the product file changed" : "the assets changed");
        }
        auto frame = [&world] { return world.time().frameCount; };
        substituteOutsideResults(recording, frame);
        // Both hooks are static and hold references to the world and the recording. As a local
        // object this clears them before either is destroyed, also when an exception leaves the
        // block.
        struct OutsideResultsBack {
            ~OutsideResultsBack() {
                ConnectivityChecker::MakeProbes = nullptr;
                InternalOnlineLogger::AskSwitch = nullptr;
            }
        } outsideResultsBack;
        double realtime = 0;
        // The clock reads the local variable by reference, so setting realtime before each step is
        // enough to move it.
        world.setRealClock([&realtime] { return realtime; });
        SessionMarks marks(world, [&](SessionMarks::Kind kind, const SessionMark& mark) {
            (kind == SessionMarks::Kind::Scene ? road : logs).push_back(mark);
        });
        auto& input = engine::Input::of(world);
        world.scenes().loadScene(firstScene);
        // The autoplay's own lines are discarded to keep the report to the comparison; if the null
        // device cannot be opened they go to the report instead. The handle is declared before the
        // loop so that it stays open for all steps.
        std::unique_ptr<std::FILE, int (*)(std::FILE*)> roadLines(std::fopen("/dev/null", "w"), std::fclose);
        if (options.autoplay) demo::AutoplayRoad::start(world, roadLines ? roadLines.get() : report);
        for (const auto& [index, recorded] : recording.frames) {
            // Frames are written in order; a gap, or input without its frame line, ends them.
            if (index != world.time().frameCount + 1 || !recorded.started) break;
            if (recorded.screen)
                engine::Screen::of(world).reportSize(recorded.screen->width, recorded.screen->height,
                                                     recorded.screen->fullScreen);
            // Size, input and clock are set before the step because the step is what consumes
            // them. The events keep their recorded order.
            for (const auto& e : recorded.input) e.sendTo(input);
            realtime = recorded.realtime;
            world.step(recorded.dt);
            if (quitRequested(world)) break;
        }
        // Taken while the world still exists, and only if the recording has a state to compare
        // with; the dereference further down relies on the same condition.
        if (recording.endState) state = endState(world);
    }

    // In a cut recording whose last frame is 100, marks up to frame 99 are compared and those of
    // frame 100 dropped on both sides. A complete one uses the largest number as its limit.
    const long long compareBefore = recording.cutShort ? lastFrame : std::numeric_limits<long long>::max();
    long long firstFrame = std::numeric_limits<long long>::max();
    bool same = reportMarks(report, "road scenes", before(compareBefore, recording.road), before(compareBefore, road),
                            firstFrame);
    // The call stands left of the && so that the log lines are reported even when the scenes
    // already differ.
    same = reportMarks(report, "log lines", before(compareBefore, recording.logs), before(compareBefore, logs),
                       firstFrame) &&
           same;
    // A missing end state is reported but does not count as a mismatch.
    if (!recording.endState) {
        std::fprintf(report, "replay: no end state was recorded (the session was cut short)\n");
    } else if (const auto keys = differingKeys(*recording.endState, *state); keys.empty()) {
        std::fprintf(report, "replay: end state matches\n");
    } else {
        same = false;
        std::string names;
        for (const auto& k : keys) names += (names.empty() ? "" : ", ") + printableText(k);
        std::fprintf(report, "replay: end state differs (%s)\n", names.c_str());
    }
    // Differences in the end state carry no frame, so this line appears only when scenes or log
    // lines differ.
    if (firstFrame != std::numeric_limits<long long>::max())
        std::fprintf(report, "replay: the first frame that differs is %lld\n", firstFrame);
    std::fprintf(
        report, "replay: %s\n",
        same && productMatches ? "the session matches its recording" : "the session does not match its recording");
    return same && productMatches ? 0 : 1;
}

}  // namespace app
