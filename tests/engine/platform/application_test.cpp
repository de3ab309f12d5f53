/*
 * Checks which URLs and processes an Application agrees to start, its quit notification, flags and
 * crash metadata, and then the process launcher and the online services on their own. The
 * Application tests replace the launcher with a function that records the argument vector, so no
 * browser opens. Only the ProcessLauncher test starts a real program, inside a temporary folder.
 */
#include "engine/platform/application.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include "engine/platform/online_services.h"
#include "engine/platform/process_launcher.h"
#include "engine/platform/testing/temp_folder.h"
#include "tests/support/log_capture.h"

namespace {

using engine::platform::Application;
using engine::platform::OnlineServices;
using Argv = std::vector<std::string>;

// The launcher given to app writes into launched through this, so launched is declared first and
// outlives app.
class ApplicationTest : public ::testing::Test {
protected:
    std::vector<Argv> launched;
    vimo_test::LogCapture log;
    Application app{{"1.2.3.4", {"vimo", "disable_connectivity"}}, [this](const Argv& argv) {
                        launched.push_back(argv);
                        return true;
                    }};
};

TEST_F(ApplicationTest, OpensOnlyHttpAndHttpsThroughAnArgumentVector) {
    struct Case {
        const char* url;
        bool opened;
    };
    const Case cases[] = {
        {"https://example.com/support?x=1&y=2", true},
        {"HTTP://Example.com/a b", false},  // spaces are not part of a URL
        {"http://example.com/$(reboot);echo", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"mailto:someone@example.com", false},
        {"ftp://example.com/", false},
        {"-h", false},
        {"example.com", false},
        {"https://", false},
        {"", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        // Emptied for each case, so the size check below tells whether this URL alone was
        // launched.
        launched.clear();
        EXPECT_EQ(app.openURL(c.url), c.opened);
        // An assertion and not an expectation, because the lines below index the first entry.
        ASSERT_EQ(launched.size(), c.opened ? 1u : 0u);
        if (c.opened) {
            // Exactly two arguments: the URL travels as one of its own, so characters such as $( )
            // and ; in it are passed on as plain text.
            EXPECT_EQ(launched[0].size(), 2u);
            EXPECT_EQ(launched[0][0], "xdg-open");
            EXPECT_EQ(launched[0][1].rfind("http", 0), 0u);
        }
    }
    EXPECT_EQ(app.openURL("HTTPS://Example.COM/Path"), true);
    // Only the scheme is turned to lower case; host and path keep their spelling.
    EXPECT_EQ(launched.back()[1], "https://Example.COM/Path");
}

// quit only records the request; the listeners run at notifyQuitting, and its second call does
// nothing.
TEST_F(ApplicationTest, QuitNotifiesOnceAfterTheRequest) {
    int notified = 0;
    app.quitting().add([&] { ++notified; });
    EXPECT_FALSE(app.quitRequested());
    app.quit();
    EXPECT_TRUE(app.quitRequested());
    EXPECT_EQ(notified, 0);
    app.notifyQuitting();
    app.notifyQuitting();
    EXPECT_EQ(notified, 1);
}

TEST_F(ApplicationTest, CrashMetadataIsKeptAndLogged) {
    app.setCrashMetadata("LOADED_SCENE", "Interface");
    // A second value for the same key replaces the first, yet each call logs its own line, so the
    // second line must carry the new value.
    app.setCrashMetadata("LOADED_SCENE", "cap1game2");
    EXPECT_EQ(app.crashMetadata("LOADED_SCENE"), "cap1game2");
    EXPECT_EQ(app.crashMetadata("other"), std::nullopt);
    auto lines = log.lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[1].text.find("LOADED_SCENE"), std::string::npos);
    EXPECT_NE(lines[1].text.find("cap1game2"), std::string::npos);
}

TEST_F(ApplicationTest, InfoAndFlags) {
    EXPECT_EQ(app.version(), "1.2.3.4");
    EXPECT_TRUE(app.hasArgument("disable_connectivity"));
    // Only a whole argument matches, not the beginning of one.
    EXPECT_FALSE(app.hasArgument("disable"));
    EXPECT_FALSE(app.analyticsEnabled());
    EXPECT_FALSE(app.keepScreenAwake());
    app.setKeepScreenAwake(true);
    app.setRunInBackground(true);
    EXPECT_TRUE(app.keepScreenAwake());
    EXPECT_TRUE(app.runInBackground());
}

TEST_F(ApplicationTest, FailedProcessStartIsReported) {
    Application failing({}, [](const Argv&) { return false; });
    EXPECT_FALSE(failing.startProcess({"nautilus", "/home"}));
    EXPECT_FALSE(failing.startProcess({}));
    // Both starts return false, but only one warning is left between them.
    EXPECT_EQ(log.count(engine::LogKind::Warning), 1u);
}

TEST(ProcessLauncher, ArgumentsReachTheProgramUnchanged) {
    engine::platform::testing::TempFolder folder;
    // Spaces, quotes, a semicolon, command substitutions and a star would all mean something to a
    // shell. The file must appear under exactly this name, as the only entry in the folder.
    const std::string name = "a b; touch injected $(touch injected2) `x` 'q' \"d\" *";
    auto pid = engine::platform::spawnProcess({"touch", (folder / name).string()});
    ASSERT_TRUE(pid);
    int status = 0;
    // The program runs alongside the test, so its end is awaited before the folder is examined;
    // this also collects the child process.
    ASSERT_EQ(::waitpid(*pid, &status, 0), *pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_TRUE(std::filesystem::exists(folder / name));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
    // A program that cannot be found is reported to the caller as an empty result, not through a
    // child's exit status.
    EXPECT_FALSE(engine::platform::spawnProcess({"no-such-program-vimo"}));
    EXPECT_FALSE(engine::platform::spawnProcess({}));
}

// With 0 polls start itself completes the work and the loop never runs; with 3 the state changes
// on the third poll.
TEST(OnlineServices, CompletesAtOnceOrAfterTheConfiguredPolls) {
    struct Case {
        OnlineServices::Options options;
        int pollsBeforeDone;
        OnlineServices::State end;
    };
    const Case cases[] = {
        {{0, true}, 0, OnlineServices::State::Initialized},
        {{3, true}, 3, OnlineServices::State::Initialized},
        {{2, false}, 2, OnlineServices::State::Failed},
    };
    for (const auto& c : cases) {
        OnlineServices services(c.options);
        services.poll();  // before start nothing happens
        EXPECT_EQ(services.state(), OnlineServices::State::NotStarted);
        services.start();
        int polls = 0;
        // The limit of 100 ends the loop if the services never finish, and the count check then
        // fails instead of the test hanging.
        while (services.isInitializing() && polls < 100) {
            services.poll();
            ++polls;
        }
        EXPECT_EQ(polls, c.pollsBeforeDone);
        EXPECT_EQ(services.state(), c.end);
        // Starting again after the end, successful or failed, must leave the state as it is.
        services.start();
        EXPECT_EQ(services.state(), c.end);
    }
}

}  // namespace
