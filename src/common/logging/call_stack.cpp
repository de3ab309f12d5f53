#include "src/common/logging/call_stack.h"

#include <dlfcn.h>
#include <execinfo.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <mutex>
#include <shared_mutex>
#include <string_view>
#include <unordered_map>

#include "src/common/logging/demangle.h"

namespace VimoUtils::Common::Logging {

namespace {

constexpr int MAX_FRAMES = 64;
// Distinct stacks whose text is kept; past that, further ones are resolved each time.
constexpr std::size_t MAX_CACHED_STACKS = 4096;
constexpr std::string_view FRAME_PREFIX = "at ";
constexpr std::string_view LOGGING_NAMESPACE = "VimoUtils::Common::Logging::";
constexpr std::string_view ENGINE_CONSOLE = "engine::ConsoleLog::";

using Addresses = std::vector<void*>;

// The system unwinder walks a stack in a few microseconds; libunwind, when installed, caches frame
// layouts and is many times faster. Loaded privately so it does not take over exception unwinding.
// Not under ThreadSanitizer: libunwind's per-thread cache is freed at thread exit after the sanitizer
// has let go of the thread, which crashes it. Nor under AddressSanitizer: its leak check at exit walks
// the thread-local storage of libraries loaded at run time and crashes on libunwind's.
using Unwinder = int (*)(void**, int);
Unwinder FastUnwinder() {
#if defined(__SANITIZE_THREAD__) || defined(__SANITIZE_ADDRESS__)
    return nullptr;
#else
    static const Unwinder unwinder = []() -> Unwinder {
        void* library = dlopen("libunwind.so.8", RTLD_NOW | RTLD_LOCAL);
        return library ? reinterpret_cast<Unwinder>(dlsym(library, "unw_backtrace")) : nullptr;
    }();
    return unwinder;
#endif
}

// Whether the frame's function is named with `prefix`. Function templates demangle with their return
// type first ("at void VimoUtils::...::RemoveLogger<...>()"), so a name after a blank at the top level
// counts as well; names that only appear inside template arguments or parameters do not.
bool NamesFunctionIn(std::string_view line, std::string_view prefix) {
    if (!line.starts_with(FRAME_PREFIX)) return false;
    const std::string_view name = line.substr(FRAME_PREFIX.size());
    int depth = 0;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const char c = name[i];
        if (c == '<') ++depth;
        if (c == '>') --depth;
        if (depth == 0 && c == '(') return false;
        const bool startsName = i == 0 || (depth == 0 && name[i - 1] == ' ');
        if (startsName && name.substr(i).starts_with(prefix)) return true;
    }
    return false;
}

// The logging code: the facade and its sinks, and the engine console that hands captured lines over.
bool IsLoggingFrame(std::string_view line) {
    return NamesFunctionIn(line, LOGGING_NAMESPACE) || NamesFunctionIn(line, ENGINE_CONSOLE);
}

// Frames that only pass a call on: the standard library's call wrappers, the engine's event delivery,
// and functions without an exported name (file-local helpers of the logging code among them).
bool IsPassingFrame(std::string_view line) {
    if (NamesFunctionIn(line, "std::") || NamesFunctionIn(line, "__gnu_cxx::") ||
        NamesFunctionIn(line, "engine::Event<"))
        return true;
    const std::string_view name = line.substr(std::min(line.size(), FRAME_PREFIX.size()));
    return name.find(' ') == std::string_view::npos &&
           (name.starts_with("0x") || name.find("+0x") != std::string_view::npos);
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

std::vector<std::string> Describe(const Addresses& addresses) {
    std::vector<std::string> frames;
    frames.reserve(addresses.size());
    for (void* address : addresses) frames.push_back(DescribeFrame(address));
    return frames;
}

std::string Join(const std::vector<std::string>& lines) {
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) text += '\n';
        text += lines[i];
    }
    return text;
}

struct AddressesHash {
    std::size_t operator()(const Addresses& addresses) const {
        std::size_t hash = addresses.size();
        for (void* address : addresses) hash = hash * 1099511628211u ^ std::hash<void*>{}(address);
        return hash;
    }
};

class StackTexts {
public:
    std::string TextOf(const Addresses& addresses) {
        {
            std::shared_lock read(mutex_);
            const auto found = texts_.find(addresses);
            if (found != texts_.end()) return found->second;
        }
        std::string text = Join(WithoutLoggingFrames(Describe(addresses)));
        std::unique_lock write(mutex_);
        if (texts_.size() < MAX_CACHED_STACKS) texts_.emplace(addresses, text);
        return text;
    }

private:
    std::shared_mutex mutex_;
    std::unordered_map<Addresses, std::string, AddressesHash> texts_;
};

StackTexts& stackTexts() {
    static StackTexts texts;
    return texts;
}

}  // namespace

// Starts at the caller's frame: whatever the unwinder reports before it (its own frames, a sanitizer's
// interceptor) is not part of the program's stack.
__attribute__((noinline)) Addresses CaptureFrameAddresses() {
    void* addresses[MAX_FRAMES];
    const Unwinder fast = FastUnwinder();
    const int count = std::max(fast ? fast(addresses, MAX_FRAMES) : backtrace(addresses, MAX_FRAMES), 0);
    void** const end = addresses + count;
    void** const caller = std::find(addresses, end, __builtin_return_address(0));
    return Addresses(caller == end ? addresses : caller, end);
}

std::vector<std::string> CaptureCallStack() { return Describe(CaptureFrameAddresses()); }

// The innermost frames up to the outermost logging frame reached through logging and passing frames
// alone are the way into the sink; further out only frames of the logging code itself are left out.
std::vector<std::string> WithoutLoggingFrames(const std::vector<std::string>& frames) {
    std::vector<std::string_view> lines;
    lines.reserve(frames.size());
    for (const auto& frame : frames) {
        const auto start = frame.find_first_not_of(" \t");
        if (start != std::string::npos) lines.push_back(std::string_view(frame).substr(start));
    }
    std::size_t entry = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (IsLoggingFrame(lines[i])) entry = i + 1;
        else if (!IsPassingFrame(lines[i]))
            break;
    }
    std::vector<std::string> kept;
    kept.reserve(lines.size() - entry);
    for (std::size_t i = entry; i < lines.size(); ++i)
        if (!NamesFunctionIn(lines[i], LOGGING_NAMESPACE)) kept.emplace_back(lines[i]);
    return kept;
}

std::string CallStackText() { return stackTexts().TextOf(CaptureFrameAddresses()); }

}  // namespace VimoUtils::Common::Logging
