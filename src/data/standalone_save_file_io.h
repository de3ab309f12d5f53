#pragma once
// The desktop back-end: "<name>.sav" in a subfolder of the user's documents folder, written by a
// frame routine that retries a failed attempt.
#include <filesystem>
#include <memory>

#include "engine/core/routine.h"
#include "src/data/abstract_save_file_io.h"
#include "src/data/crypto.h"

namespace VimoUtils::Data::IO {

class StandaloneSaveFileIO final : public Common::AbstractSaveFileIO<Crypto> {
public:
    static constexpr int MAX_RETRIES = 5;
    static constexpr double kRetryDelaySeconds = 0.2;

    StandaloneSaveFileIO(std::filesystem::path documentsFolder, std::string_view keyText);

    std::string ReadFile(std::string_view folderName, std::string_view fileName, bool encrypted) override;
    // Returns once the first attempt was made; retries run as a routine of the current world.
    void WriteFile(std::string_view folderName, std::string_view fileName, std::string_view data,
                   bool encrypted) override;
    bool SaveFileExists(std::string_view folderName, std::string_view fileName) override;

    std::filesystem::path pathOf(std::string_view folderName, std::string_view fileName) const;

    const std::filesystem::path baseFolder;

private:
    engine::Routine WriteFileAsync(std::filesystem::path file, std::string data);

    std::shared_ptr<int> lifeGuard_ = std::make_shared<int>(0);  // pending retries end with the back-end
};

}  // namespace VimoUtils::Data::IO
