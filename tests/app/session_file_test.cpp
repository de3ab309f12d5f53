/*
 * Checks the recording of a session from both sides: SessionWriter and inputLine produce JSON
 * lines, and readSession turns them back into frames, input and scene marks. Most tests put a
 * small file into the temporary folder and read it, expecting its content, a recording marked
 * cutShort, or a std::runtime_error. The last two tests need no file: they cover printableText,
 * and the functions that compare a recorded run with a replayed one.
 */
#include "app/session_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "app/printable_text.h"
#include "app/session_comparison.h"

namespace {

namespace fs = std::filesystem;

// Binary mode keeps the bytes as given, which matters where a test is about a missing line end.
// The stream is a temporary, closed at the end of the statement, so the text is written out before
// the caller reads it.
fs::path writeLines(const std::string& name, const std::string& text) {
    const fs::path file = fs::path(::testing::TempDir()) / name;
    std::ofstream(file, std::ios::binary) << text;
    return file;
}

// Holds no line end; tests that go on after it add one themselves.
const char* kStart = R"({"type":"start","args":["vimo"],"seed":7,"product":"p","assets":"a"})";

TEST(SessionFile, WrittenInputReadsBackAsTheSameCalls) {
    const fs::path file = fs::path(::testing::TempDir()) / "written.jsonl";
    {
        // Closed by the end of the block, before the file is read back.
        app::SessionWriter writer(file);
        writer.write(nlohmann::json::parse(kStart));
        writer.write({{"type", "frame"}, {"f", 1}, {"dt", 0.016}, {"rt", 0.02}, {"screen", {800, 600, false}}});
        // 1.5 and 2.25 have exact binary forms, so the position can be compared with EXPECT_EQ
        // after its way through text.
        engine::InputEvent touch{engine::InputEvent::TouchDown, 2, {1.5f, 2.25f}};
        engine::InputEvent key{engine::InputEvent::Key, static_cast<int>(engine::KeyCode::Escape), {}, true};
        engine::InputEvent text{engine::InputEvent::Text, 0, {}, false, "ă"};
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
    EXPECT_EQ(f.input[0].pos.y, 2.25f);
    EXPECT_TRUE(f.input[1].down);
    EXPECT_EQ(f.input[2].text, "ă");
}

// Frame 2 has a whole input line, but its own frame line breaks off without a line end. The reader
// keeps what came before, and lastFrame() stays at 1, the last frame whose line is whole. The
// single scene line gives the road its one mark.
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

// Unlike a cut at the end, a missing start leaves nothing to keep, so these throw: an empty file,
// text that is not JSON, a valid frame line in first place, and a file that does not exist.
TEST(SessionFile, AFileWithoutAStartLineIsNoRecording) {
    for (const char* text : {"", "not json\n", R"({"type":"frame","f":1,"dt":0,"rt":0})"})
        EXPECT_THROW(app::readSession(writeLines("bad.jsonl", text)), std::runtime_error) << text;
    EXPECT_THROW(app::readSession(fs::path(::testing::TempDir()) / "absent.jsonl"), std::runtime_error);
}

// Only a last line without its line end is a cut; any other damage is named by its line.
TEST(SessionFile, DamageBeforeTheLastLineIsReportedWithItsLineNumber) {
    const std::string start = std::string(kStart) + "\n";
    const std::string frame1 = R"({"type":"frame","f":1,"dt":0.1,"rt":0.1})"
                               "\n";
    const std::string frame2 = R"({"type":"frame","f":2,"dt":0.1,"rt":0.2})"
                               "\n";
    const std::string end = R"({"type":"end","f":2,"state":{}})"
                            "\n";
    // The 200,000 brackets must meet the depth limit of 64; a reader that recursed once for each
    // level could run out of stack.
    const struct {
        const char* name;
        std::string text, error;
    } cases[] = {
        {"garbage in the middle", start + frame1 + "%$#garbage\n" + frame2 + end, "line 3: not a JSON object"},
        {"a cut line in the middle",
         start +
             R"({"type":"frame","f")"
             "\n" +
             frame1 + end,
         "line 2: not a JSON object"},
        {"an empty line", start + frame1 + "\n" + frame2, "line 3: not a JSON object"},
        {"not an object", start + "[1,2]\n" + frame1, "line 2: not a JSON object"},
        {"an end state nested 200,000 deep",
         start + frame1 + R"({"type":"end","f":1,"state":)" + std::string(200000, '[') + std::string(200000, ']') +
             "}\n",
         "line 3: nested more than 64 levels deep"},
        {"a junk type",
         start + frame1 +
             R"({"type":"junk","f":1})"
             "\n" +
             frame2,
         "line 3: \"type\" names no kind"},
        {"a bad field",
         start +
             R"({"type":"frame","f":1,"dt":"fast","rt":0.1})"
             "\n" +
             frame2,
         "line 2: \"dt\" is not what it should be"},
        {"a missing field",
         start + frame1 +
             R"({"type":"scene","f":1})"
             "\n" +
             frame2,
         "line 3: \"name\" is missing"},
        {"a bad probe",
         start +
             R"({"type":"connectivity","f":1,"probes":[{"result":"x","authoritative":true}]})"
             "\n" +
             frame1,
         "line 2: \"result\" is not what it should be"},
        {"a frame gap",
         start + frame1 +
             R"({"type":"frame","f":3,"dt":0.1,"rt":0.3})"
             "\n" +
             end,
         "line 3: frame 3 where frame 2 was due"},
        {"a line after the end",
         start + frame1 +
             R"({"type":"end","f":1,"state":{}})"
             "\n" +
             frame2,
         "line 4: it comes after the end line"},
        {"only the start line", start, "line 1: the recording holds nothing after its start line"},
        {"only the start line and a cut", start + R"({"type":"fr)", "line 1: the recording holds nothing"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            app::readSession(writeLines("damaged.jsonl", c.text));
            ADD_FAILURE() << "read without an error";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.error), std::string::npos) << e.what();
        }
    }
    // A whole recording, and one whose last line lost its end, read.
    EXPECT_FALSE(app::readSession(writeLines("whole.jsonl", start + frame1 + frame2 + end)).cutShort);
    // The broken last line is forgiven because whole frames stand before it; in the table above, a
    // start line followed only by a cut is an error.
    EXPECT_TRUE(
        app::readSession(writeLines("cut.jsonl", start + frame1 + frame2 + R"({"type":"end","f":2,"st)")).cutShort);
}

TEST(SessionFile, SpecialFilesAreNoRecording) {
    const fs::path fifo = fs::path(::testing::TempDir()) / "session.fifo";
    // mkfifo fails when the name exists, so a FIFO left by an earlier run has to go first.
    fs::remove(fifo);
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // None of the three is a regular file, and two would stall a reader: /dev/zero never ends, and
    // a plain open of a FIFO for reading waits for a writer. The kind has to be checked before
    // that.
    for (const fs::path& file : {fs::path("/dev/zero"), fifo, fs::path(::testing::TempDir())}) {
        try {
            app::readSession(file);
            ADD_FAILURE() << file << " read without an error";
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(e.what(), file.string() + " is not a recording (not a regular file)");
        }
    }
}

TEST(SessionFile, TheOnlineLoggingSwitchIsReadBack) {
    const auto r = app::readSession(writeLines("switch.jsonl", std::string(kStart) + "\n" +
                                                                   R"({"type":"frame","f":1,"dt":0.1,"rt":0.1})"
                                                                   "\n"
                                                                   R"({"type":"onlineLogging","f":1,"on":true})"
                                                                   "\n"));
    ASSERT_TRUE(r.onlineLogging);
    EXPECT_EQ(r.onlineLogging->frame, 1);
    EXPECT_TRUE(r.onlineLogging->on);
}

// Recordings hold the settings and the preferences: private to the user, an older file's mode too.
TEST(SessionFile, RecordingsArePrivateAndAFailedWriteIsKept) {
    const fs::path file = fs::path(::testing::TempDir()) / "private.jsonl";
    std::ofstream(file) << "old";
    // The file exists beforehand with 0644, because a mode given at creation does not change a
    // file already there; the writer has to narrow it to 0600.
    fs::permissions(file, fs::perms(0644));
    {
        app::SessionWriter writer(file);
        writer.write(nlohmann::json::parse(kStart));
        EXPECT_EQ(writer.failure(), "");
    }
    EXPECT_EQ(fs::status(file).permissions() & fs::perms::all, fs::perms(0600));

    // Linux opens /dev/full but fails each write to it for lack of space. The message must still
    // be there after a second write.
    app::SessionWriter full("/dev/full");
    full.write(nlohmann::json::parse(kStart));
    EXPECT_EQ(full.failure(), "cannot write the recording /dev/full: No space left on device");
    full.write(nlohmann::json::parse(kStart));
    EXPECT_EQ(full.failure(), "cannot write the recording /dev/full: No space left on device");
}

TEST(PrintableText, ControlCharactersAreEscaped) {
    // Printable UTF-8 stays as it is, control bytes become \x and two hex digits, and a backslash
    // is doubled so that typed text cannot pass for an escaped byte. The bytes c2 9b form one
    // control character, so both are escaped; that literal is split because \x9b would otherwise
    // take in the digits 31.
    const struct {
        std::string text, printed;
    } cases[] = {
        {"Interface_Capitol", "Interface_Capitol"},
        {"Numărăm împreună", "Numărăm împreună"},
        {"a\x1b[2Jb", "a\\x1b[2Jb"},
        {"line\nreplay: the session matches", "line\\x0areplay: the session matches"},
        {"back\\slash\x7f", "back\\\\slash\\x7f"},
        {"c1 \xc2\x9b"
         "31m",
         "c1 \\xc2\\x9b31m"},
    };
    for (const auto& c : cases) EXPECT_EQ(app::printableText(c.text), c.printed) << c.printed;
}

TEST(SessionComparison, NamesTheEarlierFrameOfTheFirstDifference) {
    using M = std::vector<app::SessionMark>;
    const M recorded{{1, "Startup"}, {30, "VideoPlayer"}, {90, "Interface"}};
    EXPECT_FALSE(app::firstDifference(recorded, recorded));
    // The second marks differ in the frame only, 30 against 31, and the earlier one is reported.
    const auto changed = app::firstDifference(recorded, M{{1, "Startup"}, {31, "VideoPlayer"}, {90, "Interface"}});
    ASSERT_TRUE(changed);
    EXPECT_EQ(changed->frame, 30);
    // A run that stops early differs at the first mark it lacks, here the one of frame 30.
    const auto shorter = app::firstDifference(recorded, M{{1, "Startup"}});
    ASSERT_TRUE(shorter);
    EXPECT_EQ(shorter->frame, 30);
    EXPECT_EQ(shorter->replayed, "(nothing)");
    // The equal key a is left out; b and c each stand on one side only and count as differing.
    EXPECT_EQ(app::differingKeys({{"a", 1}, {"b", 2}}, {{"a", 1}, {"c", 2}}), (std::vector<std::string>{"b", "c"}));
}

}  // namespace
