#pragma once
// Copies packaged assets out to temporary files ("vimo_tmp" + "." + extension in the persistent
// data folder) and deletes them again. The copy is asynchronous: the request is marked done on the
// main thread when it has finished.
#include <memory>
#include <string>

namespace VimoUtils::Interface::Video {

struct TempFileExtraction {
    bool done = false;
    bool success = false;
    // Absolute path of the copy when it succeeded.
    std::string fileName;
};

class ITempFileProvider {
public:
    virtual ~ITempFileProvider() = default;
    virtual std::shared_ptr<const TempFileExtraction> GetRawFileFromPackagedAsset(const std::string& assetName) = 0;
    // Deletes every temporary file when canClean is set; true when no deletion failed.
    virtual bool CleanTempFiles(bool canClean) = 0;
};

}  // namespace VimoUtils::Interface::Video
