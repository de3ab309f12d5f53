/*
 * Checks session recordings stored as one JSON object per line, and the comparison of a recording
 * with its replay. The file tests write a recording to the temporary folder, through SessionWriter
 * or as raw text, and read it back with readSession. The comparison tests work on marks and JSON
 * values in memory and need no file.
 */
#include "app/session_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/session_comparison.h"

namespace {

namespace fs = std::filesystem;

// Binary mode keeps each "\n" a single byte on every platform. The temporary stream closes at the
// end of its statement, so the file is complete when the path is returned, and a reused name
// overwrites the earlier content.
fs::path writeLines(const std::string& name, const std::string& text) {
    const fs::path file = fs::path(::testing::TempDir()) / name;
    std::ofstream(file, std::ios::binary) << text;
    return file;
}

const char* kStart = R"({"type":"start","args":["vimo"],"seed":7,"product":"p","assets":"a"})";

TEST(SessionFile, WrittenInputReadsBackAsTheSameCalls) {
    const fs::path file = fs::path(::testing::TempDir()) / "written.jsonl";
    {
        // The inner block destroys the writer before the file is read.
        app::SessionWriter writer(file);
        writer.write(nlohmann::json::parse(kStart));
        writer.write({{"type", "frame"}, {"f", 1}, {"dt", 0.016}, {"rt", 0.02}, {"screen", {800, 600, false}}});
        engine::InputEvent touch{engine::InputEvent::TouchDown, 2, {1.5f, 2.25f}};
        engine::InputEvent key{engine::InputEvent::Key, static_cast<int>(engine::KeyCode::Escape), {}, true};
        engine::InputEvent text{engine::InputEvent::Text, 0, {}, false, "ă"};
        // The order matters, because the checks below find the three events by their index within
        // frame 1.
        for (const auto& e : {touch, key, text}) writer.write(app::inputLine(1, e));
        writer.write({{"type", "end"}, {"f", 1}, {"state", {{"lastScore", 3}}}});
    }
    const auto r = app::readSession(file);
    EXPECT_EQ(r.seed, 7u);
    EXPECT_FALSE(r.cutShort);
    ASSERT_EQ(r.frames.count(1), 1u);
    const auto& f = r.frames.at(1);
    EXPECT_DOUBLE_EQ(f.dt, 0.016);
    EXPECT_EQ(f.screen, (app::ScreenSize{800, 600, false}));
    ASSERT_EQ(f.input.size(), 3u);
    EXPECT_EQ(f.input[0].id, 2);
    // 2.25 has an exact binary form, so the comparison needs no tolerance.
    EXPECT_EQ(f.input[0].pos.y, 2.25f);
    EXPECT_TRUE(f.input[1].down);
    EXPECT_EQ(f.input[2].text, "ă");
}

// The last line breaks off inside the frame line of frame 2. The input line for frame 2 before it
// is intact, yet lastFrame stays at 1, because only a complete frame line makes a frame. The scene
// line is the single entry in road.
TEST(SessionFile, ACutLineEndsTheRecordingThere) {
    const auto r = app::readSession(writeLines("cut.jsonl", std::string(kStart) + "\n" +
                                                                R"({"type":"frame","f":1,"dt":0.1,"rt":0.1})"
                                                                "\n"
                                                                R"({"type":"scene","f":1,"name":"Startup"})"
                                                                "\n"
                                                                R"({"type":"input","f":2,"kind":"mouseMove"})"
                                                                "\n"
                                                                R"({"type":"frame","f":2,"dt")"));
    EXPECT_TRUE(r.cutShort);
    EXPECT_EQ(r.lastFrame(), 1);
    EXPECT_EQ(r.road.size(), 1u);
}

// Tries an empty file, a line that is not JSON and a valid frame line with no start before it. An
// absent file must give the same kind of exception.
TEST(SessionFile, AFileWithoutAStartLineIsNoRecording) {
    for (const char* text : {"", "not json\n", R"({"type":"frame","f":1,"dt":0,"rt":0})"})
        EXPECT_THROW(app::readSession(writeLines("bad.jsonl", text)), std::runtime_error) << text;
    EXPECT_THROW(app::readSession(fs::path(::testing::TempDir()) / "absent.jsonl"), std::runtime_error);
}

TEST(SessionComparison, NamesTheEarlierFrameOfTheFirstDifference) {
    using M = std::vector<app::SessionMark>;
    const M recorded{{1, "Startup"}, {30, "VideoPlayer"}, {90, "Interface"}};
    EXPECT_FALSE(app::firstDifference(recorded, recorded));
    // The second marks differ, 30 against 31, and the lower frame is reported.
    const auto changed = app::firstDifference(recorded, M{{1, "Startup"}, {31, "VideoPlayer"}, {90, "Interface"}});
    ASSERT_TRUE(changed);
    EXPECT_EQ(changed->frame, 30);
    // When one list ends early, the frame comes from the mark that has no partner, here 30.
    const auto shorter = app::firstDifference(recorded, M{{1, "Startup"}});
    ASSERT_TRUE(shorter);
    EXPECT_EQ(shorter->frame, 30);
    EXPECT_EQ(shorter->replayed, "(nothing)");
    // The equal key a is left out; b and c each exist on one side only and both count as
    // different.
    EXPECT_EQ(app::differingKeys({{"a", 1}, {"b", 2}}, {{"a", 1}, {"c", 2}}), (std::vector<std::string>{"b", "c"}));
}

}  // namespace
