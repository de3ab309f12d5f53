#pragma once
// One log file: opened once by CreateFile (which derived constructors call), appended to entry by entry
// with every write reaching the file at once, closed on Dispose or when the application quits.
// Any failure leaves the writer silent for the rest of the run; a write never throws.
#include <atomic>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "src/common/logging/file/log_file_environment.h"
#include "src/common/logging/log_tags.h"
#include "src/common/logging/message_text.h"

namespace VimoUtils::Common::Logging::File {

class LogFileWriter {
public:
    LogFileWriter(std::string baseFileName, LogFileEnvironment environment);
    virtual ~LogFileWriter();
    LogFileWriter(const LogFileWriter&) = delete;
    LogFileWriter& operator=(const LogFileWriter&) = delete;

    // Closes the file once; later writes do nothing. The quit notification closes it the same way.
    virtual void Dispose();
    // The tags whose messages this writer takes; none for the general writer, which takes all.
    virtual std::optional<std::set<std::string>> HandledTags() const = 0;
    virtual bool GuardFileCount() const = 0;
    // Files kept, the new one included.
    virtual int MaxFileCount() const = 0;
    virtual std::filesystem::path FolderPath() const = 0;
    virtual void Write(const Tags& tags, const MessageText& message);
    // Like the console's tagged text, with the tags upper-cased.
    virtual std::string WriteTag(const Tags& tags, const MessageText& message) const;

    void Write(std::string_view text);
    void CreateFile();
    bool EnforceFileCountGuard();
    // After this, quitting no longer closes the file (a writer taken out of service; also on destruction).
    void StopClosingOnQuit();

    const std::string& BaseFileName() const { return baseFileName_; }
    std::filesystem::path FullFilePath() const;
    bool IsUsable() const;
    bool IsDisposed() const;
    bool CreateWasCalled() const { return createWasCalled_.load(); }
    const LogFileEnvironment& Environment() const { return environment_; }
    std::filesystem::path GetDefaultLogFolder() const { return environment_.folder; }

protected:
    // Creates and opens a new file for appending; -1 with errno set when it cannot (EEXIST: taken).
    virtual int OpenNewFile(const std::filesystem::path& path);

private:
    struct OpenFile;
    void OpenFirstFreeName(const std::filesystem::path& folder, const std::string& startTime);

    const std::string baseFileName_;
    const LogFileEnvironment environment_;
    // Shared with the quit handler, which may run while this writer is being destroyed.
    const std::shared_ptr<OpenFile> file_;
    std::atomic<bool> createWasCalled_{false};
    engine::EventToken quitToken_ = 0;
};

}  // namespace VimoUtils::Common::Logging::File
