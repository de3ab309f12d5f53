/*
 * Gives the logging tests inputs that repeat exactly and readers for what lands on disk.
 * FixedEnvironment bundles a folder with FixedTime and FixedStack, so file names and entry text
 * can be compared literally. ReadFile, SplitEntries and FirstLine then take a written file apart,
 * each working on the result of the one before.
 */
#pragma once
// Shared helpers for the logging tests: a scratch folder, a fixed clock and a fixed call stack.
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/console_log.h"
#include "src/common/logging/file/log_file_environment.h"

namespace logging_test {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

class ScratchFolder {
public:
    ScratchFolder() {
        // mkdtemp replaces the six X's in place, so it needs a writable buffer, and it creates the
        // folder under that unique name.
        std::string pattern = (fs::temp_directory_path() / "vimo_logging_XXXXXX").string();
        path_ = mkdtemp(pattern.data());
    }
    ~ScratchFolder() {
        std::error_code ignored;
        // The error_code overload keeps a failed cleanup from throwing out of the destructor.
        fs::remove_all(path_, ignored);
    }
    // A copy would delete the same folder a second time.
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

// 18 Dec 2026, 07:05:09 local time.
inline VimoUtils::Common::Logging::File::LocalTime FixedTime() {
    using namespace std::chrono;
    return local_days{year{2026} / December / 18} + 7h + 5min + 9s;
}
inline constexpr const char* FIXED_START = "18-12-2026-07-05-09";

inline constexpr const char* FIXED_STACK_TEXT = "at game::Crate::open() in test\nat main in test";
inline std::string FixedStack() { return FIXED_STACK_TEXT; }

inline VimoUtils::Common::Logging::File::LogFileEnvironment FixedEnvironment(const fs::path& folder,
                                                                             engine::Event<>* quitting = nullptr) {
    return {folder, quitting, FixedTime, FixedStack};
}

inline std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline std::vector<std::string> FileNames(const fs::path& folder) {
    std::vector<std::string> names;
    // directory_iterator gives no fixed order, hence the sort before names are compared.
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Entries end with an empty line and hold none inside.
inline std::vector<std::string> SplitEntries(const std::string& content) {
    std::vector<std::string> entries;
    std::size_t start = 0;
    // "a\n\nb\n\n" gives "a\n\n" and "b\n\n"; text after the last empty line is left out.
    for (std::size_t end; (end = content.find("\n\n", start)) != std::string::npos; start = end + 2) {
        entries.push_back(content.substr(start, end + 2 - start));
    }
    return entries;
}

// Without a newline, find returns npos and the whole entry comes back.
inline std::string FirstLine(const std::string& entry) { return entry.substr(0, entry.find('\n')); }

}  // namespace logging_test
