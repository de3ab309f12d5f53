#pragma once
// The preferences back-end: an entry of the preferences store named like the file.
#include "src/data/abstract_save_file_io.h"
#include "src/data/crypto.h"

namespace engine::platform {
class PreferencesStore;
}

namespace VimoUtils::Data::IO {

class FallbackSaveFileIO final : public Common::AbstractSaveFileIO<Crypto> {
public:
    FallbackSaveFileIO(engine::platform::PreferencesStore& preferences, std::string_view keyText);

    // The folder argument is ignored.
    std::string ReadFile(std::string_view folderName, std::string_view fileName, bool encrypted) override;
    void WriteFile(std::string_view folderName, std::string_view fileName, std::string_view data,
                   bool encrypted) override;
    bool SaveFileExists(std::string_view folderName, std::string_view fileName) override;

private:
    engine::platform::PreferencesStore& preferences_;
};

}  // namespace VimoUtils::Data::IO
