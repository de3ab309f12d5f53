#pragma once
// Temporary files in the persistent data folder ("vimo_tmp.<ext>", or "vimo_tmp<n>+.<ext>" while an
// older one cannot be deleted), the free-space check and the copy of packaged assets to real files.
#include <cstdint>
#include <exception>
#include <functional>
#include <istream>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "src/data/packaged_asset_load_result.h"

namespace VimoUtils::Data::IO {

// The outcome of an extraction; `done` turns true on the frame it finished.
struct PackagedAssetTask {
    bool done = false;
    PackagedAssetLoadResult result;
    std::exception_ptr error;  // set when the extraction ended with an exception
};

class IOUtility {
public:
    static constexpr std::size_t kCopyBlockSize = 1048576;
    static constexpr int kMaxUndeletableTempFiles = 50;
    static constexpr int kAssetTimeoutSeconds = 10;

    // The persistent data folder followed by "/", created when missing.
    static std::string GetTempFolder();
    // None when no usable name was found.
    static std::optional<std::string> GetTempFile(std::string_view extension);

    // Both return the new file's path; IOException when there is no space or no free name.
    static std::string WriteToTempFile(std::span<const std::uint8_t> data, std::string_view extension);
    // A null source is refused. sourceLength <= 0 means "the rest of a seekable source".
    static std::string WriteToTempFile(std::istream* source, std::int64_t sourceLength, std::string_view extension);

    // Free bytes of the file system holding `path` (the persistent data folder when none); INT64_MAX when unknown.
    static std::int64_t GetAvailableSpace(const std::optional<std::string>& path = std::nullopt);
    static bool TryGetSpaceAndroid(const std::string& path, std::int64_t& free);

    // Deletes every "vimo_tmp*.*" file directly in the persistent data folder when canClean; true when none
    // failed. Start-up calls it once the storage is installed, so files a killed run left do not pile up.
    static bool CleanTempFiles(bool canClean);

    // Copies a packaged asset to a temporary file; runs as a routine of the current world, a few blocks a
    // frame. Only a regular file no larger than a video may be is copied.
    static std::shared_ptr<PackagedAssetTask> GetRawFileFromPackagedAsset(std::string assetName);

    // Tests replace the file-system statistics query; an empty function restores it.
    using SpaceQuery = std::function<bool(const std::string& path, std::int64_t& free)>;
    static void SetSpaceQueryForTests(SpaceQuery query);
};

}  // namespace VimoUtils::Data::IO
