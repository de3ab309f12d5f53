#include "engine/platform/folders.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <sstream>
#include <vector>

#include "engine/platform/regular_file.h"

#ifndef VIMO_INSTALLED_ASSETS_DIR
#define VIMO_INSTALLED_ASSETS_DIR ""
#endif

namespace engine::platform {

namespace fs = std::filesystem;

namespace {

// XDG says relative values are invalid and must be ignored.
std::optional<fs::path> absoluteVariable(const EnvironmentLookup& environment, const char* name) {
    auto value = environment(name);
    if (!value || value->empty() || (*value)[0] != '/') return std::nullopt;
    return fs::path(*value);
}

fs::path homeFolder(const EnvironmentLookup& environment) {
    if (auto home = absoluteVariable(environment, "HOME")) return *home;
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    // The call can return 0 with no entry found, hence the check on found. pw_dir points into
    // buffer, so the path is built before buffer goes out of scope.
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_dir)
        return fs::path(found->pw_dir);
    return fs::temp_directory_path();
}

// Reads XDG_DOCUMENTS_DIR="$HOME/..." from user-dirs.dirs, the file xdg-user-dirs maintains.
std::optional<fs::path> documentsFromUserDirs(const fs::path& configHome, const fs::path& home) {
    std::string whyNot;
    std::istringstream in(readRegularFile(configHome / "user-dirs.dirs", whyNot).value_or(""));
    const std::string key = "XDG_DOCUMENTS_DIR=\"";
    for (std::string line; std::getline(in, line);) {
        if (line.rfind(key, 0) != 0 || line.size() < key.size() + 1 || line.back() != '"') continue;
        std::string value = line.substr(key.size(), line.size() - key.size() - 1);
        if (value.rfind("$HOME", 0) == 0) return home / fs::path(value.substr(5)).relative_path();
        if (!value.empty() && value[0] == '/') return fs::path(value);
    }
    return std::nullopt;
}

}  // namespace

fs::path executableFolder() {
    std::error_code ec;
    auto exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::current_path() : exe.parent_path();
}

fs::path packagedAssetsFolder(const fs::path& executableFolder, const fs::path& installedAssetsFolder) {
    const fs::path bundle = executableFolder / "assets";
    // A program in /opt/app/bin tries /opt/app/bin/assets, then /opt/app/share/vimo, then the
    // installed folder. The error_code overload makes an inaccessible candidate count as absent
    // instead of throwing.
    for (const fs::path& candidate :
         {bundle, executableFolder.parent_path() / "share" / kProductFolderName, installedAssetsFolder}) {
        std::error_code ec;
        if (!candidate.empty() && fs::is_directory(candidate, ec)) return candidate;
    }
    return bundle;
}

std::optional<std::string> systemEnvironment(const char* name) {
    const char* value = std::getenv(name);
    if (!value) return std::nullopt;
    return std::string(value);
}

Folders resolveFolders(const Folders& overrides, const EnvironmentLookup& environment) {
    const fs::path home = homeFolder(environment);
    const fs::path dataHome = absoluteVariable(environment, "XDG_DATA_HOME").value_or(home / ".local/share");
    const fs::path configHome = absoluteVariable(environment, "XDG_CONFIG_HOME").value_or(home / ".config");

    Folders folders = overrides;
    if (folders.persistentData.empty()) folders.persistentData = dataHome / kProductFolderName;
    if (folders.appData.empty()) folders.appData = configHome / kProductFolderName;
    if (folders.assets.empty()) folders.assets = packagedAssetsFolder(executableFolder(), VIMO_INSTALLED_ASSETS_DIR);
    if (folders.documents.empty()) {
        // The environment variable wins over user-dirs.dirs, and the plain Documents folder is
        // used when neither gives a path.
        auto documents = absoluteVariable(environment, "XDG_DOCUMENTS_DIR");
        if (!documents) documents = documentsFromUserDirs(configHome, home);
        folders.documents = documents.value_or(home / "Documents");
    }
    return folders;
}

std::error_code createPrivateFolders(const fs::path& folder) {
    fs::path built;
    for (const auto& part : folder) {
        built /= part;
        if (part == built.root_path() || part == built.root_directory()) continue;
        if (::mkdir(built.c_str(), S_IRWXU) != 0 && errno != EEXIST) return {errno, std::generic_category()};
    }
    std::error_code ec;
    if (!fs::is_directory(folder, ec) && !ec) ec = std::make_error_code(std::errc::not_a_directory);
    return ec;
}

std::error_code createWritableFolders(const Folders& folders) {
    for (const auto& folder : {folders.persistentData, folders.appData}) {
        if (auto ec = createPrivateFolders(folder)) return ec;
        // Made by an older version under the umask, perhaps; only its owner may change it.
        struct stat made {};
        if (::stat(folder.c_str(), &made) == 0 && made.st_uid == ::geteuid() && (made.st_mode & 077) != 0)
            ::chmod(folder.c_str(), made.st_mode & 07700);
    }
    return {};
}

}  // namespace engine::platform
