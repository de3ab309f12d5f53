/*
 * Reads a file whole into a string after checking that it is a regular file. Descriptor owns the
 * open descriptor, so the early returns close it too.
 */
#include "engine/platform/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine::platform {

namespace {

class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

}  // namespace

std::optional<std::string> readRegularFile(const std::filesystem::path& file, std::string& whyNot) {
    // O_NONBLOCK: opening a FIFO without a writer would otherwise wait forever.
    const Descriptor fd(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (fd.get() < 0) {
        whyNot = std::strerror(errno);
        return std::nullopt;
    }
    struct stat status {};
    // The check runs on the open descriptor rather than the path, so the file checked is the file
    // read even if the path is replaced in between.
    if (::fstat(fd.get(), &status) != 0) {
        whyNot = std::strerror(errno);
        return std::nullopt;
    }
    if (!S_ISREG(status.st_mode)) {
        whyNot = "not a regular file";
        return std::nullopt;
    }
    std::string bytes;
    // The size is a reservation hint; the loop runs until read() returns 0, so a file that grows
    // meanwhile is still read to its end.
    if (status.st_size > 0) bytes.reserve(static_cast<std::size_t>(status.st_size));
    char block[65536];
    for (;;) {
        const ssize_t n = ::read(fd.get(), block, sizeof block);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            whyNot = std::strerror(errno);
            return std::nullopt;
        }
        if (n == 0) return bytes;
        bytes.append(block, static_cast<std::size_t>(n));
    }
}

}  // namespace engine::platform
