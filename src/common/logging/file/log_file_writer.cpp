/*
 * Creates one log file per writer and appends entries to it. CreateFile, which has to come before
 * Write, prunes old files, opens the first free name and marks the file usable. Write composes an
 * entry and appends it whole under the file's lock. A failed write or a Close ends writing for
 * good, since CreateFile does its work only once. Console reports are made with no lock held,
 * because they are captured and can come back to Write.
 */
#include "src/common/logging/file/log_file_writer.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <mutex>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/core/console_log.h"
#include "src/common/logging/blank_text.h"
#include "src/common/logging/file/log_entry.h"
#include "src/common/logging/file/log_file_name.h"
#include "src/common/logging/tagged_text.h"

namespace VimoUtils::Common::Logging::File {

namespace fs = std::filesystem;

// State shared between the writer and the quit handler. writeLock guards the descriptor, path and
// disposed, while usable is atomic so that Write can test it before locking. disposed never goes
// back to false, which lets a Close that arrives before the file is opened still take effect.
struct LogFileWriter::OpenFile {
    std::mutex writeLock;
    int descriptor = -1;
    fs::path path;
    std::atomic<bool> usable{false};
    bool disposed = false;

    void Close() {
        // Waits for an entry in progress, so the descriptor is not closed halfway through a write.
        std::lock_guard lock(writeLock);
        if (disposed) return;
        disposed = true;
        usable = false;
        if (descriptor >= 0) ::close(descriptor);
        descriptor = -1;
    }
};

namespace {

std::string ErrnoText(int error) { return std::error_code(error, std::generic_category()).message(); }

// write() may take part of the entry (signals, quotas); the rest must follow before anyone else writes.
bool WriteWhole(int descriptor, std::string_view data, int& error) {
    while (!data.empty()) {
        const ssize_t written = ::write(descriptor, data.data(), data.size());
        if (written < 0) {
            // A signal arrived before anything was written, so the same bytes are tried again.
            if (errno == EINTR) continue;
            error = errno;
            return false;
        }
        // If 60 of 100 bytes were taken, the next round writes the remaining 40.
        data.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

struct FoundLogFile {
    fs::file_time_type lastWrite;
    fs::path path;
};

}  // namespace

LogFileWriter::LogFileWriter(std::string baseFileName, LogFileEnvironment environment)
    : baseFileName_(std::move(baseFileName)),
      environment_(std::move(environment)),
      file_(std::make_shared<OpenFile>()) {
    if (environment_.quitting) {
        // The handler holds only a weak pointer to the file and nothing of the writer, so it
        // neither keeps the file open nor touches a destroyed writer. Once locked, the pointer
        // keeps the file state alive until Close returns.
        quitToken_ = environment_.quitting->add([weak = std::weak_ptr<OpenFile>(file_)] {
            if (auto file = weak.lock()) file->Close();
        });
    }
}

LogFileWriter::~LogFileWriter() {
    StopClosingOnQuit();
    file_->Close();
}

void LogFileWriter::StopClosingOnQuit() {
    if (environment_.quitting) environment_.quitting->remove(quitToken_);
}

void LogFileWriter::Dispose() { file_->Close(); }

void LogFileWriter::Write(const Tags& tags, const MessageText& message) { Write(WriteTag(tags, message)); }

std::string LogFileWriter::WriteTag(const Tags& tags, const MessageText& message) const {
    return ComposeTaggedText(tags, message.str(), TagCase::Upper);
}

void LogFileWriter::Write(std::string_view text) {
    if (!createWasCalled_.load()) {
        engine::ConsoleLog::error("CreateFile should be called before Write (" + baseFileName_ + ")");
        return;
    }
    // Checked first without the lock, to spare a dead file the cost of the clock and the call
    // stack.
    if (!file_->usable.load()) return;
    const LocalTime now = environment_.clock ? environment_.clock() : SystemLocalNow();
    // Composed before locking, so other threads wait only for the write itself, not for the stack
    // to be resolved.
    const std::string entry =
        ComposeLogEntry(FormatEntryTime(now), text, environment_.callStack ? environment_.callStack() : std::string());
    int error = 0;
    {
        std::lock_guard lock(file_->writeLock);
        // Checked again because another thread may have closed the file or failed a write since
        // the first check.
        if (!file_->usable.load()) return;
        if (WriteWhole(file_->descriptor, entry, error)) return;
        // Silenced before the report below, which is captured and comes back here.
        file_->usable = false;
    }
    engine::ConsoleLog::warning("Error during file writing (" + baseFileName_ + ") - " + ErrnoText(error) + " - " +
                                std::string(text));
}

void LogFileWriter::CreateFile() {
    // Only the first caller gets past this. The flag is set before anything can fail, so a failed
    // creation is not retried, and later calls to Write return quietly instead of reporting a
    // missing CreateFile.
    if (createWasCalled_.exchange(true)) return;
    const fs::path folder = FolderPath();
    if (IsBlank(baseFileName_) || IsBlank(folder.native())) {
        engine::ConsoleLog::warning("BaseFileName or FolderPath is null or empty (" + baseFileName_ + ")");
        return;
    }
    const std::string startTime = FormatStartTime(environment_.clock ? environment_.clock() : SystemLocalNow());
    // Pruning comes before opening, so the new file is not among those counted and the limit
    // leaves room for it.
    if (!EnforceFileCountGuard()) {
        engine::ConsoleLog::warning("Failed to enforce file count guard, will not log to file (" + baseFileName_ + ")");
        return;
    }
    OpenFirstFreeName(folder, startTime);
}

void LogFileWriter::OpenFirstFreeName(const fs::path& folder, const std::string& startTime) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) {
        engine::ConsoleLog::warning("Error during file creation (" + baseFileName_ + ")");
        return;
    }
    // Tries the plain name, then "_1" to "_10": eleven names in all.
    for (int suffix = 0; suffix <= MAX_NAME_SUFFIX; ++suffix) {
        const fs::path path = folder / LogFileName(baseFileName_, startTime, suffix);
        const int descriptor = OpenNewFile(path);
        if (descriptor >= 0) {
            std::lock_guard lock(file_->writeLock);
            // The file may have been closed while this name was being opened. That Close has
            // already run and will not act again, so the new descriptor must be released here.
            if (file_->disposed) {
                ::close(descriptor);
                return;
            }
            file_->descriptor = descriptor;
            file_->path = path;
            file_->usable = true;
            return;
        }
        // Only a name already taken leads to the next suffix; any other error ends the search.
        if (errno != EEXIST) {
            engine::ConsoleLog::warning("Error during file creation (" + baseFileName_ + ")");
            return;
        }
    }
    engine::ConsoleLog::warning("Failed to find available file name (" + baseFileName_ + ")");
}

// O_EXCL makes "first free name wins" hold between two processes starting in the same second too.
// Owner only, like the save files: entries may carry what the program was given.
int LogFileWriter::OpenNewFile(const fs::path& path) {
    return ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
}

bool LogFileWriter::EnforceFileCountGuard() {
    if (!GuardFileCount()) return true;
    const fs::path folder = FolderPath();
    std::error_code error;
    // A folder that does not exist yet has nothing to prune and counts as success, but a failed
    // check does not.
    if (!fs::exists(folder, error)) return !error;
    std::vector<FoundLogFile> found;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        // A file that vanishes while we look is no longer ours to prune.
        std::error_code vanished;
        if (!it->is_regular_file(vanished)) continue;
        if (!IsOwnLogFileName(it->path().filename().native(), baseFileName_)) continue;
        const auto lastWrite = it->last_write_time(vanished);
        if (!vanished) found.push_back({lastWrite, it->path()});
    }
    if (error) return false;
    // One place is kept for the file about to be created: a limit of 10 keeps 9 old files, so 12
    // found means the 3 oldest go. A limit below 1 is treated as 1, which keeps the subtraction
    // from going negative.
    const auto keepOld = static_cast<std::size_t>(std::max(MaxFileCount(), 1) - 1);
    if (found.size() <= keepOld) return true;
    std::sort(found.begin(), found.end(), [](const FoundLogFile& a, const FoundLogFile& b) {
        // Equal write times are ordered by path, so the choice does not depend on the directory's
        // listing order.
        return a.lastWrite != b.lastWrite ? a.lastWrite < b.lastWrite : a.path < b.path;
    });
    for (std::size_t i = 0; i < found.size() - keepOld; ++i) {
        // remove also returns false when the file is already gone, so only a reported error counts
        // as failure.
        if (!fs::remove(found[i].path, error) && error) return false;
    }
    return true;
}

// Empty until a file has been opened; the path remains available after closing.
fs::path LogFileWriter::FullFilePath() const {
    std::lock_guard lock(file_->writeLock);
    return file_->path;
}

bool LogFileWriter::IsUsable() const { return file_->usable.load(); }

bool LogFileWriter::IsDisposed() const {
    std::lock_guard lock(file_->writeLock);
    return file_->disposed;
}

}  // namespace VimoUtils::Common::Logging::File
