/*
 * Reads a recorded session from its JSON lines into a SessionRecording, and writes such lines.
 * LineReader splits the file, parseLine parses each line, takeStart handles the first and take the
 * rest; these throw bare reasons, to which readSession adds the file name and line number. Lines
 * must come in file order, because take checks each frame number against those already stored.
 * SessionWriter serialises its callers with a mutex and keeps its first write failure for
 * failure() to return instead of throwing.
 */
#include "app/session_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <tuple>

#include "engine/platform/regular_file.h"

namespace app {

namespace {
using nlohmann::json;

// Longer than any line the recorder writes (the end line holds the settings and the preferences).
constexpr std::size_t kMaxLineBytes = 16u << 20;

// A line's fields, each refused by its name when it is missing or of another type.
template <class T>
T field(const json& line, const char* name) {
    const auto it = line.find(name);
    if (it == line.end()) throw std::invalid_argument(std::string("\"") + name + "\" is missing");
    try {
        return it->get<T>();
    } catch (const json::exception&) {
        throw std::invalid_argument(std::string("\"") + name + "\" is not what it should be");
    }
}

// Only an absent field gives the fallback; one that is present but cannot be converted still
// throws.
template <class T>
T optionalField(const json& line, const char* name, T fallback) {
    return line.contains(name) ? field<T>(line, name) : fallback;
}

// The fallbacks match what inputLine leaves out: zero, false and empty values are not written.
engine::InputEvent inputFrom(const json& line) {
    engine::InputEvent e;
    if (!engine::inputEventKindFromName(field<std::string>(line, "kind"), e.kind))
        throw std::invalid_argument("\"kind\" names no input");
    e.id = optionalField(line, "id", 0);
    e.pos = {optionalField(line, "x", 0.f), optionalField(line, "y", 0.f)};
    e.down = optionalField(line, "down", false);
    e.text = optionalField(line, "text", std::string());
    return e;
}

// Whatever this throws, readSession reports as a missing start line, since no line has been
// counted yet.
void takeStart(SessionRecording& r, const json& line) {
    if (field<std::string>(line, "type") != "start") throw std::invalid_argument("no start line");
    r.arguments = field<std::vector<std::string>>(line, "args");
    r.seed = field<std::uint64_t>(line, "seed");
    r.productDigest = field<std::string>(line, "product");
    r.assetsDigest = field<std::string>(line, "assets");
}

// Sorts one line after the start into the recording by its type. An unknown type is refused rather
// than skipped.
void take(SessionRecording& r, const json& line) {
    if (r.endState) throw std::invalid_argument("it comes after the end line");
    const std::string type = field<std::string>(line, "type");
    const long long frame = optionalField(line, "f", 0LL);
    if (type == "frame") {
        // Frames count up from 1 without gaps, as lastFrame() is 0 while none has started. Input
        // for frame 5 may already have made its entry, but that entry is not started, so after
        // frame 4 the frame due is still 5.
        const long long expected = r.lastFrame() + 1;
        if (frame != expected)
            throw std::invalid_argument("frame " + std::to_string(frame) + " where frame " + std::to_string(expected) +
                                        " was due");
        auto& f = r.frames[frame];
        f.started = true;
        f.dt = field<double>(line, "dt");
        f.realtime = field<double>(line, "rt");
        if (line.contains("screen")) {
            // The size is a JSON array of exactly this order, for example [1280,720,true].
            const auto s = field<std::tuple<int, int, bool>>(line, "screen");
            f.screen = ScreenSize{std::get<0>(s), std::get<1>(s), std::get<2>(s)};
        }
    } else if (type == "input") {
        // Creates the frame's entry if its frame line has not come yet; started stays false until
        // it does.
        r.frames[frame].input.push_back(inputFrom(line));
    } else if (type == "video") {
        r.videos[field<int>(line, "player")].push_back(
            {frame, field<std::string>(line, "event"), optionalField(line, "error", 0),
             optionalField(line, "detail", std::string()), optionalField(line, "duration", 0.0)});
    } else if (type == "connectivity") {
        RecordedCheck check{frame, {}};
        for (const auto& p : field<std::vector<json>>(line, "probes")) {
            if (!p.is_object()) throw std::invalid_argument("\"probes\" holds something else than a probe");
            check.probes.push_back({field<int>(p, "result"), field<bool>(p, "authoritative")});
        }
        r.checks.push_back(std::move(check));
    } else if (type == "onlineLogging") {
        // A later switch line replaces an earlier one.
        r.onlineLogging = RecordedSwitch{frame, field<bool>(line, "on")};
    } else if (type == "scene") {
        r.road.push_back({frame, field<std::string>(line, "name")});
    } else if (type == "log") {
        r.logs.push_back({frame, field<std::string>(line, "text")});
    } else if (type == "end") {
        // Once this is set, any further line is refused at the top of take.
        r.endState = field<json>(line, "state");
    } else {
        throw std::invalid_argument("\"type\" names no kind of line");
    }
}

// The recording's lines; the last one may lack its line end.
class LineReader {
public:
    // Takes over the file, which is then read in blocks of 64 KiB.
    explicit LineReader(engine::platform::RegularFile file) : file_(std::move(file)) {}

    // False at the end of the file; `whole`: the line ended with a line end.
    bool next(std::string& line, bool& whole) {
        for (;;) {
            if (const auto end = buffered_.find('\n', start_); end != std::string::npos) {
                line.assign(buffered_, start_, end - start_);
                start_ = end + 1;
                whole = true;
                return true;
            }
            // Checked before each further read, so a line that never ends cannot fill memory; the
            // buffer exceeds the limit by at most one block.
            if (buffered_.size() - start_ > kMaxLineBytes) throw std::runtime_error("a line is too long");
            // Lines already handed out are dropped here, once per block, instead of shifting the
            // buffer after every line.
            buffered_.erase(0, start_);
            start_ = 0;
            char block[1 << 16];
            const std::ptrdiff_t n = file_.read(block, sizeof block);
            if (n < 0) throw std::runtime_error(std::strerror(errno));
            if (n == 0) {
                // Leftover bytes are handed out once as an unfinished line; the buffer is then
                // empty, so the next call returns false. A file that ends with a line end comes
                // straight to that false.
                if (buffered_.empty()) return false;
                line = std::move(buffered_);
                buffered_.clear();
                whole = false;
                return true;
            }
            buffered_.append(block, static_cast<std::size_t>(n));
        }
    }

private:
    engine::platform::RegularFile file_;
    std::string buffered_;
    std::size_t start_ = 0;
};

// A recorded line is a few levels deep; a deeper one is refused while it is read, since copying or
// comparing it later recurses once a level.
constexpr int kMaxLineDepth = 64;

json parseLine(const std::string& text) {
    // The callback returns true to keep every value. Its exception is not a json::parse_error, so
    // readSession passes on the nesting message instead of calling it bad syntax.
    return json::parse(text, [](int depth, json::parse_event_t, json&) {
        if (depth > kMaxLineDepth) throw std::invalid_argument("nested more than 64 levels deep");
        return true;
    });
}
}  // namespace

SessionRecording readSession(const std::filesystem::path& file) {
    const std::string name = file.string();
    std::string whyNot;
    auto opened = engine::platform::RegularFile::open(file, kMaxRecordingBytes, whyNot);
    if (!opened) throw std::runtime_error(name + " is not a recording (" + whyNot + ")");
    LineReader lines(std::move(*opened));
    SessionRecording r;
    std::string text;
    bool whole = true;
    for (;;) {
        try {
            // Kept apart from the parsing below, so that a read error or an overlong line is an
            // error and is not mistaken for a cut-off last line.
            if (!lines.next(text, whole)) break;
        } catch (const std::exception& e) {
            throw std::runtime_error(name + " line " + std::to_string(r.lines + 1) + ": " + e.what());
        }
        try {
            const json line = parseLine(text);
            if (!line.is_object()) throw std::invalid_argument("not a JSON object");
            // r.lines counts the lines accepted so far: 0 marks the start line, and r.lines + 1 is
            // the number of the line at hand in messages.
            if (r.lines == 0) takeStart(r, line);
            else
                take(r, line);
        } catch (const std::exception& e) {
            if (r.lines == 0) throw std::runtime_error(name + " is not a recording (no start line)");
            // The recorder writes each line whole; only the last one can have been cut off.
            if (!whole) {
                r.cutShort = true;
                break;
            }
            const bool syntax = dynamic_cast<const json::parse_error*>(&e) != nullptr;
            throw std::runtime_error(name + " line " + std::to_string(r.lines + 1) + ": " +
                                     (syntax ? std::string("not a JSON object") : e.what()));
        }
        ++r.lines;
    }
    if (r.lines == 0) throw std::runtime_error(name + " is not a recording (no start line)");
    // This also refuses a file whose second line was cut off, since that line was not counted.
    if (r.lines == 1) throw std::runtime_error(name + " line 1: the recording holds nothing after its start line");
    // Whatever the frame loop did in the last recorded frame may not all have been written.
    if (!r.endState) r.cutShort = true;
    return r;
}

SessionWriter::SessionWriter(const std::filesystem::path& file) : path_(file.string()) {
    // O_NOCTTY keeps a terminal given as the path from becoming the controlling one, and O_CLOEXEC
    // keeps the file out of programs started later.
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOCTTY | O_CLOEXEC, 0600);
    struct stat status {};
    // An older recording keeps its mode through O_TRUNC; devices (/dev/null) keep theirs.
    if (fd >= 0 && ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode)) ::fchmod(fd, 0600);
    file_ = fd >= 0 ? ::fdopen(fd, "wb") : nullptr;
    if (!file_) {
        // The text is taken before close(), which may overwrite errno.
        const std::string error = std::strerror(errno);
        if (fd >= 0) ::close(fd);
        throw std::runtime_error("cannot write the recording " + path_ + ": " + error);
    }
}

SessionWriter::~SessionWriter() {
    if (file_) std::fclose(file_);
}

void SessionWriter::write(const nlohmann::json& line) {
    // Without indentation, and with line breaks inside strings escaped, one object stays on one
    // line. Invalid UTF-8 is replaced instead of making dump throw. The text is built before
    // locking, so threads wait for each other only while writing.
    const std::string text = line.dump(-1, ' ', false, json::error_handler_t::replace) + "\n";
    std::lock_guard lock(mutex_);
    // After a failure nothing more is written, so later lines cannot follow a gap and the first
    // reason is kept.
    if (!failure_.empty()) return;
    if (std::fwrite(text.data(), 1, text.size(), file_) != text.size() || std::fflush(file_) != 0)
        failure_ = "cannot write the recording " + path_ + ": " + std::strerror(errno);
}

std::string SessionWriter::failure() const {
    std::lock_guard lock(mutex_);
    return failure_;
}

// Writes only what differs from the defaults inputFrom restores: a Key event with id 27, pressed
// in frame 12, holds just type, f, kind, id and down.
nlohmann::json inputLine(long long frame, const engine::InputEvent& e) {
    json line{{"type", "input"}, {"f", frame}, {"kind", engine::inputEventKindName(e.kind)}};
    if (e.id) line["id"] = e.id;
    // These kinds are written without a position, so they read back at 0, 0 whatever the event
    // held.
    if (e.kind != engine::InputEvent::TouchCancel && e.kind != engine::InputEvent::MouseButton &&
        e.kind != engine::InputEvent::Key && e.kind != engine::InputEvent::Text) {
        line["x"] = e.pos.x;
        line["y"] = e.pos.y;
    }
    if (e.down) line["down"] = true;
    if (!e.text.empty()) line["text"] = e.text;
    return line;
}

}  // namespace app
