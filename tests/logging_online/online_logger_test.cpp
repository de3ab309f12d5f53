// The online log against an HTTPS server on 127.0.0.1: the switch, the upload loop, the wire body, the
// marker file, the identifier, the levels and the queue under several logging threads.
#include "src/logging_online/online_logger.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <thread>

#include "src/common/logging/vimo_logger.h"
#include "src/logging_online/internal_online_logger.h"
#include "src/net/cert_handler_manager.h"
#include "tests/engine/platform/support/local_http_server.h"
#include "tests/logging_online/log_server.h"
#include "tests/logging_online/upload_reader.h"
#include "tests/net/support/net_world.h"
#include "tests/support/log_capture.h"

namespace {

using namespace VimoUtils::Common::Logging::Online;
using engine::LogKind;
using VimoUtils::Common::Logging::Tags;
using VimoUtils::Common::Logging::VIMOLogger;
using VimoUtils::Data::CertHandler::CertHandlerManager;
using namespace std::chrono_literals;

// What start() can vary. Tests fill it by position: {{200, "1"}, true} is a server that answers 1
// but shows the self-signed certificate. An absent preference leaves the stored value unset, which
// differs from storing text without a comma.
struct LoggerSetup {
    vimo_test::SwitchAnswer answer;
    bool selfSigned = false;
    std::optional<std::string> preference;
    bool marker = false;
};

class OnlineLoggerTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetAll();
        // With the test CA as the trusted one, the normal server certificate is accepted and the
        // self-signed one is refused. The policy is process-wide, so TearDown puts the empty one
        // back.
        CertHandlerManager::Instance().SetCertificatePolicy({vimo_test::testCertificates().caCert});
    }
    void TearDown() override {
        stop();
        CertHandlerManager::Instance().SetCertificatePolicy({});
    }
    static void resetAll() {
        VIMOLogger::ResetForTests();
        InternalOnlineLogger::ResetForTests();
        OnlineLogger::ResetForTests();
    }

    // The world with the started logger, as start-up leaves it.
    void start(const LoggerSetup& setup) {
        const auto& certs = vimo_test::testCertificates();
        server = std::make_unique<vimo_test::LogServer>(setup.answer,
                                                        setup.selfSigned ? certs.selfSignedCert : certs.serverCert,
                                                        setup.selfSigned ? certs.selfSignedKey : certs.serverKey);
        // The server must exist by now, because its host text includes the port it was given. Both
        // host settings name the same server, so its request count covers the switch and the
        // uploads together.
        InternalOnlineLogger::Configure(
            {server->host(), server->host(), vimo_test::kTestKey, vimo_test::kTestIv, vimo_test::kTestSecret, 3000ms});
        net = std::make_unique<vimo_test::NetWorld>();
        auto& platform = engine::platform::PlatformServices::of(net->world);
        // Stored before initialisation, because the identifier is already fixed when start()
        // returns: the identifier test reads it without running the world.
        if (setup.preference) platform.preferences().setString("OnlineLogger", *setup.preference);
        if (setup.marker) std::ofstream(net->folders().appData / "VIMO_DISABLE_LOGGING") << "";
        OnlineLogger::InitializeInternalLogger();
        // Made after initialisation, since a sink built earlier reports a missing internal logger
        // and refuses entries.
        sink = std::make_shared<OnlineLogger>();
        VIMOLogger::RegisterLogger(sink);
    }
    void stop() {
        // The server's threads are joined first, so nothing of theirs (a socket's number the world's folders
        // take next) is still in flight while the world goes.
        server.reset();
        net.reset();
        sink.reset();
        resetAll();
        // Tests that call start() and stop() in a loop need this: a line left from one case would
        // make switched() true at once in the next.
        log.clear();
    }

    // Compares the whole line, so a message with anything added to it does not count.
    bool logged(const std::string& text) const {
        for (const auto& line : log.lines())
            if (line.text == text) return true;
        return false;
    }
    // True once the switch has been answered either way. With the marker file neither line
    // appears, so this stays false.
    bool switched() { return logged("Start online logging") || logged("Online logging is disabled"); }
    // Every entry of every upload so far, decrypted, in arrival order.
    std::vector<nlohmann::ordered_json> entries() {
        // Reads all uploads again from the first on each call, so a polling caller gets the full
        // list each time, not just what is new. A bad signature or a failed decryption fails the
        // test but does not stop the reading.
        std::vector<nlohmann::ordered_json> all;
        for (const auto& upload : server->uploads()) {
            const auto read =
                vimo_test::readUpload(upload.body, vimo_test::kTestKey, vimo_test::kTestIv, vimo_test::kTestSecret);
            EXPECT_TRUE(read.signatureMatches);
            if (!read.json) {
                ADD_FAILURE() << "an upload did not decrypt";
                continue;
            }
            const auto batch = nlohmann::ordered_json::parse(*read.json);
            for (const auto& e : batch["logs"]) all.push_back(e);
        }
        return all;
    }

    vimo_test::LogCapture log;
    std::unique_ptr<vimo_test::LogServer> server;
    std::unique_ptr<vimo_test::NetWorld> net;
    std::shared_ptr<OnlineLogger> sink;
};

TEST_F(OnlineLoggerTest, EntriesGoOutEncryptedAndSignedInOneBatchInQueueingOrder) {
    // The blanks around the 1 must not matter to the switch. The identifier is the text between
    // the first two commas, so 4d1c2b9e-uuid is expected in both entries below.
    start({{200, " 1\n"}, false, "install-7,4d1c2b9e-uuid,extra"});
    VIMOLogger::LogError("broke \"quote\" \\ and\nline", Tags{"SAVE_FILE", "CRITICAL"});
    VIMOLogger::Log("second", "SAVE_FILE");
    // The sink does not take an entry tagged only NET, so three calls leave two entries in the
    // batch.
    VIMOLogger::Log("not for the server", "NET");
    ASSERT_TRUE(net->runUntil([&] { return !server->uploads().empty(); }));
    net->runFor(3s);  // three further turns of the loop find the queue empty

    const auto uploads = server->uploads();
    ASSERT_EQ(uploads.size(), 1u);
    EXPECT_EQ(server->requests(), 2) << "the switch and one upload; an empty queue sends nothing";
    EXPECT_EQ(uploads[0].contentType, "text/plain");
    const auto read =
        vimo_test::readUpload(uploads[0].body, vimo_test::kTestKey, vimo_test::kTestIv, vimo_test::kTestSecret);
    EXPECT_TRUE(read.signatureMatches);
    ASSERT_TRUE(read.json);
    // Searched in the raw text, because after parsing 2.0 would compare equal to 2 as well.
    EXPECT_NE(read.json->find(R"("level":2,)"), std::string::npos) << "the level is a number";

    const auto logs = nlohmann::ordered_json::parse(*read.json)["logs"];
    ASSERT_EQ(logs.size(), 2u);
    // ordered_json keeps the keys as they came over the wire, so this pins their order; the plain
    // json type would sort them.
    std::vector<std::string> fields;
    for (const auto& item : logs[0].items()) fields.push_back(item.key());
    EXPECT_EQ(fields, (std::vector<std::string>{"uuid", "productID", "message", "tags", "level", "stackTrace", "PID",
                                                "timestamp", "NOnce"}));
    EXPECT_EQ(logs[0]["message"], "broke \"quote\" \\ and\nline");
    EXPECT_EQ(logs[0]["tags"], nlohmann::json::array({"SAVE_FILE", "CRITICAL"}));
    EXPECT_EQ(logs[0]["level"], 2);
    EXPECT_EQ(logs[1]["message"], "second");
    EXPECT_EQ(logs[1]["level"], 6);
    for (const auto& entry : logs) {
        EXPECT_EQ(entry["uuid"], "4d1c2b9e-uuid");
        EXPECT_EQ(entry["productID"], "");
        EXPECT_EQ(entry["PID"], ::getpid());
        // The timestamp counts seconds since the Unix epoch; the 60 leaves room for a slow run.
        EXPECT_NEAR(entry["timestamp"].get<double>(), static_cast<double>(std::time(nullptr)), 60);
    }
    EXPECT_NE(logs[0]["NOnce"], logs[1]["NOnce"]);
}

TEST_F(OnlineLoggerTest, OnlyTheDigitOneFromATrustedServerSwitchesUploadsOn) {
    // Each refusal differs from a good answer in one respect: the 404 still carries the body 1,
    // and the untrusted server still answers 200 with 1, so the status and the certificate are
    // each tested alone.
    const struct Case {
        const char* name;
        LoggerSetup setup;
        bool on;
    } cases[] = {
        {"one in blanks", {{200, " 1\n"}}, true},
        {"true", {{200, "true"}}, false},
        {"zero", {{200, "0"}}, false},
        {"404", {{404, "1"}}, false},
        {"untrusted certificate", {{200, "1"}, true}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        start(c.setup);
        // Logged while the answer is still open. With the switch on it must still be uploaded;
        // with it off it must be gone from the queue, which the check on unsent entries below
        // covers.
        VIMOLogger::Log("queued before the answer", "SAVE_FILE");
        ASSERT_TRUE(net->runUntil([&] { return switched(); }));
        EXPECT_EQ(logged("Start online logging"), c.on);
        EXPECT_EQ(logged("Online logging is disabled"), !c.on);
        if (c.on) {
            EXPECT_TRUE(net->runUntil([&] { return !server->uploads().empty(); }));
        } else {
            VIMOLogger::Log("after the answer", "SAVE_FILE");
            // The loop turns about once a second, so 1200 ms gives it a chance to send if it were
            // still running.
            net->runFor(1200ms);
            EXPECT_TRUE(server->uploads().empty());
            EXPECT_TRUE(InternalOnlineLogger::Instance()->UnsentForTests().empty()) << "nothing keeps queueing";
        }
        stop();
    }
}

TEST_F(OnlineLoggerTest, MarkerFileMeansNoRequestAtAll) {
    start({{200, "1"}, false, std::nullopt, true});
    VIMOLogger::Log("entry", "SAVE_FILE");
    // Waiting past one turn of the loop shows that neither the switch is asked nor an upload
    // tried. The server is up all the while, so a request would be counted.
    net->runFor(1500ms);
    EXPECT_EQ(server->requests(), 0);
    EXPECT_FALSE(switched());
    EXPECT_TRUE(InternalOnlineLogger::Instance()->UnsentForTests().empty());
}

// Replays and the content check: the switch's answer comes from the seam, when it comes, and
// nothing reaches the server, not even with the switch on.
TEST_F(OnlineLoggerTest, AReplacedSwitchAsksNoServerAndSendsNothing) {
    // Empty stands for an answer that has not come yet. AskSwitch returns a function that is
    // polled for it, so the test can hold the answer back and give it later by assigning here.
    std::optional<bool> answer;
    // Set before start(), because initialisation is what begins the asking.
    InternalOnlineLogger::AskSwitch = [&answer] { return [&answer] { return answer; }; };
    std::vector<bool> heard;
    const auto token = InternalOnlineLogger::SwitchAnswered.add([&heard](bool on) { heard.push_back(on); });
    start({{200, "1"}});
    VIMOLogger::Log("entry", "SAVE_FILE");
    net->runFor(500ms);
    // Half a second without an answer must count as neither on nor off: no line is logged and no
    // listener is called.
    EXPECT_FALSE(switched());
    EXPECT_TRUE(heard.empty());
    answer = true;
    ASSERT_TRUE(net->runUntil([&] { return switched(); }));
    // One element means the listener heard the answer exactly once.
    EXPECT_EQ(heard, std::vector<bool>{true});
    VIMOLogger::Log("entry", "SAVE_FILE");
    // Long enough for two turns of the loop, with one entry logged before the answer and one after
    // it. The count stays at 0, so neither the switch nor an upload reached the server.
    net->runFor(2500ms);
    EXPECT_EQ(server->requests(), 0);
    // Both hooks refer to locals of this test, while the world runs on until TearDown, so they are
    // taken off here.
    InternalOnlineLogger::SwitchAnswered.remove(token);
    InternalOnlineLogger::AskSwitch = nullptr;
}

TEST_F(OnlineLoggerTest, IdentifierIsTheSecondFieldOfThePreferenceOrANewOne) {
    // An empty second member means that a new identifier is expected. Its value cannot be known,
    // so only the length is checked: 32 digits and 4 hyphens make 36.
    const std::pair<std::optional<std::string>, std::optional<std::string>> cases[] = {
        {"a,b-id", "b-id"}, {"a,b-id,c", "b-id"}, {"no comma", std::nullopt}, {std::nullopt, std::nullopt}};
    for (const auto& [preference, expected] : cases) {
        SCOPED_TRACE(preference.value_or("<absent>"));
        start({{200, "0"}, false, preference});
        const std::string uuid = InternalOnlineLogger::Instance()->UUID;
        if (expected) EXPECT_EQ(uuid, *expected);
        else
            EXPECT_EQ(uuid.size(), 36u) << uuid;
        stop();
    }
}

TEST_F(OnlineLoggerTest, SinkMapsKindsToLevelsAndRefusesUntilInitialised) {
    // Built before initialisation on purpose: the constructor logs the hint, and CanHandle then
    // refuses even a tag it would otherwise take.
    auto early = std::make_shared<OnlineLogger>();
    EXPECT_TRUE(logged("InternalLogger not initialized, call OnlineLogger.InitializeInternalLogger() first"));
    EXPECT_FALSE(early->CanHandle({"SAVE_FILE"}, false));
    EXPECT_EQ(InternalOnlineLogger::Instance(), nullptr);
    EXPECT_TRUE(logged("Call Init first!"));

    start({{200, "0"}});
    // A second call only logs that the logger exists; the sink from start() keeps working, as the
    // next lines show.
    OnlineLogger::InitializeInternalLogger();
    EXPECT_TRUE(logged("Internal logger already initialized"));
    // One matching tag among several is enough, and the match is case-sensitive.
    EXPECT_TRUE(sink->CanHandle({"NET", "SAVE_FILE"}, true));
    EXPECT_FALSE(sink->CanHandle({"save_file"}, false));

    const Tags file{"SAVE_FILE"}, critical{"SAVE_FILE", "CRITICAL"};
    sink->Log(file, "i");
    sink->LogWarning(file, "w");
    sink->LogError(file, "e");
    // The CRITICAL tag raises an error to the critical level, and does the same for an exception
    // below.
    sink->LogError(critical, "c");
    sink->LogException(file, std::runtime_error("x"));
    sink->LogException(critical, std::runtime_error("y"));
    // A null exception queues nothing, so seven calls give six levels.
    sink->LogException(file, nullptr);
    std::vector<LogLevel> levels;
    // The world has not run since start(), so nothing has been sent and the queue holds the
    // entries in call order.
    for (const auto& entry : InternalOnlineLogger::Instance()->UnsentForTests()) levels.push_back(entry.level);
    EXPECT_EQ(levels, (std::vector<LogLevel>{LogLevel::INFO, LogLevel::WARNING, LogLevel::ERROR, LogLevel::CRITICAL,
                                             LogLevel::ERROR, LogLevel::CRITICAL}));
}

TEST_F(OnlineLoggerTest, EntriesFromSeveralThreadsAllArriveOnceAndInTheirThreadsOrder) {
    start({{200, "1"}});
    constexpr int kThreads = 4, kEach = 50;
    // Holds the threads back until all of them exist, so that their logging overlaps.
    std::atomic<bool> go{false};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([t, &go] {
            while (!go.load()) std::this_thread::yield();
            for (int n = 0; n < kEach; ++n) {
                VIMOLogger::Log(std::to_string(t) + ":" + std::to_string(n), "SAVE_FILE");
                // Pauses at 0, 10, 20, 30 and 40 mix the threads' entries further.
                if (n % 10 == 0) std::this_thread::sleep_for(3ms);
            }
        });
    go = true;
    // Waits for 4 * 50 = 200 entries. With >= a duplicate still ends the wait and is then caught
    // by the order check, instead of showing up as a timeout.
    const bool all = net->runUntil([&] { return static_cast<int>(entries().size()) >= kThreads * kEach; }, 20s);
    // Joined before the assertion, because ASSERT_TRUE returns on failure and destroying a
    // joinable thread ends the process.
    for (auto& thread : threads) thread.join();
    ASSERT_TRUE(all) << entries().size() << " arrived in " << server->uploads().size() << " uploads";
    // The number each thread's next entry must carry, starting at 0. Message "2:7" is right only
    // when next[2] is 7, so a lost, repeated or swapped entry fails. Nothing is asked of the order
    // between threads.
    std::map<int, int> next;
    std::set<std::string> nonces;
    for (const auto& entry : entries()) {
        const std::string message = entry["message"];
        const int t = std::stoi(message.substr(0, message.find(':')));
        EXPECT_EQ(std::stoi(message.substr(message.find(':') + 1)), next[t]++) << message;
        nonces.insert(entry["NOnce"].get<std::string>());
    }
    EXPECT_EQ(nonces.size(), static_cast<std::size_t>(kThreads * kEach));
}

TEST_F(OnlineLoggerTest, QuittingEndsTheUploadLoop) {
    start({{200, "1"}});
    // The loop must be known to run first; otherwise the missing upload at the end would prove
    // nothing about quitting.
    ASSERT_TRUE(net->runUntil([&] { return switched(); }));
    net->application->notifyQuitting();
    // Gives a turn that was already waiting time to notice the quit before the entry is logged.
    // The later 1500 ms then spans a whole turn in which it could have gone out.
    net->runFor(1200ms);
    VIMOLogger::Log("after quitting", "SAVE_FILE");
    net->runFor(1500ms);
    EXPECT_TRUE(server->uploads().empty());
}

}  // namespace
