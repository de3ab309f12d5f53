#pragma once
// Replaces a file so that a crash at any moment leaves either the old or the new content on disk,
// never a torn mix: write a temporary file in the same folder, fsync it, rename it over the target,
// fsync the folder.
#include <filesystem>
#include <functional>
#include <string_view>
#include <system_error>

namespace engine::platform {

struct AtomicWriteHooks {
    // Called after the temporary file is complete and synced, before the rename. Tests throw from it
    // to simulate a crash at that moment.
    std::function<void(const std::filesystem::path& temporaryFile)> beforeRename;
};

// Returns an empty error code on success. The folder must exist. An existing target keeps its
// permission bits; a new one is created readable and writable by the owner only.
std::error_code writeFileAtomically(const std::filesystem::path& target, std::string_view bytes,
                                    const AtomicWriteHooks& hooks = {});

}  // namespace engine::platform
