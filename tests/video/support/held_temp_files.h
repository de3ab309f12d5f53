/*
 * Passes requests on to the real copying provider but lets a test decide when an extraction
 * appears finished. The file is copied at once; what is held back is the done flag of the result.
 * The caller and the held list share that result, so release can finish it later from outside.
 */
#pragma once
// Real temporary-file copies whose completion a test can hold back, to see what happens while a
// copy is still running.
#include <memory>
#include <string>
#include <vector>

#include "src/video/services/file_copy_temp_files.h"

namespace videotest {

class HeldTempFiles final : public VimoUtils::Interface::Video::ITempFileProvider {
public:
    using Extraction = VimoUtils::Interface::Video::TempFileExtraction;

    HeldTempFiles(std::filesystem::path assets, std::filesystem::path temp)
        : files(std::move(assets), std::move(temp)) {}

    std::shared_ptr<const Extraction> GetRawFileFromPackagedAsset(const std::string& assetName) override {
        requests.push_back(assetName);
        auto result = std::make_shared<Extraction>(*files.GetRawFileFromPackagedAsset(assetName));
        // hold is read at the time of the request. Clearing it later does not finish an extraction
        // already handed out; release does, with an index in request order.
        result->done = !hold;
        held.push_back(result);
        return result;
    }
    bool CleanTempFiles(bool canClean) override {
        cleanCalls.push_back(canClean);
        return files.CleanTempFiles(canClean);
    }
    void release(std::size_t index) { held.at(index)->done = true; }

    VimoUtils::Interface::Video::FileCopyTempFiles files;
    bool hold = false;
    std::vector<std::string> requests;
    std::vector<bool> cleanCalls;
    std::vector<std::shared_ptr<Extraction>> held;
};

}  // namespace videotest
