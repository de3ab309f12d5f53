/*
 * Writes a running session to a file as JSON lines that a replay can follow. The constructor
 * writes the start line, then hooks into the world, the input, the video services, the
 * connectivity checker and the online logger; their callbacks share one writer, so lines land in
 * the file in the order the callbacks run. finish() adds the end state and detaches, while the
 * destructor only detaches and so leaves a recording without an end line.
 */
#include "app/session_recorder.h"

#include <stdexcept>

#include "app/content_digest.h"
#include "app/end_state.h"
#include "app/options.h"
#include "app/recording_video_player.h"
#include "content/demo/pack/pack_scenes.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/platform/platform_services.h"
#include "engine/render/screen.h"
#include "src/logging_online/internal_online_logger.h"
#include "src/net/connectivity_checker.h"
#include "src/video/services/video_services.h"

namespace app {

namespace {
using VimoUtils::Common::Logging::Online::InternalOnlineLogger;
using VimoUtils::Data::Connectivity::ConnectivityChecker;
}  // namespace

SessionRecorder::SessionRecorder(const std::filesystem::path& file, engine::World& world,
                                 const std::vector<std::string>& arguments, std::uint64_t seed)
    : world_(world), writer_(file) {
    const auto& assets = engine::platform::PlatformServices::of(world).folders().assets;
    writer_.write({{"type", "start"},
                   {"args", arguments},
                   {"seed", seed},
                   {"product", fileDigest(assets / demo::pack::kPackFileName)},
                   {"assets", folderDigest(assets)}});
    // Checked before the first hook is added: a constructor that throws runs no destructor, so
    // detach() could not take back what was already attached.
    if (const std::string failure = writer_.failure(); !failure.empty()) throw std::runtime_error(failure);

    // After the input's own hook: the frame's outside events are written before its frame line.
    auto& input = engine::Input::of(world);
    inputToken_ =
        input.addOutsideObserver([this](const engine::InputEvent& e) { writer_.write(inputLine(frame(), e)); });
    frameHook_ = world.addHook(engine::FramePhase::Input, [this] { frameStarted(); });

    auto& video = VimoUtils::Interface::Video::VideoServices::get();
    // The factory already in place makes the real player inside each wrapper and is put back by
    // detach(), so the video services must be wired before the recorder is built. Players are
    // numbered from 0 in order of creation, and the replay hands out recorded videos by the same
    // count.
    realPlayers_ = video.createPlayer;
    video.createPlayer = [this] {
        return std::make_shared<RecordingVideoPlayer>(realPlayers_(), players_++, writer_, [this] { return frame(); });
    };
    probesToken_ = ConnectivityChecker::ProbesAnswered.add([this](const ConnectivityChecker& checker) {
        nlohmann::json probes = nlohmann::json::array();
        // The result is stored as its integer value and cast back by the replay, so renumbering
        // the status values would change the meaning of existing recordings.
        for (const auto& probe : checker.Testers)
            probes.push_back(
                {{"result", static_cast<int>(probe->Result())}, {"authoritative", probe->IsAuthorititive()}});
        writer_.write({{"type", "connectivity"}, {"f", frame()}, {"probes", probes}});
    });
    switchToken_ = InternalOnlineLogger::SwitchAnswered.add([this](bool on) {
        writer_.write({{"type", "onlineLogging"}, {"f", frame()}, {"on", on}});
    });
    marks_.emplace(world, [this](SessionMarks::Kind kind, const SessionMark& mark) {
        if (kind == SessionMarks::Kind::Scene)
            writer_.write({{"type", "scene"}, {"f", mark.frame}, {"name", mark.text}});
        else
            writer_.write({{"type", "log"}, {"f", mark.frame}, {"text", mark.text}});
    });
    // Set last, because detach() does nothing until this is true.
    attached_ = true;
}

SessionRecorder::~SessionRecorder() { detach(); }

long long SessionRecorder::frame() const { return world_.time().frameCount; }

void SessionRecorder::frameStarted() {
    const auto& time = world_.time();
    nlohmann::json line{
        {"type", "frame"}, {"f", time.frameCount}, {"dt", time.unscaledDeltaTime}, {"rt", time.realtimeSinceStartup}};
    auto& screen = engine::Screen::of(world_);
    const ScreenSize now{screen.width(), screen.height(), screen.fullScreen()};
    // screen_ starts empty, so the first frame line carries the size and later ones only a change:
    // 1280x720 up to frame 50 and 1920x1080 from frame 51 gives a screen entry in frames 1 and 51.
    if (screen_ != now) {
        line["screen"] = {now.width, now.height, now.fullScreen};
        screen_ = now;
    }
    writer_.write(line);
}

std::string SessionRecorder::finish() {
    // A second call writes nothing and only returns the writer's failure again.
    if (attached_) {
        writer_.write({{"type", "end"}, {"f", frame()}, {"state", endState(world_)}});
        detach();
    }
    return writer_.failure();
}

void SessionRecorder::detach() {
    if (!attached_) return;
    attached_ = false;
    marks_.reset();
    VimoUtils::Interface::Video::VideoServices::get().createPlayer = realPlayers_;
    ConnectivityChecker::ProbesAnswered.remove(probesToken_);
    InternalOnlineLogger::SwitchAnswered.remove(switchToken_);
    world_.removeHook(engine::FramePhase::Input, frameHook_);
    // The input may already be gone and is then skipped, but the world must still exist, since its
    // hook is removed just before.
    if (auto* input = world_.findService<engine::Input>()) input->removeOutsideObserver(inputToken_);
}

std::unique_ptr<SessionRecorder> startRecording(engine::World& world, const Options& options,
                                                const std::vector<std::string>& arguments) {
    if (!options.record) return nullptr;
    return std::make_unique<SessionRecorder>(*options.record, world, arguments, options.seed.value_or(0));
}

}  // namespace app
