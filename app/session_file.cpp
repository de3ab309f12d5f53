/*
 * Writes session lines as JSON and reads them back into a SessionRecording. Reading takes the
 * first line as the start line and hands each later one to take(), which sorts it by type into
 * frames, videos, checks, marks or the end state. A failure in the first line rejects the file,
 * while a failure further on ends the reading and keeps what came before. inputLine() and
 * inputFrom() are a pair: what one leaves out, the other fills with a default.
 */
#include "app/session_file.h"

#include <fstream>
#include <stdexcept>

namespace app {

namespace {
using nlohmann::json;

engine::InputEvent inputFrom(const json& line) {
    engine::InputEvent e;
    if (!engine::inputEventKindFromName(line.at("kind").get<std::string>(), e.kind))
        throw std::invalid_argument("unknown input kind");
    e.id = line.value("id", 0);
    e.pos = {line.value("x", 0.f), line.value("y", 0.f)};
    e.down = line.value("down", false);
    e.text = line.value("text", std::string());
    return e;
}

// A missing required field throws through at(), which readSession() treats as a cut. A type not
// named here is passed over, yet its line still counts.
void take(SessionRecording& r, const json& line) {
    const std::string type = line.at("type").get<std::string>();
    const long long frame = line.value("f", 0LL);
    if (type == "frame") {
        // Creates the entry, or finds the one that earlier input lines of this frame made. Just
        // this branch sets started, so input whose frame line is missing stays recognisable.
        auto& f = r.frames[frame];
        f.started = true;
        f.dt = line.at("dt").get<double>();
        f.realtime = line.at("rt").get<double>();
        if (line.contains("screen")) {
            const auto& s = line["screen"];
            f.screen = ScreenSize{s.at(0).get<int>(), s.at(1).get<int>(), s.at(2).get<bool>()};
        }
    } else if (type == "input") {
        r.frames[frame].input.push_back(inputFrom(line));
    } else if (type == "video") {
        r.videos[line.at("player").get<int>()].push_back({frame, line.at("event").get<std::string>(),
                                                          line.value("error", 0), line.value("detail", std::string()),
                                                          line.value("duration", 0.0)});
    } else if (type == "connectivity") {
        RecordedCheck check{frame, {}};
        for (const auto& p : line.at("probes"))
            check.probes.push_back({p.at("result").get<int>(), p.at("authoritative").get<bool>()});
        r.checks.push_back(std::move(check));
    } else if (type == "scene") {
        r.road.push_back({frame, line.at("name").get<std::string>()});
    } else if (type == "log") {
        r.logs.push_back({frame, line.at("text").get<std::string>()});
    } else if (type == "end") {
        r.endState = line.at("state");
    }
}
}  // namespace

SessionRecording readSession(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read the recording " + file.string());
    SessionRecording r;
    std::string text;
    while (std::getline(in, text)) {
        json line;
        try {
            line = json::parse(text);
            // The count stays 0 until the start line has been read whole, so it tells the first
            // line from the rest, here and in the handler below.
            if (r.lines == 0) {
                if (line.at("type") != "start") throw std::invalid_argument("no start line");
                r.arguments = line.at("args").get<std::vector<std::string>>();
                r.seed = line.at("seed").get<std::uint64_t>();
                r.productDigest = line.at("product").get<std::string>();
                r.assetsDigest = line.at("assets").get<std::string>();
            } else {
                take(r, line);
            }
        } catch (const std::exception&) {
            if (r.lines == 0) throw std::runtime_error(file.string() + " is not a recording (no start line)");
            r.cutShort = true;
            break;
        }
        ++r.lines;
    }
    // An empty file never enters the loop, so it is caught here.
    if (r.lines == 0) throw std::runtime_error(file.string() + " is not a recording (no start line)");
    // Whatever the frame loop did in the last recorded frame may not all have been written.
    if (!r.endState) r.cutShort = true;
    return r;
}

SessionWriter::SessionWriter(const std::filesystem::path& file) {
    file_ = std::fopen(file.string().c_str(), "wb");
    if (!file_) throw std::runtime_error("cannot write the recording " + file.string());
}

SessionWriter::~SessionWriter() {
    if (file_) std::fclose(file_);
}

void SessionWriter::write(const nlohmann::json& line) {
    // Indent -1 keeps the object on one line, with line breaks inside strings escaped, which
    // readSession() needs because it splits at line ends. The replace handler puts U+FFFD in place
    // of invalid UTF-8, where dump() would otherwise throw.
    const std::string text = line.dump(-1, ' ', false, json::error_handler_t::replace) + "\n";
    // One lock over both the write and the flush keeps lines from different threads from mixing.
    std::lock_guard lock(mutex_);
    std::fwrite(text.data(), 1, text.size(), file_);
    std::fflush(file_);
}

// Fields at their default are left out: a Key event with id 32 and no text, down in frame 7,
// carries type, f, kind, id and down, but no x, y or text.
nlohmann::json inputLine(long long frame, const engine::InputEvent& e) {
    json line{{"type", "input"}, {"f", frame}, {"kind", engine::inputEventKindName(e.kind)}};
    if (e.id) line["id"] = e.id;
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
