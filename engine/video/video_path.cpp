/*
 * Resolves a path by its text alone, without looking at the disk.
 */
#include "engine/video/video_path.h"

namespace engine {

std::optional<std::filesystem::path> resolveVideoPath(const std::filesystem::path& assetsFolder,
                                                      std::string_view path) {
    if (path.empty()) return std::nullopt;
    std::filesystem::path given{path};
    if (given.is_absolute()) return given.lexically_normal();
    // Normalizing brings surplus ".." to the front: "a/../../b" becomes "../b" and is refused,
    // while "a/../b" becomes "b".
    auto inside = given.lexically_normal();
    if (inside.empty() || *inside.begin() == "..") return std::nullopt;
    return (assetsFolder / inside).lexically_normal();
}

}  // namespace engine
