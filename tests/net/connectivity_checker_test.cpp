// The connectivity check against six real servers on 127.0.0.1, driven frame by frame.
#include "src/net/connectivity_checker.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/backend/null/headless_runner.h"
#include "engine/core/world.h"
#include "engine/platform/platform_services.h"
#include "engine/platform/testing/temp_folder.h"
#include "src/common/exceptions.h"
#include "src/net/cert_handler_manager.h"
#include "tests/engine/platform/support/local_http_server.h"
#include "tests/engine/platform/support/peak_memory.h"
#include "tests/net/support/probe_server.h"
#include "tests/support/log_capture.h"

namespace {

using engine::LogKind;
using VimoUtils::Data::CertHandler::CertHandlerManager;
using VimoUtils::Data::Connectivity::ConnectivityChecker;
using VimoUtils::Data::Connectivity::ConnectivitySettings;
using VimoUtils::Data::Connectivity::ConnectivityStatus;
using namespace std::chrono_literals;

// How the server behind one endpoint behaves. SelfSigned and WrongHost differ from Ok only in
// their certificate, so they belong in the first three places, which use TLS; over plain HTTP they
// would answer like Ok while failing() still expects an error.
enum class Probe { Ok, NoContent, Redirect, Missing, ServerError, Hangs, Refused, SelfSigned, WrongHost, GzipBomb };
using Probes = std::array<Probe, 6>;

// Scheme and path of each probe, in the checker's order.
constexpr std::array<std::pair<const char*, const char*>, 6> kEndpoints = {{
    {"https", "/VERSIONS/CHECKER"},
    {"https", "/generate_204"},
    {"https", "/hotspot-detect.html"},
    {"http", "/cdn-cgi/trace"},
    {"http", "/ncsi.txt"},
    {"http", "/"},
}};

// The expectation side of the tests: which probes must be logged as failed. A redirect counts as
// reachable without being followed to a success, and a gzip bomb counts because its status arrives
// whatever its body holds.
bool failing(Probe p) {
    return p != Probe::Ok && p != Probe::NoContent && p != Probe::Redirect && p != Probe::GzipBomb;
}

// Returns null for Refused, as nothing may listen there; serve() then puts in a port that refuses
// connections.
std::unique_ptr<vimo_test::ProbeServer> startServer(Probe probe, bool tls) {
    const auto& certs = vimo_test::testCertificates();
    vimo_test::ProbeAnswer answer;
    switch (probe) {
        case Probe::NoContent: answer.status = 204; break;
        case Probe::Redirect: answer.status = 302; break;
        case Probe::Missing: answer.status = 404; break;
        case Probe::ServerError: answer.status = 500; break;
        case Probe::Hangs: answer.hangs = true; break;
        case Probe::GzipBomb: answer.gzipBomb = true; break;
        case Probe::Refused: return nullptr;
        // Ok, SelfSigned and WrongHost keep the default answer; the last two are told apart below
        // by certificate.
        default: break;
    }
    if (!tls) return std::make_unique<vimo_test::ProbeServer>(answer);
    if (probe == Probe::SelfSigned)
        return std::make_unique<vimo_test::ProbeServer>(answer, certs.selfSignedCert, certs.selfSignedKey);
    if (probe == Probe::WrongHost)
        return std::make_unique<vimo_test::ProbeServer>(answer, certs.wrongHostCert, certs.wrongHostKey);
    // The certificate that has to pass under the authority SetUp installs.
    return std::make_unique<vimo_test::ProbeServer>(answer, certs.serverCert, certs.serverKey);
}

// Runs the checker inside a headless world and records what it does: status changes in seen, log
// lines in log, and requests in the servers. The checker's status, settings and event are static,
// and the certificate policy sits in a shared instance, so both are put back around each test.
class ConnectivityCheckerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Clears what an earlier test left in the static state, and does so before the handler is
        // added, so that seen starts with this test's own changes.
        ConnectivityChecker::Reset();
        CertHandlerManager::Instance().SetCertificatePolicy({vimo_test::testCertificates().caCert});
        token_ = ConnectivityChecker::StateChanged.add([this](ConnectivityStatus s) { seen.push_back(s); });
    }
    void TearDown() override {
        // The handler captures this fixture. Left in the static event, it would write to a
        // destroyed object in the next test.
        ConnectivityChecker::StateChanged.remove(token_);
        ConnectivityChecker::Reset();
        CertHandlerManager::Instance().SetCertificatePolicy({});
    }

    // Starts one server per probe (the first three over TLS) and configures the checker for them.
    void serve(const Probes& probes, std::vector<std::string> arguments = {"vimo"},
               std::chrono::milliseconds probeTimeout = 500ms) {
        // Collected first, because the settings take all six hosts at once, in the order of
        // kEndpoints.
        std::array<std::string, 6> hosts;
        for (std::size_t i = 0; i < probes.size(); ++i) {
            // The scheme in kEndpoints decides on TLS, so the server and the address built from it
            // cannot disagree.
            servers[i] = startServer(probes[i], std::string(kEndpoints[i].first) == "https");
            hosts[i] = servers[i] ? servers[i]->host() : "127.0.0.1:" + std::to_string(vimo_test::refusedPort());
            // Kept in full because the checker's error line quotes the whole address.
            urls[i] = std::string(kEndpoints[i].first) + "://" + hosts[i] + kEndpoints[i].second;
        }
        ConnectivitySettings settings{hosts[0], hosts[1], hosts[2], hosts[3], hosts[4], hosts[5], probeTimeout};
        ConnectivityChecker::Configure(settings);
        configurePlatform(std::move(arguments));
    }

    // Puts every folder inside the temporary one, so a marker file on the real machine cannot
    // switch the checker. It is separate from serve() so that a test can have a platform without
    // endpoints.
    void configurePlatform(std::vector<std::string> arguments = {"vimo"}) {
        engine::platform::Folders folders{documents / "data", documents / "assets", documents.path(),
                                          documents / "appdata"};
        engine::platform::PlatformServices::of(world).configure(
            folders, std::make_shared<engine::platform::Application>(
                         engine::platform::ApplicationInfo{"1.0.0", std::move(arguments)}));
    }

    // Frames are stepped until the verdict; the probes themselves take real time.
    bool runUntilVerdict() {
        // A limit in real time, because the servers and time-outs do not follow the simulated
        // clock. It leaves ample room over the default probe time-out of 500 ms.
        const auto deadline = std::chrono::steady_clock::now() + 10s;
        while (std::chrono::steady_clock::now() < deadline) {
            runner.step();
            // Any status other than CHECKING ends the wait, so callers still have to compare the
            // status they expect.
            if (ConnectivityChecker::Status() != ConnectivityStatus::CHECKING) return true;
            // Gives the probe threads time to run instead of spinning through frames.
            std::this_thread::sleep_for(1ms);
        }
        return false;
    }

    // Keeps the order in which the lines were logged; the switch test relies on this to look at
    // the line after a match.
    std::vector<std::string> lines(LogKind kind) const {
        std::vector<std::string> out;
        for (const auto& line : log.lines())
            if (line.kind == kind) out.push_back(line.text);
        return out;
    }
    // Matches a whole line of kind Log, not a part of one, so a changed wording in the checker
    // fails the tests.
    bool logged(const std::string& text) const {
        const auto all = lines(LogKind::Log);
        return std::find(all.begin(), all.end(), text) != all.end();
    }
    std::size_t checkerObjects() const {
        // Objects marked destroyed are left out, so a finished checker does not count even while
        // the world still lists it.
        return std::count_if(world.objects().begin(), world.objects().end(),
                             [](const auto& o) { return o->name() == "INTERNET_CHECKER" && !o->destroyed(); });
    }

    // Declared so that the world (and with it every probe thread) goes before the servers and the log.
    vimo_test::LogCapture log;
    engine::platform::testing::TempFolder documents;
    std::array<std::unique_ptr<vimo_test::ProbeServer>, 6> servers;
    std::array<std::string, 6> urls;
    std::vector<ConnectivityStatus> seen;
    engine::World world;
    // Holds on to the world, so it has to stay declared after it.
    engine::HeadlessRunner runner{world};

private:
    engine::EventToken token_ = 0;
};

TEST_F(ConnectivityCheckerTest, AllReachableProbesAskTheirOwnPathsAndConnect) {
    serve({Probe::Ok, Probe::NoContent, Probe::Ok, Probe::Ok, Probe::Ok, Probe::Ok});
    ConnectivityChecker::CheckInternet();
    EXPECT_EQ(ConnectivityChecker::Status(), ConnectivityStatus::CHECKING);
    // The checker lives as an object in the world from the call until its verdict; the count below
    // is back at zero.
    EXPECT_EQ(checkerObjects(), 1u);

    ASSERT_TRUE(runUntilVerdict());
    EXPECT_EQ(ConnectivityChecker::Status(), ConnectivityStatus::CONNECTED);
    EXPECT_EQ(seen, (std::vector{ConnectivityStatus::CHECKING, ConnectivityStatus::CONNECTED}));
    // The line is logged for each status change, so it says "complete" even for the change to
    // CHECKING.
    EXPECT_TRUE(logged("ConnectivityChecker complete, status: CHECKING"));
    EXPECT_TRUE(logged("Conectivity checker found authorititive connection"));
    EXPECT_TRUE(logged("ConnectivityChecker complete, status: CONNECTED"));
    EXPECT_TRUE(lines(LogKind::Error).empty());
    EXPECT_EQ(checkerObjects(), 0u);
    // One request per server, for its own path: the publisher's answer settles the verdict, yet
    // the other five are asked too.
    for (std::size_t i = 0; i < servers.size(); ++i)
        EXPECT_EQ(servers[i]->paths(), std::vector<std::string>{kEndpoints[i].second}) << "probe " << i;
}

using P = Probe;

// 1 MB on the wire, 1 GiB unpacked, from the three plain-HTTP probes: their verdict is the status,
// within the probes' time limit, and their bodies are never unpacked into memory.
TEST_F(ConnectivityCheckerTest, GzipBombsFromPlainHttpProbesAreAnswersThatCostNoMemory) {
    // The first three fail, so the verdict rests on the three bombs, and three is just enough to
    // connect.
    serve({P::Missing, P::Missing, P::Missing, P::GzipBomb, P::GzipBomb, P::GzipBomb});
    // A peak does not fall again, so it is read after the servers are up; the difference is then
    // the growth during the check alone.
    const long before = vimo_test::peakResidentKiB();
    ConnectivityChecker::CheckInternet();
    ASSERT_TRUE(runUntilVerdict());
    EXPECT_TRUE(logged("ConnectivityChecker final status: CONNECTED with 3 connected"));
    EXPECT_LT(vimo_test::peakResidentKiB() - before, vimo_test::kBoundedAnswerHeadroomKiB) << "KiB more at the peak";
}

// One row of probes with its verdict. The first probe is the publisher and connects on its own; if
// it fails, at least three of the other five must answer. So NoContent, Redirect and Ok make 3 and
// connect, while Ok and NoContent make 2 and do not.
struct VerdictCase {
    const char* name;
    Probes probes;
    ConnectivityStatus expected;
    const char* verdictLine;
};

// The fixture already derives from Test, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class ConnectivityVerdictTest : public ConnectivityCheckerTest, public ::testing::WithParamInterface<VerdictCase> {};

TEST_P(ConnectivityVerdictTest, CountsEveryProbeAndLogsEachFailure) {
    const auto& c = GetParam();
    serve(c.probes);
    ConnectivityChecker::CheckInternet();
    ASSERT_TRUE(runUntilVerdict());

    EXPECT_EQ(ConnectivityChecker::Status(), c.expected);
    // Exactly two changes: no status in between is raised while the probes come in one by one.
    EXPECT_EQ(seen, (std::vector{ConnectivityStatus::CHECKING, c.expected}));
    EXPECT_TRUE(logged(c.verdictLine));
    std::vector<std::string> failures;
    // Failures are expected even where the publisher connects, since one success does not silence
    // the others.
    for (std::size_t i = 0; i < c.probes.size(); ++i)
        if (failing(c.probes[i])) failures.push_back("Test for " + urls[i] + " failed!");
    auto errors = lines(LogKind::Error);
    // The probes run at the same time and finish in no fixed order, so both lists are sorted
    // before they are compared.
    std::sort(errors.begin(), errors.end());
    std::sort(failures.begin(), failures.end());
    EXPECT_EQ(errors, failures);
    EXPECT_EQ(lines(LogKind::Exception).size(), failures.size());  // what went wrong, one per failure
}

// The rows cover both sides of the limit of three and each way the publisher can fail. A
// self-signed certificate with two other answers does not connect, and a certificate for another
// host with three does: a bad certificate costs that one probe, not the whole check.
// OnlyPublisherAnswers has five failures and still connects.
INSTANTIATE_TEST_SUITE_P(
    Cases, ConnectivityVerdictTest,
    ::testing::Values(VerdictCase{"OnlyPublisherAnswers",
                                  {P::Ok, P::Missing, P::Refused, P::ServerError, P::Missing, P::Refused},
                                  ConnectivityStatus::CONNECTED,
                                  "Conectivity checker found authorititive connection"},
                      VerdictCase{"PublisherFailsThreePublicAnswer",
                                  {P::Missing, P::NoContent, P::Redirect, P::Ok, P::Missing, P::Refused},
                                  ConnectivityStatus::CONNECTED,
                                  "ConnectivityChecker final status: CONNECTED with 3 connected"},
                      VerdictCase{"PublisherFailsTwoPublicAnswer",
                                  {P::ServerError, P::Ok, P::Missing, P::NoContent, P::Refused, P::Missing},
                                  ConnectivityStatus::NOT_CONNECTED,
                                  "ConnectivityChecker final status: NOT_CONNECTED with 2 connected"},
                      VerdictCase{"PublisherSelfSignedIsNotTrusted",
                                  {P::SelfSigned, P::Ok, P::Ok, P::Missing, P::Missing, P::Missing},
                                  ConnectivityStatus::NOT_CONNECTED,
                                  "ConnectivityChecker final status: NOT_CONNECTED with 2 connected"},
                      VerdictCase{"PublisherCertificateForAnotherHost",
                                  {P::WrongHost, P::Ok, P::Ok, P::Ok, P::Missing, P::Missing},
                                  ConnectivityStatus::CONNECTED,
                                  "ConnectivityChecker final status: CONNECTED with 3 connected"},
                      VerdictCase{"PublisherSlowPastTheTimeOut",
                                  {P::Hangs, P::Ok, P::Missing, P::Missing, P::Missing, P::Missing},
                                  ConnectivityStatus::NOT_CONNECTED,
                                  "ConnectivityChecker final status: NOT_CONNECTED with 1 connected"},
                      VerdictCase{"NothingReachable",
                                  {P::Refused, P::Refused, P::Refused, P::Refused, P::Refused, P::Refused},
                                  ConnectivityStatus::NOT_CONNECTED,
                                  "ConnectivityChecker final status: NOT_CONNECTED with 0 connected"}),
    [](const auto& info) { return std::string(info.param.name); });

// One way of switching the check off: by argument, by marker, by both, or by something that only
// resembles a marker.
struct SwitchCase {
    const char* name;
    bool argument;
    const char* marker;  // relative to the documents folder, or null
    bool markerIsFolder;
    const char* switchLine;  // null: the switch does not apply
};

class ConnectivitySwitchTest : public ConnectivityCheckerTest, public ::testing::WithParamInterface<SwitchCase> {};

// All six probes are refused, so CONNECTED can only come from the switch.
TEST_P(ConnectivitySwitchTest, TestInstallationsCanForceConnected) {
    const auto& c = GetParam();
    std::vector<std::string> arguments{"vimo"};
    if (c.argument) arguments.push_back("disable_connectivity");
    if (c.marker) {
        const auto path = documents / c.marker;
        // For a folder case the marker path itself becomes a folder; otherwise only its parent is
        // made, and the file is written next.
        std::filesystem::create_directories(c.markerIsFolder ? path : path.parent_path());
        if (!c.markerIsFolder) std::ofstream(path) << "x";
    }
    serve({P::Refused, P::Refused, P::Refused, P::Refused, P::Refused, P::Refused}, arguments);
    ConnectivityChecker::CheckInternet();
    ASSERT_TRUE(runUntilVerdict());

    EXPECT_EQ(lines(LogKind::Error).size(), 6u);  // the probes still run and report
    // The lookalikes must change nothing: the refused probes then decide, and the verdict is
    // NOT_CONNECTED.
    if (!c.switchLine) {
        EXPECT_EQ(ConnectivityChecker::Status(), ConnectivityStatus::NOT_CONNECTED);
        return;
    }
    EXPECT_EQ(ConnectivityChecker::Status(), ConnectivityStatus::CONNECTED);
    const auto info = lines(LogKind::Log);
    const auto at = std::find(info.begin(), info.end(), c.switchLine);
    // This has to stop the test, because stepping past the end on the next line would be
    // undefined. The line after the match must exist before it is read too.
    ASSERT_NE(at, info.end());
    ASSERT_NE(at + 1, info.end());
    EXPECT_EQ(at[1], "ConnectivityChecker is disabled, will give success!");
}

// With both argument and marker present, the argument's line is the one expected, so it is looked
// at first. A marker counts only as a regular file directly in the documents folder, with or
// without .txt.
INSTANTIATE_TEST_SUITE_P(
    Cases, ConnectivitySwitchTest,
    ::testing::Values(SwitchCase{"Argument", true, nullptr, false, "Disable connectivitiy verification (Arg)!"},
                      SwitchCase{"ArgumentBeforeMarker", true, "vimo_disable_connectivity", false,
                                 "Disable connectivitiy verification (Arg)!"},
                      SwitchCase{"MarkerFile", false, "vimo_disable_connectivity", false,
                                 "Disable connectivitiy verification (File)!"},
                      SwitchCase{"MarkerTextFile", false, "vimo_disable_connectivity.txt", false,
                                 "Disable connectivitiy verification (File)!"},
                      SwitchCase{"MarkerInSubfolderIgnored", false, "sub/vimo_disable_connectivity", false, nullptr},
                      SwitchCase{"FolderNamedLikeMarkerIgnored", false, "vimo_disable_connectivity", true, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ConnectivityCheckerTest, ACallDuringACheckIsIgnoredAndALaterOneChecksAgain) {
    // The publisher fails here and three others answer, so each check ends as CONNECTED through
    // the count.
    serve({P::Missing, P::Ok, P::Ok, P::Ok, P::Missing, P::Missing});
    ConnectivityChecker::CheckInternet();
    ConnectivityChecker::CheckInternet();
    EXPECT_EQ(checkerObjects(), 1u);
    // The second call adds neither an object nor a status change.
    EXPECT_EQ(seen, std::vector{ConnectivityStatus::CHECKING});
    ASSERT_TRUE(runUntilVerdict());

    ConnectivityChecker::CheckInternet();
    ASSERT_TRUE(runUntilVerdict());
    EXPECT_EQ(seen, (std::vector{ConnectivityStatus::CHECKING, ConnectivityStatus::CONNECTED,
                                 ConnectivityStatus::CHECKING, ConnectivityStatus::CONNECTED}));
    // Two requests for three calls: the ignored call sent none.
    EXPECT_EQ(servers[1]->paths().size(), 2u);
}

TEST_F(ConnectivityCheckerTest, CheckingBeforeConfigurationIsAProgrammingError) {
    // A refused call throws before it touches anything: the status stays NOT_CHECKED, not stuck at
    // CHECKING, and no checker object is left in the fixture's world.
    auto expectRefused = [this] {
        EXPECT_THROW(ConnectivityChecker::CheckInternet(), VimoUtils::InvalidOperationException);
        EXPECT_EQ(ConnectivityChecker::Status(), ConnectivityStatus::NOT_CHECKED);
        EXPECT_EQ(checkerObjects(), 0u);
    };
    configurePlatform();
    expectRefused();  // no endpoints

    engine::World other;  // the current world, its platform not configured
    // Now there are settings, although empty ones, so the unconfigured platform is what makes the
    // call throw.
    ConnectivityChecker::Configure({});
    expectRefused();
}

TEST_F(ConnectivityCheckerTest, ACheckerGoneBeforeItsVerdictLetsANewCheckStart) {
    serve({P::Hangs, P::Hangs, P::Ok, P::Ok, P::Ok, P::Ok});
    ConnectivityChecker::CheckInternet();
    runner.step(2);  // the probes are running
    world.destroy(*world.find("INTERNET_CHECKER"));
    // The destruction takes effect in this frame, while the two hanging probes are still open.
    runner.step();
    // The status goes back so that the next call is not taken for one during a check. seen shows
    // that this step back raises no event.
    EXPECT_EQ(ConnectivityChecker::Status(), ConnectivityStatus::NOT_CHECKED);
    EXPECT_EQ(seen, std::vector{ConnectivityStatus::CHECKING});

    ConnectivityChecker::CheckInternet();
    EXPECT_EQ(ConnectivityChecker::Status(), ConnectivityStatus::CHECKING);
}

TEST_F(ConnectivityCheckerTest, ACheckerGoneBeforeItsVerdictDoesNotWaitForItsProbes) {
    // The product's own limit: a probe left to run out would hold the shutdown for ten seconds.
    serve({P::Hangs, P::Hangs, P::Hangs, P::Hangs, P::Hangs, P::Hangs}, {"vimo"}, ConnectivityChecker::TIMEOUT * 1ms);
    ConnectivityChecker::CheckInternet();
    runner.step(2);
    const auto before = std::chrono::steady_clock::now();
    // The checker is torn down inside this call, so the time around it includes any wait for the
    // probe threads.
    world.destroyImmediate(*world.find("INTERNET_CHECKER"));
    EXPECT_LT(std::chrono::steady_clock::now() - before, 2s);
    EXPECT_TRUE(lines(LogKind::Error).empty());  // a cancelled probe does not report
    EXPECT_EQ(ConnectivityChecker::Status(), ConnectivityStatus::NOT_CHECKED);
}

TEST_F(ConnectivityCheckerTest, ASimulatedClockWaitsInRealTimeForTheProbes) {
    // Every probe runs into its time-out after a real second; the frames alone would take a moment.
    serve({P::Hangs, P::Hangs, P::Hangs, P::Hangs, P::Hangs, P::Hangs}, {"vimo"}, 1000ms);
    ConnectivityChecker::CheckInternet();
    const auto before = std::chrono::steady_clock::now();
    // The limit of 3.0 counts simulated seconds. Without holding the frames back, the runner would
    // use them up long before the probes time out.
    ASSERT_TRUE(runner.runUntil([] { return ConnectivityChecker::Status() != ConnectivityStatus::CHECKING; }, 3.0));
    EXPECT_EQ(ConnectivityChecker::Status(), ConnectivityStatus::NOT_CONNECTED);
    // A little under the time-out of 1000 ms, to leave room for timer differences.
    EXPECT_GE(std::chrono::steady_clock::now() - before, 900ms);
    EXPECT_LT(world.time().time, 2.5);  // held back while the probes ran, not run past them

    // With the verdict given, frames run at full speed again.
    const auto free = std::chrono::steady_clock::now();
    // Two simulated seconds in less than one real second show that the hold ends with the verdict.
    runner.runFor(2.0);
    EXPECT_LT(std::chrono::steady_clock::now() - free, 1s);
}

}  // namespace
