#include "engine/platform/atomic_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <optional>
#include <string>

namespace engine::platform {

namespace fs = std::filesystem;

namespace {

std::error_code lastError() { return {errno, std::generic_category()}; }

std::error_code writeAll(int fd, std::string_view bytes) {
    // write may take only part of the data: if 4 of 10 bytes go out, the next round sends the
    // other 6. A call interrupted by a signal is repeated.
    while (!bytes.empty()) {
        ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return lastError();
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return {};
}

std::error_code syncFolder(const fs::path& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return lastError();
    // The error is captured before close, which could overwrite errno.
    std::error_code ec = ::fsync(fd) == 0 ? std::error_code{} : lastError();
    ::close(fd);
    return ec;
}

constexpr std::string_view kTemporarySuffix = ".XXXXXX";
constexpr int kCreateAttempts = 5;

// The target's name when `name` is one of its temporary files: "." + target + "." + six letters or
// digits, as mkostemp makes them.
std::optional<std::string_view> targetOfTemporary(std::string_view name) {
    if (name.size() < 1 + 1 + kTemporarySuffix.size() || name.front() != '.') return std::nullopt;
    const std::string_view suffix = name.substr(name.size() - kTemporarySuffix.size());
    if (suffix.front() != '.' || !std::all_of(suffix.begin() + 1, suffix.end(),
                                              [](char c) { return std::isalnum(static_cast<unsigned char>(c)); }))
        return std::nullopt;
    return name.substr(1, name.size() - 1 - kTemporarySuffix.size());
}

// Owns the temporary file until it has been renamed over the target; removes it on every other exit.
// Holds an exclusive lock on it all along, so that a sweep of leftovers never takes it.
class TemporaryFile {
public:
    explicit TemporaryFile(const fs::path& target) {
        for (int attempt = 0; attempt < kCreateAttempts && fd_ < 0; ++attempt) {
            std::string pattern =
                (target.parent_path() / ("." + target.filename().string() + std::string(kTemporarySuffix))).string();
            const int fd = ::mkostemp(pattern.data(), O_CLOEXEC);
            if (fd < 0) return;
            struct stat created {};
            // A sweep may have taken the file between its creation and the lock: then it has no name.
            if (::flock(fd, LOCK_EX) == 0 && ::fstat(fd, &created) == 0 && created.st_nlink > 0) {
                fd_ = fd;
                path_ = pattern;
            } else {
                ::close(fd);
            }
        }
    }
    ~TemporaryFile() {
        if (!path_.empty()) ::unlink(path_.c_str());
        closeFile();
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    int fd() const { return fd_; }
    const fs::path& path() const { return path_; }
    std::error_code closeFile() {
        if (fd_ < 0) return {};
        int rc = ::close(fd_);
        // Cleared even when close fails, so the destructor does not close the same number again.
        fd_ = -1;
        return rc == 0 ? std::error_code{} : lastError();
    }
    void keep() { path_.clear(); }

private:
    int fd_ = -1;
    fs::path path_;
};

}  // namespace

std::error_code writeFileAtomically(const fs::path& target, std::string_view bytes, const AtomicWriteHooks& hooks) {
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    errno = 0;
    TemporaryFile temp(folder / target.filename());
    if (temp.fd() < 0) return errno != 0 ? lastError() : std::make_error_code(std::errc::file_exists);

    // mkostemp makes it 0600; an explicit mode keeps it so under any umask.
    if (::fchmod(temp.fd(), S_IRUSR | S_IWUSR) != 0) return lastError();
    if (auto ec = writeAll(temp.fd(), bytes)) return ec;
    if (::fsync(temp.fd()) != 0) return lastError();

    if (hooks.beforeRename) hooks.beforeRename(temp.path());
    // Renamed while still locked: until then a sweep must see a write in progress.
    if (::rename(temp.path().c_str(), target.c_str()) != 0) return lastError();
    temp.keep();
    if (auto ec = temp.closeFile()) return ec;
    return syncFolder(folder);
}

std::size_t removeLeftoverTemporaryFiles(const fs::path& folder,
                                         const std::function<bool(std::string_view fileName)>& isTarget) {
    std::size_t removed = 0;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        const auto target = targetOfTemporary(name);
        if (!target || !isTarget(*target) || !it->is_regular_file(ec)) continue;
        const int fd = ::open(it->path().c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
        if (fd < 0) continue;
        // A writer alive holds the lock; a dead one's lock went with it.
        struct stat locked {
        }, named{};
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstat(fd, &locked) == 0 &&
            ::lstat(it->path().c_str(), &named) == 0 && locked.st_ino == named.st_ino &&
            locked.st_dev == named.st_dev && ::unlink(it->path().c_str()) == 0)
            ++removed;
        ::close(fd);
    }
    return removed;
}

}  // namespace engine::platform
