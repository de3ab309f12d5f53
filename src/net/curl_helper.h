#pragma once
// Downloads a large file to disk by running the curl tool and following its progress meter (desktop
// updates). Progress, time-left and state changes are raised on the main thread, by a monitor routine
// that runs once per frame while the tool works.
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <variant>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "src/net/child_process.h"
#include "src/net/curl_state.h"

namespace engine {
class GameObject;
}

namespace VimoUtils::Data {

class CurlHelper {
public:
    using CurlState = Curl::CurlState;

    // Debian's curl; a deployment may point elsewhere, but only at an absolute path.
    static constexpr const char* kDefaultCurlBin = "/usr/bin/curl";
    static const std::filesystem::path& CurlBin();
    // Throws ArgumentException for a relative path.
    static void SetCurlBin(std::filesystem::path absolutePath);

    CurlHelper();
    // Stops a running download (the process is killed and reaped) and its monitor.
    ~CurlHelper();
    CurlHelper(const CurlHelper&) = delete;
    CurlHelper& operator=(const CurlHelper&) = delete;

    // Stores the address and the target and prepares the target file; false (state LOCAL_ERROR) when
    // the tool is missing, the address is not a plain http(s) address, or the file cannot be replaced.
    bool Init(const std::string& url, const std::filesystem::path& localFile);
    // Init, then starts the tool unless the preparation failed. Throws ArgumentNullException for an
    // empty localFile. A download still running is stopped first.
    void Download(const std::string& url, const std::filesystem::path& localFile, bool debug = false);
    // Kills the tool, waits for it to end and removes the partial file. The state is left as it is
    // (the monitor then reports the killed tool as CURL_ERROR).
    void Cancel();

    CurlState State() const { return _State; }
    bool IsBusy() const { return _State == CurlState::WORKING; }
    bool IsNormalState() const;
    const std::string& Url() const { return url_; }
    const std::filesystem::path& TargetFile() const { return targetFile_; }

    engine::Event<CurlHelper&, int> Progress;                   // percent
    engine::Event<CurlHelper&, const std::string&> ETAChanged;  // time left, H:MM:SS
    engine::Event<CurlHelper&> StateChanged;

    std::filesystem::path CurrentLocalFile;

private:
    using ProgressEvent = std::variant<int, std::string>;

    void setState(CurlState state);
    void start(bool debug);
    void readProgress(int errorOutput);
    void raiseProgress();
    // Kills and reaps the tool and joins the reader; the monitor stops on its next turn.
    void stopProcess();
    engine::Routine monitor(std::weak_ptr<void> alive, int download);

    CurlState _State = CurlState::NOT_STARTED;
    std::string url_;
    std::filesystem::path targetFile_;
    std::unique_ptr<ChildProcess> CurlProcess;
    std::thread reader_;
    std::mutex eventsLock_;
    std::vector<ProgressEvent> events_;  // guarded by eventsLock_
    // Expires with the helper, so its monitor and quit handler never reach a helper that is gone.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
    engine::Ref<engine::GameObject> monitorHost_;
    bool quitHooked_ = false;
    int download_ = 0;  // counts started downloads, so a stopped monitor knows it is stale
};

}  // namespace VimoUtils::Data
