/*
 * Routes every message to the general file and to the writers registered for its tags. The error,
 * exception and warning methods add a level tag and end in Log, which picks its targets under
 * lock_ and writes after releasing it. Registration and removal change the tag map. Where both
 * locks are needed, registrationLock_ is taken before lock_, an order new code must keep.
 */
#include "src/common/logging/file/file_logger.h"

#include <algorithm>
#include <vector>

#include "src/common/logging/blank_text.h"

namespace VimoUtils::Common::Logging::File {

FileLogger::FileLogger(LogFileEnvironment environment)
    : environment_(std::move(environment)),
      defaultFileWriter_(std::make_shared<File::DefaultFileWriter>(environment_)) {}

bool FileLogger::ProcessNewWriter(std::shared_ptr<LogFileWriter> writer) {
    if (!writer) return false;
    const auto tags = writer->HandledTags();
    if (!tags) {
        engine::ConsoleLog::warning("Custom file writers must have non null HandledTags");
        return false;
    }
    std::lock_guard lock(lock_);
    // The same writer is stored once under each tag it handles, so code walking the map can meet
    // it repeatedly.
    for (const auto& tag : *tags) writersByTags_[tag].insert(writer);
    return true;
}

bool FileLogger::HasWriterOfType(const std::type_info& type) const {
    std::lock_guard lock(lock_);
    return std::any_of(writersByTags_.begin(), writersByTags_.end(), [&](const auto& entry) {
        // Dereferencing gives the writer's dynamic type, and the match is exact: a class derived
        // from the requested type does not count.
        return std::any_of(entry.second.begin(), entry.second.end(),
                           [&](const auto& writer) { return typeid(*writer) == type; });
    });
}

bool FileLogger::RemoveWritersOfType(const std::type_info& type) {
    std::lock_guard registration(registrationLock_);
    bool removed = false;
    // Holds a reference to each erased writer, so none is destroyed while lock_ is held. A writer
    // with two tags lands here twice and is then unsubscribed twice.
    std::vector<std::shared_ptr<LogFileWriter>> dropped;
    {
        std::lock_guard lock(lock_);
        for (auto entry = writersByTags_.begin(); entry != writersByTags_.end();) {
            for (auto writer = entry->second.begin(); writer != entry->second.end();) {
                const LogFileWriter& candidate = **writer;
                if (typeid(candidate) != type) {
                    ++writer;
                    continue;
                }
                dropped.push_back(*writer);
                writer = entry->second.erase(writer);
                removed = true;
            }
            // Tags left without writers are erased, because Log takes the mere presence of a tag
            // as proof that it has a writer.
            entry = entry->second.empty() ? writersByTags_.erase(entry) : std::next(entry);
        }
    }
    // The last reference may go here, closing the file: outside the map lock.
    for (const auto& writer : dropped) writer->StopClosingOnQuit();
    dropped.clear();
    return removed;
}

// Puts the new tag first: {"SAVE_FILE"} with "ERROR" becomes {"ERROR", "SAVE_FILE"}. A blank tag,
// or one already present in the same letter case, leaves a non-empty list unchanged.
Tags FileLogger::AddTag(const Tags& existingTags, std::string_view tag) {
    if (existingTags.empty()) return {std::string(tag)};
    if (IsBlank(tag) || std::find(existingTags.begin(), existingTags.end(), tag) != existingTags.end()) {
        return existingTags;
    }
    Tags tags;
    tags.reserve(existingTags.size() + 1);
    tags.emplace_back(tag);
    tags.insert(tags.end(), existingTags.begin(), existingTags.end());
    return tags;
}

void FileLogger::Dispose() {
    std::vector<std::shared_ptr<LogFileWriter>> writers;
    {
        std::lock_guard lock(lock_);
        // Copies the pointers so the writers stay alive once the lock is released. Duplicates are
        // harmless, since closing a file a second time does nothing.
        for (const auto& [tag, set] : writersByTags_) writers.insert(writers.end(), set.begin(), set.end());
    }
    // Writer locks are never taken under the map lock.
    for (const auto& writer : writers) writer->Dispose();
    // The general file goes last and can still take entries while the others close.
    defaultFileWriter_->Dispose();
}

void FileLogger::LogError(const Tags& tags, const MessageText& message) { Log(AddTag(tags, "ERROR"), message); }
void FileLogger::LogError(const Tags& tags, const MessageText& message, LogContext) { LogError(tags, message); }

void FileLogger::LogException(const Tags& tags, const LoggedException& exception) {
    if (exception.IsNull()) return;
    Log(AddTag(tags, "EXCEPTION"), exception.Text());
}
void FileLogger::LogException(const Tags& tags, const LoggedException& exception, LogContext) {
    LogException(tags, exception);
}

void FileLogger::LogWarning(const Tags& tags, const MessageText& message) { Log(AddTag(tags, "WARNING"), message); }
void FileLogger::LogWarning(const Tags& tags, const MessageText& message, LogContext) { LogWarning(tags, message); }

void FileLogger::Log(const Tags& tags, const MessageText& message) {
    // The general file first, so an entry precedes any failure report a custom writer makes about it.
    // Most entries carry no tag with a writer of its own: no list to build for them. Writers are called
    // outside the map lock either way.
    std::vector<std::shared_ptr<LogFileWriter>> targets;
    {
        std::lock_guard lock(lock_);
        // Also true for an empty tag list, which therefore goes to the general file alone.
        const bool onlyGeneral =
            std::none_of(tags.begin(), tags.end(), [&](const auto& tag) { return writersByTags_.contains(tag); });
        if (!onlyGeneral) targets.push_back(defaultFileWriter_);
        for (const auto& tag : tags) {
            const auto found = writersByTags_.find(tag);
            if (found == writersByTags_.end()) continue;
            for (const auto& writer : found->second) {
                // A message tagged A and B reaches a writer registered for both twice in this
                // loop, but must be written to its file once.
                if (std::find(targets.begin(), targets.end(), writer) == targets.end()) targets.push_back(writer);
            }
        }
    }
    if (targets.empty()) return defaultFileWriter_->Write(tags, message);
    for (const auto& writer : targets) writer->Write(tags, message);
}
void FileLogger::Log(const Tags& tags, const MessageText& message, LogContext) { Log(tags, message); }

}  // namespace VimoUtils::Common::Logging::File
