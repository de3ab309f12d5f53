#pragma once
// The file back-end: "<name>.sav" in the persistent data folder.
#include <filesystem>

#include "src/data/abstract_save_file_io.h"
#include "src/data/crypto.h"

namespace VimoUtils::Data::IO {

class AndroidSaveFileIO final : public Common::AbstractSaveFileIO<Crypto> {
public:
    AndroidSaveFileIO(std::filesystem::path persistentDataFolder, std::string_view keyText);

    // The folder argument is ignored; file names holding a separator or ".." are refused.
    std::string ReadFile(std::string_view folderName, std::string_view fileName, bool encrypted) override;
    void WriteFile(std::string_view folderName, std::string_view fileName, std::string_view data,
                   bool encrypted) override;
    bool SaveFileExists(std::string_view folderName, std::string_view fileName) override;

    std::filesystem::path pathOf(std::string_view fileName) const;

private:
    std::filesystem::path folder_;
};

}  // namespace VimoUtils::Data::IO
