#pragma once
// Temporary files by plain file copies: on this platform the packaged assets are ordinary files.
#include <filesystem>

#include "src/video/services/temp_file_provider.h"

namespace VimoUtils::Interface::Video {

class FileCopyTempFiles final : public ITempFileProvider {
public:
    FileCopyTempFiles(std::filesystem::path assetsFolder, std::filesystem::path tempFolder);

    // Finishes before it returns; asset names that leave the assets folder fail.
    std::shared_ptr<const TempFileExtraction> GetRawFileFromPackagedAsset(const std::string& assetName) override;
    bool CleanTempFiles(bool canClean) override;

    // The name a new temporary file with this extension gets; empty when no name could be freed.
    std::filesystem::path GetTempFile(std::string extension);

private:
    std::filesystem::path assetsFolder_;
    std::filesystem::path tempFolder_;
};

}  // namespace VimoUtils::Interface::Video
