// The curl downloader: its progress meter parsing, the real tool on a slow download from 127.0.0.1,
// and stand-in tools (shell scripts) for exit codes and the exact argument vector.
#include "src/net/curl_helper.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <sys/stat.h>

#include <fstream>
#include <sstream>
#include <thread>

#include "src/common/exceptions.h"
#include "src/net/cert_handler_manager.h"
#include "src/net/curl_progress_line.h"
#include "tests/engine/platform/support/local_http_server.h"
#include "tests/net/support/net_world.h"
#include "tests/support/log_capture.h"

namespace {

using VimoUtils::Data::CurlHelper;
using VimoUtils::Data::Curl::CurlOutputLines;
using VimoUtils::Data::Curl::CurlState;
using VimoUtils::Data::Curl::parseCurlProgressLine;
namespace fs = std::filesystem;
using namespace std::chrono_literals;

// The percentage is the first column and the time left the eleventh of twelve, so the first row
// gives 42 and 0:01:05, not the total 0:00:10 or the spent 0:00:04. A percentage of 0 and a time
// of --:--:-- give no value. Header rows and "12abc" do not start with a number, while a short
// line still yields its percentage.
TEST(CurlProgressLineTest, PercentAndTimeLeftComeFromTheMeterColumns) {
    struct Case {
        const char* line;
        std::optional<int> percent;
        std::optional<std::string> eta;
    } cases[] = {
        {" 42 1000k   42  420k    0     0   100k      0  0:00:10  0:00:04  0:01:05  100k", 42, "0:01:05"},
        {"100  256k  100  256k    0     0   160k      0  0:00:01  0:00:01 --:--:--  160k", 100, std::nullopt},
        {"  0     0    0     0    0     0      0      0 --:--:-- --:--:-- --:--:--     0", std::nullopt, std::nullopt},
        {"  7  2G  7  150M  0  0  1M  0  33:20:00  0:02:30  33:17:30  1M", 7, "33:17:30"},
        {"  % Total    % Received % Xferd  Average Speed   Time    Time     Time  Current", std::nullopt, std::nullopt},
        {"                                 Dload  Upload   Total   Spent    Left  Speed", std::nullopt, std::nullopt},
        {"12abc 1 2", std::nullopt, std::nullopt},
        {" 42 short line", 42, std::nullopt},
        {"", std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        const auto p = parseCurlProgressLine(c.line);
        EXPECT_EQ(p.percent, c.percent) << c.line;
        EXPECT_EQ(p.eta, c.eta) << c.line;
    }
}

TEST(CurlProgressLineTest, OutputSplitsOnCarriageReturnsAndNewLines) {
    CurlOutputLines lines;
    // The newline ends "head", the empty piece between newline and carriage return is dropped, and
    // "  1 a" is held until the next feed completes it as "  1 ab".
    EXPECT_EQ(lines.feed("head\n\r  1 a"), (std::vector<std::string>{"head"}));
    EXPECT_EQ(lines.feed("b\r  2 c\r\n"), (std::vector<std::string>{"  1 ab", "  2 c"}));
    EXPECT_EQ(lines.feed(" 99 tail"), std::vector<std::string>{});
    // An unfinished last line comes out once; a second call has nothing left to give.
    EXPECT_EQ(lines.finish(), std::optional<std::string>(" 99 tail"));
    EXPECT_EQ(lines.finish(), std::nullopt);
}

// 256 KiB in 64 pieces, 40 ms apart (the meter updates once a second), with its length announced so the
// meter has a percentage, and ranges honoured; over TLS with the test authority's certificate, as the
// tool takes nothing else.
class SlowFileServer {
public:
    // Counting numbers instead of one repeated byte, so a lost, doubled or shifted piece changes
    // the text and fails the comparison. The last number may be cut to reach the exact size.
    static std::string content() {
        std::string text;
        for (int i = 0; text.size() < kSize; ++i) text += std::to_string(i) + ",";
        text.resize(kSize);
        return text;
    }

    SlowFileServer()
        : server_(vimo_test::testCertificates().serverCert.c_str(), vimo_test::testCertificates().serverKey.c_str()) {
        server_.Get("/file", [](const httplib::Request&, httplib::Response& r) {
            r.set_content_provider(kSize, "application/octet-stream",
                                   [](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
                                       // Static, so the text is built once and not again for each
                                       // of the 64 pieces.
                                       static const std::string data = content();
                                       // 64 pieces at 40 ms take about 2.6 seconds, long enough
                                       // for a meter that updates once a second to show a value
                                       // between 0 and 100.
                                       std::this_thread::sleep_for(40ms);
                                       // Sends at most 4096 bytes. The library calls again with a
                                       // higher offset until the announced length is reached,
                                       // which is also how a requested range is served.
                                       sink.write(data.data() + offset, std::min(length, kSize / 64));
                                       return true;
                                   });
        });
        server_.Get("/missing", [](const httplib::Request&, httplib::Response& r) { r.status = 404; });
        // The system picks a free port. Binding happens before the thread starts, so url() has the
        // port as soon as the constructor returns.
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::yield();
    }
    ~SlowFileServer() {
        // Stopping comes first: the thread sits in the listen call, and joining it before would
        // wait forever.
        server_.stop();
        thread_.join();
    }
    std::string url(const std::string& path) const { return "https://127.0.0.1:" + std::to_string(port_) + path; }

    static constexpr std::size_t kSize = 256 * 1024;

private:
    httplib::SSLServer server_;
    int port_ = 0;
    std::thread thread_;
};

// Drives one CurlHelper through the frames of a NetWorld and records its events. The tool's path
// and the certificate policy are shared by the whole process, so TearDown restores both.
class CurlHelperTest : public ::testing::Test {
protected:
    void SetUp() override {
        VimoUtils::Data::CertHandler::CertHandlerManager::Instance().SetCertificatePolicy(
            {vimo_test::testCertificates().caCert});
        helper.StateChanged.add([this](CurlHelper& h) { states.push_back(h.State()); });
        helper.Progress.add([this](CurlHelper&, int percent) {
            // The tool's output is to be reported from the stepping thread; a handler called from
            // a reader thread fails here.
            EXPECT_EQ(std::this_thread::get_id(), mainThread);
            // The state is stored with the percentage, so a test can tell progress made while
            // working from a report at the end.
            progress.push_back({percent, helper.State()});
        });
        helper.ETAChanged.add(
            [this](CurlHelper&, const std::string&) { EXPECT_EQ(std::this_thread::get_id(), mainThread); });
    }
    void TearDown() override {
        CurlHelper::SetCurlBin(CurlHelper::kDefaultCurlBin);
        VimoUtils::Data::CertHandler::CertHandlerManager::Instance().SetCertificatePolicy({});
    }

    // A stand-in tool: writes its arguments, one a line, to `recorded`, then exits with `code`.
    fs::path standInTool(int code) {
        // The exit code is part of the name, so each code gets its own script.
        const fs::path tool = net.folder / ("tool" + std::to_string(code));
        // The quoted "$@" keeps an argument with spaces in one piece, so one line stands for one
        // argument. The stream is a temporary that closes at the end of this statement; running a
        // script still open for writing could fail.
        std::ofstream(tool) << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" << recorded.string()
                            << "'\nexit " << code << "\n";
        ::chmod(tool.c_str(), 0755);
        return tool;
    }
    // Tells only that nothing is running, whether it succeeded or failed, so tests check the state
    // afterwards.
    bool finished() { return !helper.IsBusy(); }
    // Gives an empty list when the tool did not run, as the file is then missing.
    std::vector<std::string> recordedArguments() {
        std::ifstream in(recorded);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }

    vimo_test::LogCapture log;
    vimo_test::NetWorld net;
    fs::path recorded = net.folder / "arguments.txt";
    // The fixture does not create the downloads folder, so preparing it is part of what a download
    // has to do.
    fs::path target = net.folder / "downloads" / "update.bin";
    std::thread::id mainThread = std::this_thread::get_id();
    std::vector<CurlState> states;
    std::vector<std::pair<int, CurlState>> progress;
    // Declared last and so destroyed first, while the world and the vectors its handlers write to
    // still exist.
    CurlHelper helper;
};

TEST_F(CurlHelperTest, SlowDownloadReportsProgressOnTheMainThreadBeforeItCompletes) {
    SlowFileServer server;
    fs::create_directories(target.parent_path());
    // The tool is run with "-C -", which continues from an existing file. These five bytes would
    // stay at the front of the result if the helper did not remove them first.
    std::ofstream(target) << "stale";
    helper.Download(server.url("/file"), target);
    ASSERT_TRUE(net.runUntil([&] { return finished(); }, 20s));
    EXPECT_EQ(helper.State(), CurlState::COMPLETED);
    EXPECT_EQ(states, (std::vector<CurlState>{CurlState::WORKING, CurlState::COMPLETED}));
    ASSERT_FALSE(progress.empty());
    EXPECT_TRUE(std::any_of(progress.begin(), progress.end(), [](const auto& p) {
        return p.first > 0 && p.first < 100 && p.second == CurlState::WORKING;
    })) << "no progress reported while working";
    std::ifstream in(target, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(), SlowFileServer::content()) << "the stale file was replaced, not resumed";
    EXPECT_EQ(helper.CurrentLocalFile, fs::absolute(target));
}

TEST_F(CurlHelperTest, ErrorStatusIsACurlError) {
    SlowFileServer server;
    // The 404 becomes a failure only through --fail; without it curl would save the error page and
    // exit with 0.
    helper.Download(server.url("/missing"), target);
    ASSERT_TRUE(net.runUntil([&] { return finished(); }));
    EXPECT_EQ(helper.State(), CurlState::CURL_ERROR);
}

TEST_F(CurlHelperTest, ExitCodesGiveTheirStates) {
    // In curl's exit codes 6 is a host that could not be resolved, 7 a failed connection and 22 an
    // HTTP error under --fail. Only 6 gives NETWORK_ERROR; a refused connection is a CURL_ERROR.
    const std::pair<int, CurlState> cases[] = {{0, CurlState::COMPLETED},
                                               {6, CurlState::NETWORK_ERROR},
                                               {22, CurlState::CURL_ERROR},
                                               {7, CurlState::CURL_ERROR}};
    for (const auto& [code, state] : cases) {
        CurlHelper::SetCurlBin(standInTool(code));
        // The script opens no connection, so nothing has to listen at this address. Reusing one
        // helper also shows that a finished one can start again.
        helper.Download("https://127.0.0.1:9/file", target);
        ASSERT_TRUE(net.runUntil([&] { return finished(); })) << code;
        EXPECT_EQ(helper.State(), state) << code;
    }
}

TEST_F(CurlHelperTest, ToolGetsOneArgumentVectorWithTheAddressAsItsOwnArgument) {
    CurlHelper::SetCurlBin(standInTool(0));
    // A shell would split this at the ampersand and run the part in brackets. It must arrive
    // unchanged, which shows that no shell takes part.
    const std::string url = "https://127.0.0.1:9/a?b=1&c=$(touch%20x)";
    helper.Download(url, target, true);
    ASSERT_TRUE(net.runUntil([&] { return finished(); }));
    // The whole vector is compared, order included: curl heeds -q only as the first argument. The
    // two protocol options hold both the first request and its redirects to HTTPS, and --globoff
    // stops curl from expanding brackets in an address.
    EXPECT_EQ(recordedArguments(), (std::vector<std::string>{
                                       "-q",     "--proto",   "=https",   "--proto-redir",
                                       "=https", "--globoff", "-C",       "-",
                                       "-L",     "--retry",   "3",        "--retry-delay",
                                       "0",      "--fail",    "--cacert", vimo_test::testCertificates().caCert.string(),
                                       "--url",  url,         "-o",       fs::absolute(target).string()}));
}

TEST_F(CurlHelperTest, AddressesThatCouldPassForOptionsAreRefusedBeforeAnythingStarts) {
    CurlHelper::SetCurlBin(standInTool(0));
    // Covers a leading dash, a space or newline, a scheme other than HTTP or HTTPS, a missing
    // host, and the brackets and braces that curl can expand into several addresses.
    for (const char* url : {"-o/tmp/evil", "--output=/tmp/evil", "-K /etc/passwd", "http://127.0.0.1:9/a -o /tmp/evil",
                            "http://127.0.0.1:9/a\n-o", "file:///etc/passwd", "ftp://127.0.0.1/x", "http://", "",
                            "https://127.0.0.1:9/part[1-5].bin", "https://127.0.0.1:9/{a,b}.bin"}) {
        // The helper is reused, so the states of the previous address have to go first.
        states.clear();
        helper.Download(url, target);
        EXPECT_EQ(helper.State(), CurlState::LOCAL_ERROR) << url;
        EXPECT_EQ(states, std::vector<CurlState>{CurlState::LOCAL_ERROR}) << "never WORKING: " << url;
        // Gives a wrongly started tool some frames to run, after which its argument file would
        // give it away.
        net.runner.step(3);
        EXPECT_FALSE(fs::exists(recorded)) << "the tool ran for " << url;
    }
}

// The real tool: a user's configuration file that turns certificate checks off is not read, and a
// secure download is never continued in clear.
TEST_F(CurlHelperTest, NeitherAConfigurationFileNorARedirectMakesTheDownloadInsecure) {
    const fs::path curlHome = net.folder / "curl-home";
    fs::create_directories(curlHome);
    // If curl read this file, the self-signed download below would complete.
    std::ofstream(curlHome / ".curlrc") << "insecure\n";
    ::setenv("CURL_HOME", curlHome.c_str(), 1);
    const auto& certs = vimo_test::testCertificates();
    vimo_test::LocalHttpServer selfSigned(certs.selfSignedCert, certs.selfSignedKey);
    vimo_test::LocalHttpServer secure(certs.serverCert, certs.serverKey);
    vimo_test::LocalHttpServer plain;
    // A redirect from HTTPS to HTTPS must work, so the refused one fails for its plain target and
    // not for being a redirect.
    const std::string allowed = secure.url("/goto?to=" + secure.url("/big"));
    // The allowed address comes last, so its file cannot be mistaken for a leftover of the two
    // that must leave none.
    for (const std::string& url : {selfSigned.url("/big"), secure.url("/goto?to=" + plain.url("/big")), allowed}) {
        SCOPED_TRACE(url);
        helper.Download(url, target);
        ASSERT_TRUE(net.runUntil([&] { return finished(); }, 20s));
        EXPECT_EQ(helper.State(), url == allowed ? CurlState::COMPLETED : CurlState::CURL_ERROR);
        EXPECT_EQ(fs::exists(target), url == allowed);
    }
    ::unsetenv("CURL_HOME");
}

TEST_F(CurlHelperTest, FailedPreparationsDoNotStartTheTool) {
    CurlHelper::SetCurlBin(net.folder / "no-such-tool");
    helper.Download("http://127.0.0.1:9/file", target);
    EXPECT_EQ(helper.State(), CurlState::LOCAL_ERROR);
    EXPECT_EQ(log.count(engine::LogKind::Error), 1u);

    CurlHelper::SetCurlBin(standInTool(0));
    // A stale file can simply be removed, but a folder with something in it cannot, so the
    // download has to give up before the tool starts.
    fs::create_directories(target / "occupied");  // a non-empty folder where the file should go
    helper.Download("http://127.0.0.1:9/file", target);
    EXPECT_EQ(helper.State(), CurlState::LOCAL_ERROR);
    EXPECT_FALSE(fs::exists(recorded));

    // Wrong use by the caller throws, while trouble met on the way ends as LOCAL_ERROR. A relative
    // tool path is refused when it is set, not when it is first used.
    EXPECT_THROW(helper.Download("http://127.0.0.1:9/file", {}), VimoUtils::ArgumentNullException);
    EXPECT_THROW(CurlHelper::SetCurlBin("Tools/curl"), VimoUtils::ArgumentException);
}

TEST_F(CurlHelperTest, CancelEndsTheToolBeforeRemovingThePartialFile) {
    SlowFileServer server;
    helper.Download(server.url("/file"), target);
    // Waits until the tool has written something, so that Cancel meets a running process and a
    // real partial file.
    ASSERT_TRUE(net.runUntil([&] { return !progress.empty() && fs::exists(target); }, 10s));
    helper.Cancel();
    // Checked without another frame: the file must be gone when Cancel returns, and that holds
    // only if the tool can no longer write.
    EXPECT_FALSE(fs::exists(target));
    EXPECT_EQ(helper.State(), CurlState::WORKING) << "cancelling leaves the state";
    // The state changes when the monitor next runs in a frame, not inside Cancel.
    net.runner.step(2);
    EXPECT_EQ(helper.State(), CurlState::CURL_ERROR) << "the monitor reports the killed tool";
    EXPECT_FALSE(fs::exists(target)) << "nothing wrote the file again";
}

TEST_F(CurlHelperTest, QuittingTheApplicationKillsTheTool) {
    SlowFileServer server;
    helper.Download(server.url("/file"), target);
    ASSERT_TRUE(net.runUntil([&] { return !progress.empty(); }, 10s));
    // Only the quitting signal is sent; the helper itself is not told to cancel.
    net.application->notifyQuitting();
    ASSERT_TRUE(net.runUntil([&] { return finished(); }, 5s));
    // The server would deliver the whole file within the five seconds, so an error instead of
    // COMPLETED shows that the tool was ended early.
    EXPECT_EQ(helper.State(), CurlState::CURL_ERROR);
}

}  // namespace
