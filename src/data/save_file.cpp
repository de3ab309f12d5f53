#include "src/data/save_file.h"

#include <exception>

#include "engine/core/type_name.h"
#include "src/data/android_save_file_io.h"
#include "src/data/data_log.h"
#include "src/data/fallback_save_file_io.h"
#include "src/data/refused_copy.h"
#include "src/data/save_file_text.h"
#include "src/data/storage_environment.h"

namespace VimoUtils::Data {

namespace {

constexpr std::string_view kLogTag = "SAVE_FILE";

// typeid on a reference to a polymorphic object gives the concrete back-end, so a warning names
// the one that failed.
std::string layerName(const IO::Common::ISaveFileIO& layer) { return engine::demangledName(typeid(layer), true); }

// Content values are kept as text, so defaults given as numbers or booleans are converted once.
nlohmann::ordered_json asTextValues(const nlohmann::ordered_json& values) {
    return parseSaveFileText(toSaveFileText(values));
}

}  // namespace

// Order is priority: loading stops at the first layer that yields content, so later layers matter
// only when earlier ones have no readable copy.
SaveFile::Layers SaveFile::defaultLayers(const StorageEnvironment& environment) {
    Layers layers;
    layers.push_back(std::make_unique<IO::AndroidSaveFileIO>(environment.persistentData, environment.saveFileKey));
    layers.push_back(std::make_unique<IO::FallbackSaveFileIO>(*environment.preferences, environment.saveFileKey));
    return layers;
}

SaveFile::SaveFile(std::string_view folderName, std::string_view fName, bool encrypted, bool forceNew,
                   const nlohmann::ordered_json* defaultValues, bool debug)
    : SaveFile(defaultLayers(storageEnvironment()), folderName, fName, encrypted, forceNew, defaultValues, debug) {}

SaveFile::SaveFile(Layers layers, std::string_view folderName, std::string_view fName, bool /*encrypted*/,
                   bool forceNew, const nlohmann::ordered_json* defaultValues, bool debug)
    : IOLayers(std::move(layers)),
      DefaultValues(defaultValues ? asTextValues(*defaultValues) : ImplicitDefaultValues),
      Folder(folderName),
      IsDebug(debug),
      name_(fName) {
    // Must come before ReadOrCreateFile, which may flush and so raise results while the
    // constructor still runs.
    for (const auto& layer : IOLayers) layer->FileWriteCompelte.add(this, &SaveFile::FileIOLayer_FileWriteCompelte);
    encrypted_ = true;  // stored copies are always encrypted
    ReadOrCreateFile(forceNew);
}

SaveFileNode SaveFile::operator[](std::string_view key) {
    const std::string name(key);
    if (!CurSaveFile.contains(name)) {
        // Loaded content is not merged with the defaults; a missing member is copied in on first
        // access, in memory only.
        if (auto it = DefaultValues.find(name); it != DefaultValues.end()) CurSaveFile[name] = *it;
    }
    return SaveFileNode(CurSaveFile, name);
}

// Looks at the content alone: a key known only to the defaults gives false until operator[] has
// copied it in.
bool SaveFile::HasFlag(std::string_view name) const { return CurSaveFile.contains(std::string(name)); }

std::vector<std::string> SaveFile::Flags() const {
    std::vector<std::string> keys;
    for (const auto& item : CurSaveFile.items()) keys.push_back(item.key());
    return keys;
}

void SaveFile::Flush() {
    Log("Flushing save file " + name_);
    // Cleared before the loop, because a layer may report its result before WriteFile returns.
    fileWriteDone_ = false;
    const std::string text = toSaveFileText(CurSaveFile);
    for (const auto& layer : IOLayers) {
        // Caught per layer, so one failing back-end does not keep the later ones from being
        // written.
        try {
            layer->WriteFile(Folder, name_, text, encrypted_);
        } catch (const std::exception&) {
            Log("Failed to write SaveFile " + name_ + " using " + layerName(*layer) + ".", true);
        }
    }
}

void SaveFile::CreateFile() {
    isNewSaveFile_ = true;
    // A copy, so later changes to the content do not alter the defaults a new file starts from.
    CurSaveFile = DefaultValues;
    Flush();
}

std::optional<nlohmann::ordered_json> SaveFile::readFrom(IO::Common::ISaveFileIO& layer) {
    std::string reason;
    try {
        return parseSaveFileText(layer.ReadFile(Folder, name_, encrypted_));
    } catch (const RefusedCopyException& error) {
        // The message may be as general as "Could not parse data"; the refusal kind tells more,
        // such as "not an object" for the text [1].
        reason = refusalText(error.refusal());
    } catch (const std::exception& error) {
        reason = error.what();
    }
    // Only the reason: a copy's text may hold what it stores.
    Log("Failed to read SaveFile " + name_ + " using " + layerName(layer) + ". Reason: " + reason, true);
    return std::nullopt;
}

bool SaveFile::hasReadableCopy(IO::Common::ISaveFileIO& layer) {
    if (!layer.SaveFileExists(Folder, name_)) return false;
    try {
        parseSaveFileText(layer.ReadFile(Folder, name_, encrypted_));
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// Without this, a store that started empty (its file was unreadable) is saved without the copy, and
// the next damage to the copy that was read resets every value.
void SaveFile::restoreCopiesBesides(std::size_t loaded) {
    std::optional<std::string> text;
    for (std::size_t i = 0; i < IOLayers.size(); ++i) {
        auto& layer = *IOLayers[i];
        // The ones before the loaded copy were found missing or unreadable already.
        if (i == loaded || (i > loaded && hasReadableCopy(layer))) continue;
        if (!text) text = toSaveFileText(CurSaveFile);
        Log("Restoring the copy of SaveFile " + name_ + " using " + layerName(layer) + ".");
        try {
            layer.WriteFile(Folder, name_, *text, encrypted_);
        } catch (const std::exception&) {
            Log("Failed to write SaveFile " + name_ + " using " + layerName(layer) + ".", true);
        }
    }
}

void SaveFile::ReadOrCreateFile(bool forceNew) {
    if (!forceNew) {
        bool anyCopy = false;
        for (std::size_t i = 0; i < IOLayers.size(); ++i) {
            auto& layer = *IOLayers[i];
            if (!layer.SaveFileExists(Folder, name_)) continue;
            anyCopy = true;
            if (auto content = readFrom(layer)) {
                CurSaveFile = std::move(*content);
                isNewSaveFile_ = false;
                restoreCopiesBesides(i);
                return;
            }
        }
        if (anyCopy)
            Log("Failed to read SaveFile " + name_ + " using any available method. Will create new file!", true);
    }
    CreateFile();
}

std::string SaveFile::ToString() const { return name_ + " - " + toSaveFileText(CurSaveFile); }

void SaveFile::Log(std::string_view message, bool isWarning) const {
    const auto kind = isWarning ? engine::LogKind::Warning : engine::LogKind::Log;
    dataLog(kind, IsDebug ? kLogTag : std::string_view{}, message);
}

void SaveFile::FileIOLayer_FileWriteCompelte(bool success) {
    // The name only: the content would put every stored value in clear into the log file.
    if (!success) Log("Failed to write data: " + name_, true);
    // Set after a failure too: it means that a result arrived, not that the data was stored.
    fileWriteDone_ = true;
}

}  // namespace VimoUtils::Data
