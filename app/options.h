#pragma once
// Command-line options of the vimo executable.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct Options {
    bool help = false;
    bool headless = false;
    bool autoplay = false;
    std::optional<long long> frames;
    std::optional<double> seconds;
    std::optional<std::string> scene;
    std::optional<std::uint64_t> seed;
    std::optional<std::string> dataDir, documentsDir, appDataDir, assetsDir;
    std::optional<std::string> pack;  // a pack folder, used as the assets folder
    std::optional<std::string> screenshot;
    double screenshotAt = 1.0;
    std::optional<bool> fullscreen;
    bool gpuRenderer = false;
    std::optional<std::pair<int, int>> resolution;
    std::optional<std::string> record, replay;
    bool checkContent = false;
    std::vector<std::pair<int, int>> checkLayout;  // sizes to check the layout at
    std::optional<std::string> exportProgress, profile;
    bool kiosk = false;
    std::vector<std::string> plainArguments;  // e.g. "disable_connectivity"
};

// Throws std::invalid_argument with a message for the user on a bad command line.
Options parseOptions(const std::vector<std::string>& args);
const char* usageText();

}  // namespace app
