#include "engine/platform/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

namespace engine::platform {

namespace {
std::string largerThan(std::uint64_t maxBytes) { return "larger than " + std::to_string(maxBytes) + " bytes"; }
}  // namespace

std::optional<RegularFile> RegularFile::open(const std::filesystem::path& file, std::uint64_t maxBytes,
                                             std::string& whyNot) {
    // O_NONBLOCK: opening a FIFO without a writer would otherwise wait forever.
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        whyNot = std::strerror(errno);
        return std::nullopt;
    }
    RegularFile opened(fd, 0, maxBytes);
    struct stat status {};
    if (::fstat(fd, &status) != 0) {
        whyNot = std::strerror(errno);
        return std::nullopt;
    }
    if (!S_ISREG(status.st_mode)) {
        whyNot = "not a regular file";
        return std::nullopt;
    }
    opened.size_ = static_cast<std::uint64_t>(std::max<off_t>(status.st_size, 0));
    if (opened.size_ > maxBytes) {
        whyNot = largerThan(maxBytes);
        return std::nullopt;
    }
    return opened;
}

RegularFile::~RegularFile() {
    if (fd_ >= 0) ::close(fd_);
}

RegularFile::RegularFile(RegularFile&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), size_(other.size_), left_(other.left_) {}

RegularFile& RegularFile::operator=(RegularFile&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = std::exchange(other.fd_, -1);
        size_ = other.size_;
        left_ = other.left_;
    }
    return *this;
}

std::ptrdiff_t RegularFile::read(char* data, std::size_t size) {
    // One byte past the bound is asked for, so that a file that grew is told from one that ended.
    size = static_cast<std::size_t>(std::min<std::uint64_t>(size, left_ + 1));
    for (;;) {
        const ssize_t n = ::read(fd_, data, size);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return -1;
        if (static_cast<std::uint64_t>(n) > left_) {
            errno = EFBIG;
            return -1;
        }
        left_ -= static_cast<std::uint64_t>(n);
        return n;
    }
}

std::optional<std::string> readRegularFile(const std::filesystem::path& file, std::string& whyNot,
                                           std::uint64_t maxBytes) {
    auto opened = RegularFile::open(file, maxBytes, whyNot);
    if (!opened) return std::nullopt;
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(opened->size()));
    char block[65536];
    for (;;) {
        const std::ptrdiff_t n = opened->read(block, sizeof block);
        if (n < 0) {
            whyNot = errno == EFBIG ? largerThan(maxBytes) : std::strerror(errno);
            return std::nullopt;
        }
        if (n == 0) return bytes;
        bytes.append(block, static_cast<std::size_t>(n));
    }
}

bool isBoundedRegularFile(const std::filesystem::path& file, std::uint64_t maxBytes, std::string& whyNot) {
    return RegularFile::open(file, maxBytes, whyNot).has_value();
}

}  // namespace engine::platform
