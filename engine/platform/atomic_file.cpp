/*
 * Writes the bytes to a temporary file and swaps it in by renaming, returning the first failure as
 * an error code built from errno. TemporaryFile's destructor cleans up on early returns and when
 * the hook throws, so the steps need no cleanup of their own.
 */
#include "engine/platform/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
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

// Owns the temporary file until it has been renamed over the target; removes it on every other exit.
class TemporaryFile {
public:
    explicit TemporaryFile(const fs::path& target) {
        // mkostemp replaces the six X characters in place, so pattern holds the real name
        // afterwards.
        std::string pattern = (target.parent_path() / ("." + target.filename().string() + ".XXXXXX")).string();
        fd_ = ::mkostemp(pattern.data(), O_CLOEXEC);
        if (fd_ >= 0) path_ = pattern;
    }
    ~TemporaryFile() {
        closeFile();
        if (!path_.empty()) ::unlink(path_.c_str());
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
    // A bare file name has an empty parent path, and syncFolder needs a folder it can open.
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    TemporaryFile temp(folder / target.filename());
    if (temp.fd() < 0) return lastError();

    struct stat existing {};
    // The mask strips the file type bits, so 0100644 becomes 0644.
    if (::stat(target.c_str(), &existing) == 0 && ::fchmod(temp.fd(), existing.st_mode & 07777) != 0)
        return lastError();
    if (auto ec = writeAll(temp.fd(), bytes)) return ec;
    if (::fsync(temp.fd()) != 0) return lastError();
    // Closed before the rename, so a late write error still leaves the old target in place.
    if (auto ec = temp.closeFile()) return ec;

    if (hooks.beforeRename) hooks.beforeRename(temp.path());
    if (::rename(temp.path().c_str(), target.c_str()) != 0) return lastError();
    temp.keep();
    // An error from here comes after the rename, so the target already has the new content.
    return syncFolder(folder);
}

}  // namespace engine::platform
