#pragma once
// One storage back-end of a save file.
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/event.h"

namespace VimoUtils::Data::IO::Common {

class ISaveFileIO {
public:
    using FileWriteHandler = std::function<void(bool success)>;

    virtual ~ISaveFileIO() = default;

    // Raised when a write finished; the argument tells whether it succeeded.
    engine::Event<bool> FileWriteCompelte;

    // The stored copy, decrypted and verified when `encrypted`; throws when it cannot.
    virtual std::string ReadFile(std::string_view folderName, std::string_view fileName, bool encrypted) = 0;
    // Stores `data` (encrypted first when asked) and reports through FileWriteCompelte.
    virtual void WriteFile(std::string_view folderName, std::string_view fileName, std::string_view data,
                           bool encrypted) = 0;
    // Never throws: any error counts as absent.
    virtual bool SaveFileExists(std::string_view folderName, std::string_view fileName) = 0;
};

}  // namespace VimoUtils::Data::IO::Common
