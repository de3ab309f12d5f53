#pragma once
// A fresh temporary folder, removed with everything in it when the object goes: a replay or a
// content check saves its data there, never in a child's folders.
#include <filesystem>

namespace app {

class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace app
