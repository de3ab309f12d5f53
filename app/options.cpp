/*
 * Turns the argument list into an Options value, or throws std::invalid_argument with a message
 * that names the flag. parseOptions walks the arguments once; small helpers convert and check each
 * value as it is met. Rules that concern two options are checked after the walk, so the order in
 * which options are given does not matter to them.
 */
#include "app/options.h"

#include <charconv>
#include <cmath>
#include <sstream>
#include <stdexcept>

namespace app {

namespace {
// The whole text must be the number: for "12x" from_chars stops at the x, before the end, and the
// text is refused. Empty text, a leading space or plus sign, and a value too large for T are
// refused as well, and so is a minus sign when T is unsigned, as for --seed. The result does not
// depend on the locale.
template <class T>
T number(const std::string& flag, const std::string& text) {
    T value{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc{} || end != text.data() + text.size())
        throw std::invalid_argument(flag + " expects a number, got '" + text + "'");
    return value;
}

// Seconds are turned into frame counts; a year is more than any run needs and keeps the count exact.
constexpr double kMaxSeconds = 365.0 * 24 * 3600;
// Largest side accepted, itself included, for --resolution and --check-layout alike.
constexpr int kMaxWindowSide = 16384;

// from_chars reads "inf" and "nan" as valid doubles, hence the isfinite test: a NaN would slip
// past both comparisons, as each of them is false for it.
double seconds(const std::string& flag, const std::string& text) {
    const double value = number<double>(flag, text);
    if (!std::isfinite(value) || value < 0 || value > kMaxSeconds)
        throw std::invalid_argument(flag + " expects seconds from 0 to " +
                                    std::to_string(static_cast<long>(kMaxSeconds)) + ", got '" + text + "'");
    return value;
}

// An empty folder or file name would quietly mean another one (the default folder, no file).
const std::string& nonEmpty(const std::string& flag, const std::string& text, const char* what) {
    if (text.empty()) throw std::invalid_argument(flag + " expects " + what + ", got ''");
    // This is the caller's own string, not a copy, so it must be used while that string lives.
    return text;
}

// A stream drops trailing zeros, so 2.5 is shown as "2.5" where std::to_string would give
// "2.500000".
std::string formatSeconds(double value) {
    std::ostringstream text;
    text << value;
    return text.str();
}

// Splits at the first x: "1280x720" gives "1280" and "720". In "1280x720x2" the second part is
// "720x2", which number() refuses, as it does the empty part of "x720".
std::pair<int, int> windowSize(const std::string& flag, const std::string& text) {
    const auto x = text.find('x');
    if (x == std::string::npos) throw std::invalid_argument(flag + " expects WxH, got '" + text + "'");
    const int width = number<int>(flag, text.substr(0, x)), height = number<int>(flag, text.substr(x + 1));
    if (width < 1 || height < 1 || width > kMaxWindowSide || height > kMaxWindowSide)
        throw std::invalid_argument(flag + " expects a width and a height from 1 to " + std::to_string(kMaxWindowSide) +
                                    ", got '" + text + "'");
    return {width, height};
}

// The loop takes the pieces that end in a comma and the line after it takes the last one. In
// "800x600,1280x720" the comma is at 7, so the first piece is characters 0 to 6 and the rest
// starts at 8. An empty piece, as after a trailing comma, has no x and is refused, so the result
// holds at least one size; run() relies on that to tell that the check was asked for.
std::vector<std::pair<int, int>> windowSizes(const std::string& flag, const std::string& text) {
    std::vector<std::pair<int, int>> sizes;
    std::size_t from = 0;
    for (std::size_t comma; (comma = text.find(',', from)) != std::string::npos; from = comma + 1)
        sizes.push_back(windowSize(flag, text.substr(from, comma - from)));
    sizes.push_back(windowSize(flag, text.substr(from)));
    return sizes;
}
}  // namespace

// Kept by hand: a flag added to parseOptions appears here only when its line is added too. The
// string is static, so the caller has nothing to free.
const char* usageText() {
    return "Usage: vimo [options] [disable_connectivity]\n"
           "  --help                 show this text\n"
           "  --headless             no window, null back-ends, simulated clock at a fixed step\n"
           "  --frames N             stop after N frames\n"
           "  --seconds S            stop after S seconds (simulated when headless)\n"
           "  --scene NAME           after the start-up and the logo, the named scene instead of the menu\n"
           "  --autoplay             a scripted child plays the demo road; exits 0 when it was completed\n"
           "  --seed N               seed of the random source (default: random)\n"
           "  --data-dir DIR         persistent data folder\n"
           "  --documents-dir DIR    documents folder\n"
           "  --appdata-dir DIR      application-data folder\n"
           "  --assets-dir DIR       packaged assets folder\n"
           "  --pack DIR             run the content pack in DIR (its pack.json, levels and media) instead of the\n"
           "                         installed one\n"
           "  --screenshot FILE.png  write what the window shows (see --at)\n"
           "  --at S                 when to take the screenshot, in seconds (default 1)\n"
           "  --windowed | --fullscreen | --resolution WxH   window options\n"
           "  --kiosk                full screen, kept awake; quitting and the settings ask a parent's question\n"
           "  --record FILE          write the session (input, outside results, what happened) to FILE\n"
           "  --replay FILE          run a recorded session again headless and report whether it matches\n"
           "  --check-content        list every scene, video, sound, picture, text key or file the product\n"
           "                         names but lacks, and every fault of the pack (see --pack); exits 1 if any\n"
           "  --check-layout WxH[,WxH...]  list, scene by scene and size by size, every button or text that\n"
           "                         leaves the screen, overlaps a button or is too small to tap; exits 1 if any\n"
           "  --export-progress FILE.csv  write every recorded game result (one row each) to FILE.csv\n"
           "  --profile NAME         with --export-progress: only this child's results\n"
           "  --gpu-renderer         draw with the GPU renderer instead of the (smaller, quicker to start) CPU one\n";
}

Options parseOptions(const std::vector<std::string>& args) {
    Options o;
    for (std::size_t i = 0; i < args.size(); ++i) {
        // Bound to the flag itself: it still names the flag after value() has moved i on to the
        // next argument, which the error messages need.
        const std::string& a = args[i];
        // Takes the next argument and moves i past it, so the loop does not read it again as an
        // option. It is taken whatever it looks like: in "--frames -5" the -5 arrives as a value
        // and is refused by the check after the loop. Call it once per option, as each call uses
        // up one argument.
        auto value = [&]() -> const std::string& {
            if (i + 1 >= args.size()) throw std::invalid_argument(a + " needs a value");
            return args[++i];
        };
        // Each match overwrites the field, so the last of several wins: "--windowed --fullscreen"
        // gives full screen. Only unmatched arguments that begin with two dashes are errors;
        // others, a single-dash one included, are kept in order as plain arguments.
        if (a == "--help" || a == "-h") o.help = true;
        else if (a == "--headless")
            o.headless = true;
        else if (a == "--autoplay")
            o.autoplay = true;
        else if (a == "--frames")
            o.frames = number<long long>(a, value());
        else if (a == "--seconds")
            o.seconds = seconds(a, value());
        else if (a == "--scene")
            o.scene = value();
        else if (a == "--seed")
            o.seed = number<std::uint64_t>(a, value());
        else if (a == "--data-dir")
            o.dataDir = nonEmpty(a, value(), "a folder");
        else if (a == "--documents-dir")
            o.documentsDir = nonEmpty(a, value(), "a folder");
        else if (a == "--appdata-dir")
            o.appDataDir = nonEmpty(a, value(), "a folder");
        else if (a == "--assets-dir")
            o.assetsDir = nonEmpty(a, value(), "a folder");
        else if (a == "--pack")
            o.pack = nonEmpty(a, value(), "a folder");
        else if (a == "--screenshot")
            o.screenshot = nonEmpty(a, value(), "a file name");
        else if (a == "--at")
            o.screenshotAt = seconds(a, value());
        else if (a == "--windowed")
            o.fullscreen = false;
        else if (a == "--fullscreen")
            o.fullscreen = true;
        else if (a == "--kiosk")
            o.kiosk = true;
        else if (a == "--gpu-renderer")
            o.gpuRenderer = true;
        else if (a == "--record")
            o.record = nonEmpty(a, value(), "a file name");
        else if (a == "--replay")
            o.replay = nonEmpty(a, value(), "a file name");
        else if (a == "--check-content")
            o.checkContent = true;
        else if (a == "--check-layout")
            o.checkLayout = windowSizes(a, value());
        else if (a == "--export-progress")
            o.exportProgress = nonEmpty(a, value(), "a file name");
        else if (a == "--profile")
            o.profile = nonEmpty(a, value(), "a profile name");
        else if (a == "--resolution")
            o.resolution = windowSize(a, value());
        else if (a.rfind("--", 0) == 0)
            throw std::invalid_argument("unknown option " + a);
        else
            o.plainArguments.push_back(a);
    }
    if (o.frames && *o.frames < 0) throw std::invalid_argument("--frames must not be negative");
    // Both name the assets folder, so one would silently replace the other.
    if (o.pack && o.assetsDir) throw std::invalid_argument("--pack and --assets-dir cannot be combined");
    if (o.record && o.replay) throw std::invalid_argument("--record and --replay cannot be combined");
    if (o.profile && !o.exportProgress) throw std::invalid_argument("--profile goes with --export-progress");
    // The default of 1 second counts too: "--screenshot a.png --seconds 0.5" is refused although
    // --at was not given, as 1 > 0.5. A moment equal to the end is accepted.
    if (o.screenshot && o.seconds && o.screenshotAt > *o.seconds)
        throw std::invalid_argument("--at " + formatSeconds(o.screenshotAt) +
                                    " is after the end of the run (--seconds " + formatSeconds(*o.seconds) +
                                    "): the screenshot would never be taken");
    return o;
}

}  // namespace app
