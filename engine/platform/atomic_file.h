#pragma once
// Replaces a file so that a crash at any moment leaves either the old or the new content on disk,
// never a torn mix: write a temporary file in the same folder, fsync it, rename it over the target,
// fsync the folder. A crash can leave the temporary file (".<name>.XXXXXX"); its writer holds a lock
// on it until the rename, so a later start can tell a leftover from a write in progress.
#include <cstddef>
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

// Returns an empty error code on success. The folder must exist. The file comes out readable and
// writable by its owner only, whatever the replaced one allowed.
std::error_code writeFileAtomically(const std::filesystem::path& target, std::string_view bytes,
                                    const AtomicWriteHooks& hooks = {});

// Removes the temporary files that writes of `folder`'s files left when their writer died, for the
// file names `isTarget` accepts; a write still running is left alone. Returns how many it removed.
std::size_t removeLeftoverTemporaryFiles(const std::filesystem::path& folder,
                                         const std::function<bool(std::string_view fileName)>& isTarget);

}  // namespace engine::platform
