/*
 * Stores a text and proves it by reading the file back, moving a failed attempt to the end of the
 * next frame. WriteFile first drops a waiting retry for the same path and tries at once; on
 * failure it starts DelayWrite, which calls WriteFile again with a higher count. The waiting
 * retries sit in `writes`, at most one for a path.
 */
#include "src/data/redundant_file_writer.h"

#include <algorithm>
#include <exception>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/core/world.h"
#include "src/data/crypto.h"
#include "src/data/data_log.h"
#include "src/data/storage_environment.h"
#include "src/data/stored_copy.h"
#include "src/data/text_file.h"

namespace VimoUtils::Data {

namespace {
constexpr const char* kObjectName = "REDUNDANT_FILE_WRITER";
}

RedundantFileWriter& RedundantFileWriter::getInstance() {
    if (instance) return *instance;
    engine::World& world = engine::World::current();
    engine::GameObject& object = world.createObject(kObjectName);
    world.keepAcrossScenes(object);
    return object.addComponent<RedundantFileWriter>();
}

void RedundantFileWriter::awake() { instance = this; }

void RedundantFileWriter::onDestroy() {
    if (instance == this) instance = nullptr;
}

// A newer write replaces a waiting one: an old retry left running would later put its stale
// contents over the new ones.
void RedundantFileWriter::cancelPending(const std::string& path) {
    std::erase_if(writes, [&](DelayedWriteReference& write) {
        if (write.path != path) return false;
        write.delay.stop();
        return true;
    });
}

bool RedundantFileWriter::writeAndVerify(const std::string& path, const std::string& contents, bool testJSON,
                                         bool encrypted) {
    std::optional<Crypto> crypto;
    std::string text = contents;
    try {
        if (encrypted) {
            crypto.emplace(storageEnvironment().saveFileKey);
            text = crypto->Encrypt(contents);
        }
    } catch (const std::exception&) {
        return false;
    }
    bool written = true;
    try {
        replaceTextFile(path, text);
    } catch (const std::exception&) {
        written = false;
    }
    try {
        const std::string readBack = readTextFile(path);
        if (written && testJSON) {
            // Encrypted text is not JSON itself, so the test needs the decrypted form; the
            // comparison below uses the text exactly as stored.
            const std::string json = encrypted ? crypto->Decrypt(readBack) : readBack;
            if (!nlohmann::json::accept(json)) return false;
        }
        return written && readBack == text;
    } catch (const std::exception&) {
        return false;
    }
}

void RedundantFileWriter::WriteFile(const std::string& path, const std::string& contents, bool testJSON, bool encrypted,
                                    int retryCount) {
    cancelPending(path);
    if (writeAndVerify(path, contents, testJSON, encrypted)) return;
    // Counts 0 to 3 schedule another attempt, so a write that starts at 0 is tried up to five
    // times; a failure with count 4 ends in the error.
    if (retryCount <= MAX_RETRY_COUNT) {
        dataLog(engine::LogKind::Warning, {},
                "Write to: " + path +
                    " failed temporaraly, will retry next frame.(retry count: " + std::to_string(retryCount) + ")");
        const std::uint64_t id = ++nextId_;
        auto handle = startRoutine(DelayWrite(path, contents, testJSON, encrypted, retryCount + 1, id));
        // A routine that has already ended has nothing left to cancel, and its own erase by id
        // would have run before this entry existed.
        if (!handle.finished()) writes.push_back({handle, path, id});
    } else {
        dataLog(engine::LogKind::Error, {}, "Write to: " + path + " failed permenantly!");
    }
}

// The strings are taken by value because the routine outlives the WriteFile call that started it.
// Its entry must be gone before WriteFile runs, or cancelPending would stop this very routine.
engine::Routine RedundantFileWriter::DelayWrite(std::string path, std::string contents, bool testJSON, bool encrypted,
                                                int retryCount, std::uint64_t id) {
    co_await engine::NextFrame{};
    co_await engine::EndOfFrame{};
    // This write is running now: forget it without stopping it, then try again.
    std::erase_if(writes, [id](const DelayedWriteReference& write) { return write.id == id; });
    WriteFile(path, contents, testJSON, encrypted, retryCount);
}

}  // namespace VimoUtils::Data
