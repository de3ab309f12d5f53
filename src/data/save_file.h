#pragma once
// A named object of text values kept in memory and written whole to every storage back-end after
// each change. Loading tries the back-ends in order and falls back to the defaults; a copy found
// missing or unreadable on the way, or after it, is written back at once.
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "src/data/i_save_file_io.h"
#include "src/data/save_file_node.h"

namespace VimoUtils::Data {

struct StorageEnvironment;

class SaveFile {
public:
    using Layers = std::vector<std::unique_ptr<IO::Common::ISaveFileIO>>;

    // The file back-end then the preferences back-end of the installed storage environment.
    SaveFile(std::string_view folderName, std::string_view fName, bool encrypted, bool forceNew,
             const nlohmann::ordered_json* defaultValues, bool debug);
    // The same over explicit back-ends, in priority order.
    SaveFile(Layers layers, std::string_view folderName, std::string_view fName, bool encrypted, bool forceNew,
             const nlohmann::ordered_json* defaultValues, bool debug);
    SaveFile(const SaveFile&) = delete;
    SaveFile& operator=(const SaveFile&) = delete;

    static Layers defaultLayers(const StorageEnvironment& environment);

    // Existing member; else the default, which is copied into the content; else a placeholder.
    SaveFileNode operator[](std::string_view key);
    bool HasFlag(std::string_view name) const;

    void Flush();
    void CreateFile();
    void ReadOrCreateFile(bool forceNew);

    std::string ToString() const;
    void Log(std::string_view message, bool isWarning = false) const;
    void FileIOLayer_FileWriteCompelte(bool success);

    bool IsNewSaveFile() const { return isNewSaveFile_; }
    bool Encrypted() const { return encrypted_; }
    const std::string& Name() const { return name_; }
    bool FileWriteDone() const { return fileWriteDone_; }
    // Every key of the content in order.
    std::vector<std::string> Flags() const;

    const Layers IOLayers;
    const nlohmann::ordered_json ImplicitDefaultValues = nlohmann::ordered_json::object();
    const nlohmann::ordered_json DefaultValues;
    nlohmann::ordered_json CurSaveFile = nlohmann::ordered_json::object();
    const std::string Folder;
    const bool IsDebug;

private:
    std::optional<nlohmann::ordered_json> readFrom(IO::Common::ISaveFileIO& layer);
    bool hasReadableCopy(IO::Common::ISaveFileIO& layer);
    // Writes the content to every back-end but the one it was loaded from (by index) whose copy is
    // missing or unreadable.
    void restoreCopiesBesides(std::size_t loaded);

    std::string name_;
    bool isNewSaveFile_ = false;
    bool encrypted_ = true;
    bool fileWriteDone_ = true;
};

}  // namespace VimoUtils::Data
