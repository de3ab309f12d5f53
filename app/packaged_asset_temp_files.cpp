/*
 * Bridges the asynchronous IOUtility tasks to the extraction objects that callers watch. Each
 * request is kept as a pair of task and extraction, and a hook in the world's Poll phase copies
 * finished results across.
 */
#include "app/packaged_asset_temp_files.h"

#include <algorithm>

#include "engine/core/world.h"

namespace app {

using VimoUtils::Data::IO::IOUtility;
using VimoUtils::Interface::Video::TempFileExtraction;

PackagedAssetTempFiles::PackagedAssetTempFiles(engine::World& world) : world_(world) {
    hook_ = world.addHook(engine::FramePhase::Poll, [this] { poll(); });
}

// The hook holds this object's address, so it must go first; the world has to outlive this object.
PackagedAssetTempFiles::~PackagedAssetTempFiles() { world_.removeHook(engine::FramePhase::Poll, hook_); }

std::shared_ptr<const TempFileExtraction> PackagedAssetTempFiles::GetRawFileFromPackagedAsset(
    const std::string& assetName) {
    auto extraction = std::make_shared<TempFileExtraction>();
    auto task = IOUtility::GetRawFileFromPackagedAsset(assetName);
    pending_.emplace_back(std::move(task), extraction);
    // A task that is already finished is settled before the caller gets its extraction.
    poll();
    return extraction;
}

bool PackagedAssetTempFiles::CleanTempFiles(bool canClean) { return IOUtility::CleanTempFiles(canClean); }

void PackagedAssetTempFiles::poll() {
    std::erase_if(pending_, [](const Pending& p) {
        if (!p.first->done) return false;
        p.second->success = p.first->result.Success && !p.first->error;
        p.second->fileName = p.first->result.FileName.value_or("");
        // Set after the result fields, so done means that they are filled in.
        p.second->done = true;
        return true;
    });
}

}  // namespace app
