/*
 * Checks the names a level uses against the picture catalogue and the pack folder. A miss is added
 * as a fault to the caller's list instead of stopping the check, so one pass can gather several.
 * The file checks all end in packFile(), which alone asks the disk.
 */
#include "content/demo/pack/level_context.h"

#include <algorithm>

#include "content/demo/pictures/picture_catalogue.h"
#include "content/demo/voices/voice_clips.h"

namespace demo::pack {

void LevelContext::fault(const std::string& pointer, const std::string& reason) const {
    faults_.push_back({file_, pointer, reason});
}

bool LevelContext::packFile(const std::filesystem::path& relative) const {
    // With file checks off every file counts as present, leaving just the catalogue's faults.
    if (!checkFiles_) return true;
    // With the error code a failed look-up answers false instead of throwing.
    std::error_code error;
    return std::filesystem::is_regular_file(pack_ / relative, error);
}

const pictures::CatalogueEntry* LevelContext::picture(const std::string& pointer, const std::string& name) const {
    const pictures::CatalogueEntry* entry = catalogue_.find(name);
    if (!entry) {
        fault(pointer, "'" + name + "' is not a picture of the catalogue (pictures/catalogue.json)");
        return nullptr;
    }
    // Stops at the first miss: without the picture file the clip is not looked for.
    return pictureFile(pointer, entry->name) && clip(pointer, entry->name) ? entry : nullptr;
}

bool LevelContext::pictureFile(const std::string& pointer, const std::string& name) const {
    const std::filesystem::path file = std::filesystem::path("pictures") / (name + ".png");
    if (packFile(file)) return true;
    fault(pointer, "the picture file " + file.generic_string() + " is missing");
    return false;
}

bool LevelContext::seenPicture(const std::string& pointer, const std::string& name) const {
    const auto& icons = catalogue_.icons();
    const bool icon = std::any_of(icons.begin(), icons.end(), [&](const auto& i) { return i.name == name; });
    // Icons are not searched for in the entries, and no clip is required here.
    const pictures::CatalogueEntry* entry = icon ? nullptr : catalogue_.find(name);
    if (!icon && !entry) {
        fault(pointer, "'" + name + "' is not a picture of the catalogue (pictures/catalogue.json)");
        return false;
    }
    return pictureFile(pointer, icon ? name : entry->name);
}

bool LevelContext::clip(const std::string& pointer, const std::string& name) const {
    // The empty folder keeps the path relative, as packFile() puts the pack's folder in front.
    const std::filesystem::path file = voices::voicePath({}, name);
    if (packFile(file)) return true;
    fault(pointer, "the voice clip " + file.generic_string() + " is missing");
    return false;
}

}  // namespace demo::pack
