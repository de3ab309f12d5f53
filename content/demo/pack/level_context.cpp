#include "content/demo/pack/level_context.h"

#include "content/demo/pictures/picture_catalogue.h"
#include "content/demo/voices/voice_clips.h"

namespace demo::pack {

void LevelContext::fault(const std::string& pointer, const std::string& reason) const {
    faults_.push_back({file_, pointer, reason});
}

bool LevelContext::packFile(const std::filesystem::path& relative) const {
    if (!checkFiles_) return true;
    std::error_code error;
    return std::filesystem::is_regular_file(pack_ / relative, error);
}

const pictures::CatalogueEntry* LevelContext::picture(const std::string& pointer, const std::string& name) const {
    const pictures::CatalogueEntry* entry = catalogue_.find(name);
    if (!entry) {
        fault(pointer, "'" + name + "' is not a picture of the catalogue (pictures/catalogue.json)");
        return nullptr;
    }
    const std::filesystem::path file = std::filesystem::path("pictures") / (entry->name + ".png");
    if (!packFile(file)) {
        fault(pointer, "the picture file " + file.generic_string() + " is missing");
        return nullptr;
    }
    return clip(pointer, entry->name) ? entry : nullptr;
}

bool LevelContext::clip(const std::string& pointer, const std::string& name) const {
    const std::filesystem::path file = voices::voicePath({}, name);
    if (packFile(file)) return true;
    fault(pointer, "the voice clip " + file.generic_string() + " is missing");
    return false;
}

}  // namespace demo::pack
