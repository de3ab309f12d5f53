#include "src/common/logging/call_stack.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace logging_test {

// Not inlined and not file-local, so it has a frame of its own with an exported name.
__attribute__((noinline)) std::vector<std::string> CaptureFromNamedCaller() {
    auto frames = VimoUtils::Common::Logging::CaptureCallStack();
    asm volatile("" ::: "memory");
    return frames;
}

// Every capture from the same place; this frame has a name, so the texts must read alike. Not cloned
// for its constant argument, since a clone has no exported name.
__attribute__((noinline, noclone)) std::vector<std::string> StackTextsFromNamedCaller(int count) {
    std::vector<std::string> texts;
    for (int i = 0; i < count; ++i) texts.push_back(VimoUtils::Common::Logging::CallStackText());
    return texts;
}

}  // namespace logging_test

namespace {

using VimoUtils::Common::Logging::WithoutLoggingFrames;

bool HasFrameContaining(const std::vector<std::string>& frames, const std::string& text) {
    return std::any_of(frames.begin(), frames.end(),
                       [&](const std::string& f) { return f.find(text) != std::string::npos; });
}

TEST(CallStack, NamesTheCallerAndLeavesOutTheCapture) {
    const auto frames = WithoutLoggingFrames(logging_test::CaptureFromNamedCaller());
    ASSERT_FALSE(frames.empty());
    EXPECT_TRUE(HasFrameContaining(frames, "logging_test::CaptureFromNamedCaller"));
    EXPECT_FALSE(HasFrameContaining(frames, "CaptureCallStack"));
    for (const auto& frame : frames) EXPECT_TRUE(frame.starts_with("at ")) << frame;
}

TEST(CallStack, TextIsTheFilteredStackOneFrameALine) {
    // The second capture comes from the cache.
    const auto texts = logging_test::StackTextsFromNamedCaller(2);
    const std::string& text = texts[0];
    EXPECT_TRUE(text.starts_with("at logging_test::StackTextsFromNamedCaller")) << text;
    EXPECT_EQ(text.find("VimoUtils::Common::Logging::CallStackText"), std::string::npos) << text;
    EXPECT_EQ(text.find("\n\n"), std::string::npos);
    EXPECT_EQ(texts[1], text);
}

TEST(CallStack, FilterTrimsAndDropsOnlyLoggingFrames) {
    const std::vector<std::string> raw = {
        "   at VimoUtils::Common::Logging::VIMOLogger::Log()",
        "\tat void VimoUtils::Common::Logging::VIMOLogger::RemoveLogger<X>() in app",
        "at VimoUtils::Common::Logging::VIMOLogger::VIMOLogger()::{lambda()#1}::operator()() const",
        "  at VimoUtils::Data::Save(VimoUtils::Common::Logging::Tags const&)",
        "at std::function<void (VimoUtils::Common::Logging::LogKind)>::operator()() const",
        "   ",
        "at VimoUtils::Common::Logging::VIMOLogger::Log() in app",
        "at main"};
    EXPECT_EQ(WithoutLoggingFrames(raw),
              (std::vector<std::string>{
                  "at VimoUtils::Data::Save(VimoUtils::Common::Logging::Tags const&)",
                  "at std::function<void (VimoUtils::Common::Logging::LogKind)>::operator()() const", "at main"}));
}

// The way into a sink: through the facade for a direct message, through the engine console and its
// notification for a captured one. Wrappers and nameless frames on that way go with it; from the first
// frame of the program on, the stack is kept as it is.
TEST(CallStack, FilterDropsTheWayIntoTheSinkAndKeepsTheCallersFrames) {
    const std::string sink = "at VimoUtils::Common::Logging::File::FileLogger::Log(Tags const&) in app";
    const std::string facade = "at VimoUtils::Common::Logging::VIMOLogger::Log(MessageText const&) in app";
    const std::string console = "at engine::ConsoleLog::write(engine::LogKind, std::string_view) in app";
    const std::string handler =
        "at std::_Function_handler<void (engine::LogKind), VimoUtils::Common::Logging::VIMOLogger::VIMOLogger()::"
        "{lambda(engine::LogKind)#1}>::_M_invoke(std::_Any_data const&, engine::LogKind&&) in app";
    const std::string notification = "at engine::Event<engine::LogKind>::raise(engine::LogKind) const in app";
    const std::string nameless = "at app+0x1f2e";
    const std::string caller = "at game::Crate::open() in app";
    const std::string event = "at engine::Event<>::raise() const in app";
    struct Case {
        const char* what;
        std::vector<std::string> stack, kept;
    };
    const std::vector<Case> cases = {
        {"captured", {sink, facade, handler, notification, console, caller, "at main"}, {caller, "at main"}},
        {"direct through a nameless helper", {sink, nameless, facade, caller}, {caller}},
        {"nameless caller", {sink, facade, nameless, caller}, {nameless, caller}},
        {"caller raised by an event", {sink, facade, event, caller}, {event, caller}},
        {"logging while logging", {sink, console, sink, facade, caller}, {caller}},
    };
    for (const Case& c : cases) EXPECT_EQ(WithoutLoggingFrames(c.stack), c.kept) << c.what;
}

}  // namespace
