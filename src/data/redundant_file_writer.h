#pragma once
// Writes a file, reads it back and checks it; a failed attempt is retried at the end of the next
// frames, up to MAX_RETRY_COUNT times.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"

namespace VimoUtils::Data {

class RedundantFileWriter final : public engine::Component {
public:
    static constexpr int MAX_RETRY_COUNT = 3;

    struct DelayedWriteReference {
        engine::RoutineHandle delay;
        std::string path;
        std::uint64_t id = 0;
    };

    static inline RedundantFileWriter* instance = nullptr;

    // Creates the "REDUNDANT_FILE_WRITER" object of the current world on first use; it survives scene changes.
    static RedundantFileWriter& getInstance();

    // Never throws for write, read or verification errors; encryption uses the installed save-file key.
    void WriteFile(const std::string& path, const std::string& contents, bool testJSON, bool encrypted,
                   int retryCount = 0);

    const std::vector<DelayedWriteReference>& pendingWrites() const { return writes; }

protected:
    void awake() override;
    void onDestroy() override;

private:
    engine::Routine DelayWrite(std::string path, std::string contents, bool testJSON, bool encrypted, int retryCount,
                               std::uint64_t id);
    bool writeAndVerify(const std::string& path, const std::string& contents, bool testJSON, bool encrypted);
    void cancelPending(const std::string& path);

    std::vector<DelayedWriteReference> writes;
    std::uint64_t nextId_ = 0;
};

}  // namespace VimoUtils::Data
