#include "src/common/logging/call_stack.h"

#include <dlfcn.h>
#include <execinfo.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <shared_mutex>
#include <string_view>
#include <unordered_map>

#include "src/common/logging/demangle.h"

namespace VimoUtils::Common::Logging {

namespace {

constexpr int MAX_FRAMES = 64;
constexpr std::string_view FRAME_PREFIX = "at ";
constexpr std::string_view LOGGING_NAMESPACE = "VimoUtils::Common::Logging";

// Whether the frame's function belongs to the logging code. Function templates demangle with their
// return type first ("at void VimoUtils::...::RemoveLogger<...>()"), so a name after a blank at the top
// level counts as well; names that only appear inside template arguments or parameters do not.
bool IsLoggingFrame(std::string_view line) {
    if (!line.starts_with(FRAME_PREFIX)) return false;
    const std::string_view name = line.substr(FRAME_PREFIX.size());
    int depth = 0;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const char c = name[i];
        if (c == '<') ++depth;
        if (c == '>') --depth;
        if (depth == 0 && c == '(') return false;
        const bool startsName = i == 0 || (depth == 0 && name[i - 1] == ' ');
        if (startsName && name.substr(i).starts_with(LOGGING_NAMESPACE)) return true;
    }
    return false;
}

std::string DescribeFrame(void* address) {
    Dl_info info{};
    if (dladdr(address, &info) == 0) {
        char text[32];
        std::snprintf(text, sizeof text, "at %p", address);
        return text;
    }
    const std::string module =
        info.dli_fname ? std::filesystem::path(info.dli_fname).filename().string() : std::string("?");
    if (info.dli_sname) return "at " + Demangle(info.dli_sname) + " in " + module;
    // No exported symbol: module and offset are enough to resolve the line later (addr2line).
    const auto offset = reinterpret_cast<std::uintptr_t>(address) - reinterpret_cast<std::uintptr_t>(info.dli_fbase);
    char text[64];
    std::snprintf(text, sizeof text, "+0x%jx", static_cast<std::uintmax_t>(offset));
    return "at " + module + text;
}

class FrameNames {
public:
    std::string Describe(void* address) {
        {
            std::shared_lock read(mutex_);
            auto found = names_.find(address);
            if (found != names_.end()) return found->second;
        }
        std::string name = DescribeFrame(address);
        std::unique_lock write(mutex_);
        return names_.emplace(address, std::move(name)).first->second;
    }

private:
    std::shared_mutex mutex_;
    std::unordered_map<void*, std::string> names_;
};

FrameNames& frameNames() {
    static FrameNames names;
    return names;
}

}  // namespace

std::vector<std::string> CaptureCallStack() {
    void* addresses[MAX_FRAMES];
    const int count = backtrace(addresses, MAX_FRAMES);
    std::vector<std::string> frames;
    frames.reserve(static_cast<std::size_t>(count > 0 ? count : 0));
    for (int i = 0; i < count; ++i) frames.push_back(frameNames().Describe(addresses[i]));
    return frames;
}

std::vector<std::string> WithoutLoggingFrames(const std::vector<std::string>& frames) {
    std::vector<std::string> kept;
    kept.reserve(frames.size());
    for (const auto& frame : frames) {
        const auto start = frame.find_first_not_of(" \t");
        if (start == std::string::npos) continue;
        std::string_view line = std::string_view(frame).substr(start);
        if (IsLoggingFrame(line)) continue;
        kept.emplace_back(line);
    }
    return kept;
}

}  // namespace VimoUtils::Common::Logging
