/*
 * Declares a provider that ties extraction tasks to the frame loop of one world. Callers get a
 * read-only view of a result and watch its done flag, while this class keeps the writable side.
 */
#pragma once
// The video player's temporary copies of packaged videos, made by the storage code's IOUtility.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/event.h"
#include "src/data/io_utility.h"
#include "src/video/services/temp_file_provider.h"

namespace engine {
class World;
}

namespace app {

class PackagedAssetTempFiles final : public VimoUtils::Interface::Video::ITempFileProvider {
public:
    explicit PackagedAssetTempFiles(engine::World& world);
    ~PackagedAssetTempFiles() override;

    std::shared_ptr<const VimoUtils::Interface::Video::TempFileExtraction> GetRawFileFromPackagedAsset(
        const std::string& assetName) override;
    bool CleanTempFiles(bool canClean) override;

private:
    void poll();

    // Must outlive this object, whose destructor still removes the hook from it.
    engine::World& world_;
    engine::EventToken hook_ = 0;
    using Pending = std::pair<std::shared_ptr<VimoUtils::Data::IO::PackagedAssetTask>,
                              std::shared_ptr<VimoUtils::Interface::Video::TempFileExtraction>>;
    // Each entry pairs a running task with the result its caller holds, and stays until the task
    // is done.
    std::vector<Pending> pending_;
};

}  // namespace app
