#pragma once
#include "src/common/logging/file/log_file_writer.h"

namespace VimoUtils::Common::Logging::File {

// The general file, "GENERAL_<start time>.log" in the persistent data folder: every message goes here.
class DefaultFileWriter : public LogFileWriter {
public:
    static constexpr const char* BASE_FILE_NAME = "GENERAL";
    static constexpr int MAX_FILE_COUNT = 10;

    // Opens the file at once.
    explicit DefaultFileWriter(LogFileEnvironment environment);

    std::optional<std::set<std::string>> HandledTags() const override { return std::nullopt; }
    bool GuardFileCount() const override { return true; }
    int MaxFileCount() const override { return MAX_FILE_COUNT; }
    std::filesystem::path FolderPath() const override { return GetDefaultLogFolder(); }
};

}  // namespace VimoUtils::Common::Logging::File
