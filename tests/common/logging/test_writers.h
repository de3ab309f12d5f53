#pragma once
// Custom file writers for the file logger tests. Each leaf opens its file in its own constructor,
// as writers must, so the overrides are in place when the file is created.
#include <fcntl.h>

#include <set>
#include <string>

#include "src/common/logging/file/log_file_writer.h"

namespace logging_test {

using VimoUtils::Common::Logging::File::LogFileEnvironment;
using VimoUtils::Common::Logging::File::LogFileWriter;

class TagWriter : public LogFileWriter {
public:
    TagWriter(const LogFileEnvironment& environment, std::string baseName, std::optional<std::set<std::string>> tags)
        : LogFileWriter(std::move(baseName), environment), tags_(std::move(tags)) {}
    std::optional<std::set<std::string>> HandledTags() const override { return tags_; }
    bool GuardFileCount() const override { return false; }
    int MaxFileCount() const override { return 10; }
    std::filesystem::path FolderPath() const override { return GetDefaultLogFolder(); }

private:
    std::optional<std::set<std::string>> tags_;
};

struct NetWriter : TagWriter {
    explicit NetWriter(const LogFileEnvironment& environment) : TagWriter(environment, "NETWORK", {{"A", "B"}}) {
        CreateFile();
    }
};

struct NamedWriter : TagWriter {
    NamedWriter(const std::string* name, const LogFileEnvironment& environment)
        : TagWriter(environment, *name, {{*name}}) {
        CreateFile();
    }
};

struct UntaggedWriter : TagWriter {
    explicit UntaggedWriter(const LogFileEnvironment& environment) : TagWriter(environment, "UNTAGGED", std::nullopt) {
        CreateFile();
    }
};

// Never opens a file: writing must be refused.
struct UnopenedWriter : TagWriter {
    explicit UnopenedWriter(const LogFileEnvironment& environment) : TagWriter(environment, "LATE", {{"LATE"}}) {}
};

// Writes to a device that is always full. Handles the warning tag as well, so its own failure report
// comes back to it.
struct FullDeviceWriter : TagWriter {
    explicit FullDeviceWriter(const LogFileEnvironment& environment)
        : TagWriter(environment, "FULL", {{"FULL", "WARNING"}}) {
        CreateFile();
    }

protected:
    int OpenNewFile(const std::filesystem::path&) override { return ::open("/dev/full", O_WRONLY | O_CLOEXEC); }
};

}  // namespace logging_test
