#pragma once
// The folders the application reads and writes. Every one can be overridden (command line, tests);
// the rest default to the XDG locations of the current user.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <system_error>

namespace engine::platform {

// Name of the per-product folder under the XDG data and config homes.
inline constexpr const char* kProductFolderName = "vimo";

struct Folders {
    std::filesystem::path persistentData;  // writable, kept across runs: $XDG_DATA_HOME/vimo
    std::filesystem::path assets;          // packaged read-only content: see packagedAssetsFolder
    std::filesystem::path documents;       // the user's documents folder: XDG_DOCUMENTS_DIR or ~/Documents
    std::filesystem::path appData;         // per-product application data: $XDG_CONFIG_HOME/vimo
};

// Reads one environment variable; injectable so tests do not depend on the caller's environment.
using EnvironmentLookup = std::function<std::optional<std::string>(const char* name)>;
std::optional<std::string> systemEnvironment(const char* name);

// Non-empty fields of `overrides` win; empty ones get their default.
Folders resolveFolders(const Folders& overrides = {}, const EnvironmentLookup& environment = systemEnvironment);

// The folder of the running program (the current folder if it cannot be told).
std::filesystem::path executableFolder();

// Where the packaged content is when no folder is given: <executable folder>/assets (a bundle), then
// <executable folder>/../share/vimo (an installed tree, wherever it was moved), then the install
// prefix's share/vimo; the first that exists, else the bundle folder.
std::filesystem::path packagedAssetsFolder(const std::filesystem::path& executableFolder,
                                           const std::filesystem::path& installedAssetsFolder);

// Creates `folder` and whichever of its parents are missing, each open to its owner only (0700).
std::error_code createPrivateFolders(const std::filesystem::path& folder);

// Creates the writable per-product folders (persistent data, application data) when missing, and
// closes them to everyone but their owner: they hold the settings and the logs.
std::error_code createWritableFolders(const Folders& folders);

}  // namespace engine::platform
