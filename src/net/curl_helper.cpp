#include "src/net/curl_helper.h"

#include <unistd.h>

#include <cerrno>
#include <exception>
#include <system_error>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/platform/platform_services.h"
#include "src/common/exceptions.h"
#include "src/common/logging/vimo_logger.h"
#include "src/common/standalone_routine_helper.h"
#include "src/net/cert_handler_manager.h"
#include "src/net/curl_progress_line.h"
#include "src/net/download_address.h"

namespace VimoUtils::Data {

namespace {

using Common::Logging::VIMOLogger;
namespace fs = std::filesystem;

fs::path& curlBinSetting() {
    static fs::path bin = CurlHelper::kDefaultCurlBin;
    return bin;
}

std::string joined(const std::vector<std::string>& arguments) {
    std::string text;
    for (const auto& a : arguments) text += (text.empty() ? "" : " ") + a;
    return text;
}

}  // namespace

const fs::path& CurlHelper::CurlBin() { return curlBinSetting(); }

void CurlHelper::SetCurlBin(fs::path absolutePath) {
    if (!absolutePath.is_absolute()) throw ArgumentException("CurlBin must be an absolute path.", "absolutePath");
    curlBinSetting() = std::move(absolutePath);
}

CurlHelper::CurlHelper() = default;

CurlHelper::~CurlHelper() {
    alive_.reset();
    stopProcess();
    if (auto* host = monitorHost_.get()) host->world().destroy(*host);
}

bool CurlHelper::IsNormalState() const {
    return _State == CurlState::NOT_STARTED || _State == CurlState::WORKING || _State == CurlState::COMPLETED;
}

void CurlHelper::setState(CurlState state) {
    _State = state;
    StateChanged.raise(*this);
}

bool CurlHelper::Init(const std::string& url, const fs::path& localFile) {
    url_ = url;
    targetFile_ = localFile;
    std::error_code error;
    if (!fs::is_regular_file(CurlBin(), error) || ::access(CurlBin().c_str(), X_OK) != 0) {
        VIMOLogger::LogError("[UPDATE]Curl not found");
        setState(CurlState::LOCAL_ERROR);
        return false;
    }
    // The address reaches the tool as one argument of its own; still, only a plain web address is
    // handed over, so nothing the server or a file said can pass for one of the tool's options.
    if (!isPlainWebAddress(url)) {
        VIMOLogger::LogError("[UPDATE]Refusing download address: " + url);
        setState(CurlState::LOCAL_ERROR);
        return false;
    }
    if (localFile.empty()) {
        setState(CurlState::LOCAL_ERROR);
        return false;
    }
    const fs::path full = fs::absolute(localFile, error);
    fs::create_directories(full.parent_path(), error);
    // An old file has to go because curl is run with "-C -", which would resume from that file's
    // length instead of starting at byte 0.
    if (fs::exists(full, error) && !fs::remove(full, error)) {
        VIMOLogger::LogError("[UPDATE]Local file " + full.string() + " already exists and delete failed!");
        setState(CurlState::LOCAL_ERROR);
        return false;
    }
    return true;
}

void CurlHelper::Download(const std::string& url, const fs::path& localFile, bool debug) {
    if (localFile.empty()) throw ArgumentNullException("localFile must be given.", "localFile");
    stopProcess();
    if (!Init(url, localFile)) return;
    start(debug);
}

void CurlHelper::start(bool debug) {
    setState(CurlState::WORKING);
    std::error_code error;
    const fs::path target = fs::absolute(targetFile_, error);
    // "-q" only counts as the first argument: no configuration file of the user can turn checks off.
    // Secure transfers only, redirects included; the address is one address, never a pattern.
    std::vector<std::string> arguments = {"-q", "--proto", "=https", "--proto-redir", "=https", "--globoff", "-C", "-",
                                          "-L", "--retry", "3",      "--retry-delay", "0",      "--fail"};
    const auto policy = CertHandler::CertHandlerManager::Instance().GetCertificateHandler();
    if (!policy.caFile.empty()) arguments.insert(arguments.end(), {"--cacert", policy.caFile.string()});
    arguments.insert(arguments.end(), {"--url", url_, "-o", target.string()});
    if (debug) VIMOLogger::Log("[UPDATE]Running curl with arguments: " + CurlBin().string() + " " + joined(arguments));

    CurlProcess = ChildProcess::start(CurlBin(), arguments);
    if (!CurlProcess) {
        VIMOLogger::LogError("[UPDATE]Curl process failed to start");
        setState(CurlState::LOCAL_ERROR);
        return;
    }
    CurrentLocalFile = target;
    reader_ = std::thread([this, output = CurlProcess->errorOutput()] { readProgress(output); });

    auto& world = engine::World::current();
    auto& platform = engine::platform::PlatformServices::of(world);
    if (platform.configured() && !quitHooked_) {
        quitHooked_ = true;
        platform.application().quitting().add(alive_, [this] {
            if (CurlProcess) CurlProcess->kill();
        });
    }
    auto& host = world.createObject("CURL_MONITOR");
    monitorHost_ = host;
    Common::StandaloneRoutineHelper::StartRoutine(monitor(alive_, ++download_), host,
                                                  Common::StandaloneRoutineHelper::DestroyMode::DELAYED, true);
}

void CurlHelper::readProgress(int errorOutput) {
    Curl::CurlOutputLines lines;
    auto parse = [this](const std::string& line) {
        // An exception leaving a thread's function ends the program, so a line that fails to parse
        // is logged and skipped.
        try {
            const auto progress = Curl::parseCurlProgressLine(line);
            std::lock_guard lock(eventsLock_);
            // Queued before the percentage, so ETAChanged precedes Progress for the same line.
            if (progress.eta) events_.emplace_back(*progress.eta);
            if (progress.percent) events_.emplace_back(*progress.percent);
        } catch (const std::exception& e) {
            VIMOLogger::LogError("[UPDATE]Error parsing curl progress: " + line);
            VIMOLogger::LogException(e);
        }
    };
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(errorOutput, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        // Zero is end of file, reached once the tool's end of the pipe is closed; other read
        // errors end the loop as well.
        if (n <= 0) break;
        for (const auto& line : lines.feed({buffer, static_cast<std::size_t>(n)})) parse(line);
    }
    if (auto rest = lines.finish()) parse(*rest);
}

void CurlHelper::raiseProgress() {
    std::vector<ProgressEvent> taken;
    {
        std::lock_guard lock(eventsLock_);
        // Swapped out so that handlers run without the lock: one that calls Download() joins the
        // reader, which may itself be waiting for eventsLock_.
        taken.swap(events_);
    }
    for (const auto& event : taken) {
        if (const int* percent = std::get_if<int>(&event)) Progress.raise(*this, *percent);
        else
            ETAChanged.raise(*this, std::get<std::string>(event));
    }
}

engine::Routine CurlHelper::monitor(std::weak_ptr<void> alive, int download) {
    // The order counts: alive is tested before a member is touched, as the helper may be gone
    // after a frame. A stopped download shows as a null CurlProcess, and one already replaced by a
    // newer one as a different download_.
    auto current = [&] { return !alive.expired() && download == download_ && CurlProcess; };
    while (current() && !CurlProcess->hasExited()) {
        raiseProgress();
        co_await engine::NextFrame{};
    }
    if (!current()) co_return;
    if (reader_.joinable()) reader_.join();  // the tool has ended, so its output ends too
    // Picks up what the reader queued after the last frame, so progress arrives before the final
    // state.
    raiseProgress();
    // A killed tool gives -1 and hence CURL_ERROR.
    setState(Curl::curlStateForExitCode(CurlProcess->exitCode().value_or(-1)));
}

void CurlHelper::Cancel() {
    if (CurlProcess && !CurlProcess->hasExited()) {
        VIMOLogger::Log("[UPDATE]Killing curl process");
        CurlProcess->kill();
        // The tool must have ended before the file is removed, or it could still be writing to it.
        CurlProcess->waitForExit();
    }
    std::error_code error;
    const std::string path = CurrentLocalFile.string();
    if (CurlProcess && CurlProcess->hasExited() && fs::exists(CurrentLocalFile, error)) {
        VIMOLogger::Log("[UPDATE]Cleaning up file after canceling download: " + path);
        if (!fs::remove(CurrentLocalFile, error) || error)
            VIMOLogger::LogError("[UPDATE]Failed to clean up file after canceling download: " + path);
    } else {
        VIMOLogger::Log("[UPDATE]Curl process is null or has already exited, no need to clean up file: " + path);
    }
}

void CurlHelper::stopProcess() {
    if (CurlProcess && !CurlProcess->hasExited()) {
        CurlProcess->kill();
        CurlProcess->waitForExit();
    }
    // With the tool gone the pipe reaches end of file, which lets the reader return; joining it
    // before CurlProcess.reset() keeps the descriptor open while it reads.
    if (reader_.joinable()) reader_.join();
    if (auto* host = monitorHost_.get()) host->world().destroy(*host);
    monitorHost_.reset();
    CurlProcess.reset();
}

}  // namespace VimoUtils::Data
