#pragma once
// Reads of files that must be regular files of a bounded size. A FIFO, device or folder in their
// place is refused at once instead of blocking the reader or feeding it without end, and so is a
// file larger than what its kind can need.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace engine::platform {

// What each kind of file the program reads may weigh; real ones are far smaller.
inline constexpr std::uint64_t kMaxTextFileBytes = 16ull << 20;  // settings, preferences, product, areas, texts
inline constexpr std::uint64_t kMaxVideoFileBytes = 4ull << 30;
inline constexpr std::uint64_t kMaxSoundFileBytes = 256ull << 20;
inline constexpr std::uint64_t kMaxPictureFileBytes = 64ull << 20;
inline constexpr std::uint64_t kMaxFontFileBytes = 64ull << 20;

// An open regular file; the descriptor is closed with it.
class RegularFile {
public:
    // None when `file` is not a regular file or is larger than `maxBytes`; `whyNot` says why ("not a
    // regular file", "larger than N bytes" or the system's error text).
    static std::optional<RegularFile> open(const std::filesystem::path& file, std::uint64_t maxBytes,
                                           std::string& whyNot);
    ~RegularFile();
    RegularFile(RegularFile&& other) noexcept;
    RegularFile& operator=(RegularFile&& other) noexcept;
    RegularFile(const RegularFile&) = delete;
    RegularFile& operator=(const RegularFile&) = delete;

    std::uint64_t size() const { return size_; }  // when it was opened
    // Up to `size` bytes, never past the bound it was opened with; 0 at the end, -1 on an error
    // (errno says which).
    std::ptrdiff_t read(char* data, std::size_t size);

private:
    RegularFile(int fd, std::uint64_t size, std::uint64_t maxBytes) : fd_(fd), size_(size), left_(maxBytes) {}
    int fd_ = -1;
    std::uint64_t size_ = 0, left_ = 0;
};

// The file's bytes; none when it could not be read (see RegularFile::open). A file that grows past
// `maxBytes` while it is read is refused too.
std::optional<std::string> readRegularFile(const std::filesystem::path& file, std::string& whyNot,
                                           std::uint64_t maxBytes = kMaxTextFileBytes);

// For readers that open files by name themselves (decoders): whether `file` is now a regular file no
// larger than `maxBytes`.
bool isBoundedRegularFile(const std::filesystem::path& file, std::uint64_t maxBytes, std::string& whyNot);

}  // namespace engine::platform
