// VersionCheck: this build's at-once OK, and the judgement of a server answer against the running
// version, component by component with a missing component lower than any present one.
#include "src/version_check/version_check.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/backend/null/headless_runner.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "src/interface/startup/product_config.h"
#include "tests/support/log_capture.h"

namespace {

using VimoUtils::Data::API::APIResponse;
using VimoUtils::Data::API::APIStatus;
using VimoUtils::Data::API::Responses::ServerVersion;
using VimoUtils::Data::API::Responses::VersionNumber;
using VimoUtils::Interface::Standalone::VersionCheck;
using VimoUtils::Interface::Standalone::VersionCheckState;

VersionNumber version(const char* text) { return *VersionNumber::parse(text); }

// Builds an OK answer with an empty message. Address and size are the same in every case, so
// answers differ only in the version; a nullopt gives an answer that has data but no version in
// it.
VersionCheck::ServerResponse answer(std::optional<VersionNumber> v) {
    return {APIStatus::OK, "", ServerVersion{v, "https://d/p.zip", 10}};
}

// Gives each test its own world, runner, captured log and list of reported states. The world is
// declared ahead of the runner because members are built in that order and the runner is
// constructed from it. VersionCheck::State() and LastResponse() are static, so they are not part
// of this fresh start and can still hold what an earlier check left.
class VersionCheckTest : public ::testing::Test {
protected:
    // Every state the check reports goes to `states`, in order.
    void listen(VersionCheck& check) {
        // The callback keeps a pointer to the fixture, which outlives the checks, as those are
        // locals of the test bodies. Call this ahead of the action under test, since a report made
        // during that action would otherwise be missed.
        check.VersionCheckComplete.add([this](VersionCheckState s) { states.push_back(s); });
    }
    // Compares the whole text of a line, so a message with anything added before or after it does
    // not count.
    bool logged(const std::string& text) const {
        for (const auto& line : log.lines())
            if (line.text == text) return true;
        return false;
    }

    engine::World world;
    engine::HeadlessRunner runner{world};
    vimo_test::LogCapture log;
    std::vector<VersionCheckState> states;
};

TEST_F(VersionCheckTest, ThisBuildReportsOkAtOnce) {
    VersionCheck check(version("1.0.0.0"));
    listen(check);
    auto& parent = world.createObject("start").addComponent<engine::Component>();
    check.DoCheckVersion(parent);
    // No frame is stepped in between, so the report must have come from inside DoCheckVersion
    // itself.
    EXPECT_EQ(states, std::vector{VersionCheckState::OK});
    EXPECT_EQ(VersionCheck::State(), VersionCheckState::OK);
    EXPECT_TRUE(check.IsDone());
}

TEST_F(VersionCheckTest, ServerVersionIsComparedComponentByComponent) {
    struct Case {
        const char* running;
        const char* server;
        VersionCheckState expected;
    } cases[] = {
        {"1.2.0.0", "1.2.0.1", VersionCheckState::NEWER_ON_SERVER},
        {"1.2.0.0", "1.2.0.0", VersionCheckState::OK},
        {"1.2.0.0", "1.1.9.9", VersionCheckState::OK},
        {"1.2", "1.2.0", VersionCheckState::NEWER_ON_SERVER},  // the missing component is lower
        {"1.2.0", "1.2", VersionCheckState::OK},
        {"1.9.0.0", "1.10.0.0", VersionCheckState::NEWER_ON_SERVER},  // numbers, not text
        {"2.0", "1.99.99.99", VersionCheckState::OK},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.running) + " against " + c.server);
        VersionCheck check(version(c.running));
        // The list and the log belong to the fixture and are shared by all rows, so both are
        // emptied to keep one row's report from satisfying the next.
        states.clear();
        log.clear();
        listen(check);
        // The answer needs a name because VersionRecived takes a pointer, and it is compared again
        // further down.
        const auto server = answer(version(c.server));
        check.VersionRecived(&server);
        // Comparing the whole list also proves that the state was reported exactly once.
        EXPECT_EQ(states, std::vector{c.expected});
        EXPECT_EQ(VersionCheck::State(), c.expected);
        EXPECT_TRUE(check.IsDone());
        EXPECT_EQ(VersionCheck::LastResponse(), server);
        EXPECT_TRUE(logged("[UPDATE]Valid response from server!"));
        // The versions are logged as they were given: "1.2" must not come out padded to "1.2.0".
        EXPECT_TRUE(logged(std::string("[UPDATE]Current version: ") + c.running));
        EXPECT_TRUE(logged(std::string("[UPDATE]Server version: ") + c.server));
    }
}

// Three ways to get no usable version: a null pointer, an OK answer without a version, and an
// error answer. Each one reports ERROR and leaves the check not done.
TEST_F(VersionCheckTest, NoAnswerOrNoVersionIsAnErrorAndNotDone) {
    const VersionCheck::ServerResponse unknown = answer(std::nullopt);
    const VersionCheck::ServerResponse noData = APIResponse<ServerVersion>::Error("Unknown error");
    struct Case {
        const VersionCheck::ServerResponse* given;
        const char* line;
        // Only the null answer is logged as an error; the other two are plain log lines.
        engine::LogKind kind;
        // A null answer still leaves a stored response, whose message is made by the check. The
        // other rows keep the message they came with, which is empty for the OK answer.
        std::string storedMessage;
    } cases[] = {
        {nullptr, "[UPDATE]Unexpected null response from server!", engine::LogKind::Error,
         "Unexpected null response from server!"},
        {&unknown, "[UPDATE]Invalid response from server!", engine::LogKind::Log, ""},
        {&noData, "[UPDATE]Invalid response from server!", engine::LogKind::Log, "Unknown error"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        VersionCheck check(version("1.0"));
        states.clear();
        log.clear();
        listen(check);
        check.VersionRecived(c.given);
        EXPECT_EQ(states, std::vector{VersionCheckState::ERROR});
        EXPECT_EQ(VersionCheck::State(), VersionCheckState::ERROR);
        EXPECT_FALSE(check.IsDone());
        // This has to be an ASSERT, because the lines below dereference the stored response.
        ASSERT_TRUE(VersionCheck::LastResponse());
        EXPECT_EQ(VersionCheck::LastResponse()->Message, c.storedMessage);
        // Holds for both shapes of failure: no data at all, and data whose version is unset.
        EXPECT_FALSE(VersionCheck::LastResponse()->Data && VersionCheck::LastResponse()->Data->Version);
        // Guards the indexing below and proves that the failure is logged as a single line.
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_EQ(log.lines()[0].text, c.line);
        EXPECT_EQ(log.lines()[0].kind, c.kind);
    }
}

TEST_F(VersionCheckTest, ErrorRoutineReportsOneFrameLater) {
    VersionCheck check(version("1.0"));
    listen(check);
    auto& host = world.createObject("start").addComponent<engine::Component>();
    host.startRoutine(check.DoVersionCheckError());
    // Starting the routine must not report anything yet; the report belongs to the next frame.
    EXPECT_TRUE(states.empty());
    runner.step();
    EXPECT_EQ(states, std::vector{VersionCheckState::ERROR});
    EXPECT_EQ(VersionCheck::State(), VersionCheckState::ERROR);
}

// The check is static and gets no argument, so its answer depends on the configuration present in
// the world. Changing only the field between two calls flips the result, so the name is read anew
// on each call.
TEST_F(VersionCheckTest, AvailableOnlyWithAPackageName) {
    EXPECT_FALSE(VersionCheck::AvailableForVersionCheck());  // no product configuration at all
    auto& config = world.createObject("ProductConfig").addComponent<VimoUtils::Interface::ProductConfig>();
    config.PACKAGE_NAME = "";
    EXPECT_FALSE(VersionCheck::AvailableForVersionCheck());
    config.PACKAGE_NAME = "org.example.vimo";
    EXPECT_TRUE(VersionCheck::AvailableForVersionCheck());
}

}  // namespace
