/*
 * Fills temporary files in the persistent data folder, either at once from memory or a stream, or
 * over several frames from a packaged asset. Both ways check the free space, take a path from
 * GetTempFile and write through OutputFile. Temp files are recognised by name alone, so
 * GetTempFile and CleanTempFiles must agree on the prefix and the dot. The immediate calls report
 * failure by exception, the asset copy through the task it shares with its caller.
 */
#include "src/data/io_utility.h"

#include <fcntl.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <limits>
#include <sstream>
#include <vector>

#include "engine/core/world.h"
#include "engine/platform/regular_file.h"
#include "src/common/exceptions.h"
#include "src/data/data_log.h"
#include "src/data/plain_file_name.h"
#include "src/data/storage_environment.h"

namespace VimoUtils::Data::IO {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kTempPrefix = "vimo_tmp";
// Means the free space could not be found out; callers test for it first and then skip the space
// check.
constexpr std::int64_t kUnknownSpace = std::numeric_limits<std::int64_t>::max();

IOUtility::SpaceQuery& spaceQuery() {
    static IOUtility::SpaceQuery query;
    return query;
}

// Accepts "vimo_tmp.mp4" and "vimo_tmp0+.mp4" but not "vimo_tmp1". The dot matters because
// AndroidSecondaryStorage keeps its files in the same folder, and its key names cannot contain
// one.
bool isTempFileName(const std::string& name) {
    return name.starts_with(kTempPrefix) && name.find('.', kTempPrefix.size()) != std::string::npos;
}

// Closes the descriptor on every exit.
class OutputFile {
public:
    // O_EXCL makes the open fail when anything, even a symbolic link, already has this name, so
    // GetTempFile must have cleared the path first.
    explicit OutputFile(const std::string& path)
        : fd_(::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600)) {
        if (fd_ < 0) throw IOException("Could not create " + path + ": " + std::strerror(errno));
    }
    ~OutputFile() { ::close(fd_); }
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    void write(const char* data, std::size_t size) {
        // One call may take only part of the data: if 60 of 100 bytes go out, the next turn offers
        // the remaining 40.
        while (size > 0) {
            const ssize_t n = ::write(fd_, data, size);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) throw IOException(std::string("Could not write a temporary file: ") + std::strerror(errno));
            data += n;
            size -= static_cast<std::size_t>(n);
        }
    }

private:
    int fd_;
};

// A few blocks a frame: a large video is copied over several frames and the loop keeps answering.
constexpr int kCopyBlocksPerFrame = 8;

// Parameters are taken by value so they live in the coroutine's frame across suspensions. Open
// failures, read errors and timeouts end with done set but neither result nor error filled in;
// exceptions are kept in error.
engine::Routine extractAsset(std::string assetName, std::shared_ptr<PackagedAssetTask> task) {
    try {
        std::string whyNot;
        auto source = engine::platform::RegularFile::open(storageEnvironment().assets / assetName,
                                                          engine::platform::kMaxVideoFileBytes, whyNot);
        const auto file = source ? IOUtility::GetTempFile(fs::path(assetName).extension().string()) : std::nullopt;
        if (!source || !file) {
            if (!source) dataLog(engine::LogKind::Warning, {}, "Cannot copy " + assetName + ": " + whyNot);
            IOUtility::CleanTempFiles(true);
            task->done = true;
            co_return;
        }
        const std::int64_t available = IOUtility::GetAvailableSpace();
        if (available != kUnknownSpace && static_cast<std::uint64_t>(available) < source->size())
            throw IOException("Not enough space on device!");
        auto& clock = engine::World::current().time();
        const double deadline = clock.realtimeSinceStartup + IOUtility::kAssetTimeoutSeconds;
        bool copied = false;
        {
            // The enclosing scope closes the descriptor before the path is published or the
            // partial file is deleted.
            OutputFile out(*file);
            std::vector<char> block(IOUtility::kCopyBlockSize);
            for (int blocks = 1;; ++blocks) {
                const std::ptrdiff_t n = source->read(block.data(), block.size());
                if (n < 0) {
                    dataLog(engine::LogKind::Warning, {}, "Cannot copy " + assetName + ": " + std::strerror(errno));
                    break;
                }
                if (n == 0) {
                    copied = true;
                    break;
                }
                out.write(block.data(), static_cast<std::size_t>(n));
                // The deadline is checked only after a pause. If reads fill the block, a file of
                // seven blocks is copied in one go, as the eighth read returns 0 and ends the
                // loop; a file of eight pauses once.
                if (blocks % kCopyBlocksPerFrame == 0) {
                    co_await engine::NextFrame{};
                    if (clock.realtimeSinceStartup > deadline) {
                        dataLog(engine::LogKind::Warning, {}, "Copying " + assetName + " timed out");
                        break;
                    }
                }
            }
        }
        if (copied) {
            dataLog(engine::LogKind::Log, {}, "Extracted " + assetName + " to " + *file);
            task->result = {true, *file};
        } else {
            IOUtility::CleanTempFiles(true);
        }
    } catch (...) {
        task->error = std::current_exception();
        IOUtility::CleanTempFiles(true);  // no partial copy stays behind (a full disk)
    }
    // Set last, so a caller that sees done finds result or error already in place.
    task->done = true;
}

}  // namespace

std::string IOUtility::GetTempFolder() {
    const fs::path& folder = storageEnvironment().persistentData;
    std::error_code error;
    fs::create_directories(folder, error);
    return folder.string() + "/";
}

// Returns a free path without creating the file. For "mp4" it tries vimo_tmp.mp4, then
// vimo_tmp0+.mp4, vimo_tmp1+.mp4 and so on, moving on only when the existing file cannot be
// deleted. A call can therefore delete the file behind a path returned earlier for the same
// extension.
std::optional<std::string> IOUtility::GetTempFile(std::string_view extension) {
    while (extension.starts_with('.')) extension.remove_prefix(1);
    const std::string folder = GetTempFolder();
    std::string candidate = folder + std::string(kTempPrefix) + "." + std::string(extension);
    for (int failures = 0;;) {
        std::error_code error;
        // symlink_status looks at the link itself, so a dangling link counts as present and is
        // removed.
        if (!fs::exists(fs::symlink_status(candidate, error))) return candidate;
        if (fs::remove(candidate, error) && !error) return candidate;
        dataLog(engine::LogKind::Error, {}, "Could not delete old temp....");
        if (failures >= kMaxUndeletableTempFiles - 1) return std::nullopt;
        candidate = folder + std::string(kTempPrefix) + std::to_string(failures) + "+." + std::string(extension);
        ++failures;
    }
}

std::string IOUtility::WriteToTempFile(std::span<const std::uint8_t> data, std::string_view extension) {
    std::istringstream source(std::string(reinterpret_cast<const char*>(data.data()), data.size()));
    return WriteToTempFile(&source, static_cast<std::int64_t>(data.size()), extension);
}

std::string IOUtility::WriteToTempFile(std::istream* source, std::int64_t sourceLength, std::string_view extension) {
    if (!source) throw ArgumentNullException("Value cannot be null.", "source");
    const std::streampos position = source->tellg();
    // A stream that cannot seek is copied from where it stands; if its given length is 0 or less,
    // the space check is skipped.
    const bool seekable = position != std::streampos(-1);
    if (seekable) {
        source->seekg(0, std::ios::end);
        const std::int64_t end = source->tellg();
        if (sourceLength <= 0) sourceLength = std::max<std::int64_t>(0, end - std::int64_t(position));
        source->seekg(0, std::ios::beg);
    }
    // Called for its side effect: statvfs can only answer for a folder that exists.
    GetTempFolder();
    const std::int64_t available = GetAvailableSpace();
    if (available != kUnknownSpace && sourceLength > 0 && available < sourceLength)
        throw IOException("Not enough space on device!");
    const auto path = GetTempFile(extension);
    if (!path) throw IOException("Could not delete old temp file or use new one withing reason!");

    OutputFile out(*path);
    std::vector<char> block(kCopyBlockSize);
    // A last block shorter than the buffer makes read fail, yet gcount still counts its bytes; the
    // next attempt yields 0 and ends the loop.
    while (source->read(block.data(), static_cast<std::streamsize>(block.size())) || source->gcount() > 0)
        out.write(block.data(), static_cast<std::size_t>(source->gcount()));
    if (source->bad()) throw IOException("Could not read the source stream.");
    return *path;
}

std::int64_t IOUtility::GetAvailableSpace(const std::optional<std::string>& path) {
    const std::string target = path ? *path : storageEnvironment().persistentData.string();
    std::int64_t free = 0;
    const bool known = spaceQuery() ? spaceQuery()(target, free) : TryGetSpaceAndroid(target, free);
    return known ? free : kUnknownSpace;
}

bool IOUtility::TryGetSpaceAndroid(const std::string& path, std::int64_t& free) {
    struct statvfs stats {};
    if (::statvfs(path.c_str(), &stats) != 0) {
        dataLog(engine::LogKind::Log, {}, std::string("StatFs failed: ") + std::strerror(errno));
        return false;
    }
    // A zero block size would cause a division by zero below.
    if (stats.f_frsize == 0 || stats.f_blocks == 0) return false;
    const auto limit = static_cast<std::uint64_t>(kUnknownSpace - 1);
    // Dividing the limit avoids an overflowing product. 1000 blocks of 4096 bytes give 4096000; a
    // larger total than the limit is capped one below kUnknownSpace, so a huge volume is not
    // mistaken for an unknown one.
    free = stats.f_bavail > limit / stats.f_frsize ? kUnknownSpace - 1
                                                   : static_cast<std::int64_t>(stats.f_frsize * stats.f_bavail);
    return true;
}

// Having nothing to do counts as success; false means a deletion failed or the folder could not be
// listed.
bool IOUtility::CleanTempFiles(bool canClean) {
    // Without an installed storage there is no persistent data folder, so nothing to delete.
    if (!canClean || !storageEnvironmentInstalled()) return true;
    const fs::path& folder = storageEnvironment().persistentData;
    std::error_code error;
    if (!fs::is_directory(folder, error)) return true;
    bool allDeleted = true;
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        if (!isTempFileName(entry.path().filename().string())) continue;
        std::error_code removeError;
        if (!entry.is_directory(removeError) && !fs::remove(entry.path(), removeError)) allDeleted = false;
        if (removeError) allDeleted = false;
    }
    return allDeleted && !error;
}

// The routine and the caller share the task, so either may let go of it first. Wait for done, then
// look at error before using result.
std::shared_ptr<PackagedAssetTask> IOUtility::GetRawFileFromPackagedAsset(std::string assetName) {
    requireRelativePath(assetName, "assetName");
    auto task = std::make_shared<PackagedAssetTask>();
    engine::World::current().routines().start(extractAsset(std::move(assetName), task));
    return task;
}

// An empty query brings back the statvfs lookup.
void IOUtility::SetSpaceQueryForTests(SpaceQuery query) { spaceQuery() = std::move(query); }

}  // namespace VimoUtils::Data::IO
