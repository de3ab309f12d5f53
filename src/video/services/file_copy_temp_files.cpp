/*
 * Copies a packaged video into the temporary folder and later deletes such copies again.
 * GetRawFileFromPackagedAsset checks the source, gets a free name from GetTempFile and copies; its
 * result is already done on return, and success stays false on every early exit. No list of copies
 * is kept: CleanTempFiles knows them by name alone, so the names GetTempFile builds must keep
 * matching isTempFileName.
 */
#include "src/video/services/file_copy_temp_files.h"

#include <system_error>

#include "engine/platform/regular_file.h"
#include "engine/video/video_path.h"
#include "src/common/logging/vimo_logger.h"

namespace VimoUtils::Interface::Video {

namespace fs = std::filesystem;
using Common::Logging::VIMOLogger;

namespace {

constexpr int kMaxDeleteFailures = 50;
constexpr const char* kPrefix = "vimo_tmp";

bool isTempFileName(const std::string& name) {
    // "vimo_tmp.mp4" and "vimo_tmp0+.mp4" match; a bare "vimo_tmp" does not, for lack of a dot
    // after the prefix.
    return name.rfind(kPrefix, 0) == 0 && name.find('.', std::char_traits<char>::length(kPrefix)) != std::string::npos;
}

}  // namespace

FileCopyTempFiles::FileCopyTempFiles(fs::path assetsFolder, fs::path tempFolder)
    : assetsFolder_(std::move(assetsFolder)), tempFolder_(std::move(tempFolder)) {}

fs::path FileCopyTempFiles::GetTempFile(std::string extension) {
    while (!extension.empty() && extension.front() == '.') extension.erase(0, 1);
    std::error_code ec;
    fs::create_directories(tempFolder_, ec);
    fs::path candidate = tempFolder_ / (std::string(kPrefix) + "." + extension);
    for (int failures = 0; fs::exists(candidate, ec);) {
        // Deleting the old file frees its name, so the same name is normally used again.
        if (fs::remove(candidate, ec) && !ec) return candidate;
        VIMOLogger::LogError("Could not delete old temp....");
        // The first failure leads to "vimo_tmp0+.mp4", the next to "vimo_tmp1+.mp4"; the fiftieth
        // gives up with an empty path.
        candidate = tempFolder_ / (std::string(kPrefix) + std::to_string(failures) + "+." + extension);
        if (++failures >= kMaxDeleteFailures) return {};
    }
    return candidate;
}

std::shared_ptr<const TempFileExtraction> FileCopyTempFiles::GetRawFileFromPackagedAsset(const std::string& assetName) {
    auto result = std::make_shared<TempFileExtraction>();
    result->done = true;
    // Only names inside the assets folder are packaged assets.
    auto source = fs::path(assetName).is_absolute() ? std::nullopt : engine::resolveVideoPath(assetsFolder_, assetName);
    std::string whyNot;
    if (source && !engine::platform::isBoundedRegularFile(*source, engine::platform::kMaxVideoFileBytes, whyNot)) {
        VIMOLogger::LogWarning("Cannot copy " + assetName + ": " + whyNot);
        CleanTempFiles(true);
        return result;
    }
    if (!source) return result;
    // From here the previous copy may be gone, even if the copying below fails.
    fs::path target = GetTempFile(source->extension().string());
    if (target.empty()) return result;
    std::error_code ec;
    fs::copy_file(*source, target, fs::copy_options::overwrite_existing, ec);
    if (ec) {
        // A failed copy can leave a partial file under a temporary name; this removes it along
        // with the other temporary files.
        CleanTempFiles(true);
        return result;
    }
    VIMOLogger::Log("Extracted " + assetName + " to " + target.string());
    result->success = true;
    result->fileName = target.string();
    return result;
}

bool FileCopyTempFiles::CleanTempFiles(bool canClean) {
    if (!canClean) return true;
    std::error_code ec;
    if (!fs::is_directory(tempFolder_, ec)) return true;
    bool allDeleted = true;
    for (fs::directory_iterator it(tempFolder_, ec), end; !ec && it != end; it.increment(ec)) {
        if (!isTempFileName(it->path().filename().string())) continue;
        // A separate error code keeps one failed deletion from ending the loop, which stops as
        // soon as ec is set.
        std::error_code removeError;
        fs::remove(it->path(), removeError);
        if (removeError) allDeleted = false;
    }
    return allDeleted && !ec;
}

}  // namespace VimoUtils::Interface::Video
