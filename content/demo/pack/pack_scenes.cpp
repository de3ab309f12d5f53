/*
 * Lists the scenes of a parsed pack.json, keeping the good ones and recording a fault for the
 * others. A wrong format version is recorded but does not stop the reading, so faults in the
 * scenes show up in the same run.
 */
#include "content/demo/pack/pack_scenes.h"

#include <filesystem>

#include "content/demo/pack/pack_json.h"

namespace demo::pack {

namespace {
// A level file stays inside its pack: relative, without "..", a .json file.
bool insidePack(const std::string& path) {
    const std::filesystem::path p(path);
    // A root name is tested separately because on Windows a path such as "C:a.json" has a drive
    // yet is not absolute.
    if (p.is_absolute() || p.has_root_name() || p.extension() != ".json") return false;
    for (const auto& part : p)
        if (part == "..") return false;
    return true;
}
}  // namespace

std::vector<PackScene> readPackScenes(const nlohmann::json& pack, PackFaults& faults) {
    const FieldReader read(pack, kPackFileName, faults);
    read.version(kPackFormatVersion);
    std::vector<PackScene> scenes;
    const nlohmann::json* block = read.at("/scenes");
    if (!block) return scenes;
    if (!block->is_object()) {
        read.fault("/scenes", "must be an object of scene name -> {\"kind\", \"level\"}");
        return scenes;
    }
    for (const auto& [name, entry] : block->items()) {
        const std::string at = "/scenes/" + pointerToken(name);
        if (!entry.is_object()) {
            read.fault(at, "must be an object with \"kind\" and \"level\"");
            continue;
        }
        const auto kind = read.text(at + "/kind");
        // The level is optional here because whether it is needed depends on the kind, which
        // `checkScene` decides later.
        const auto level = read.text(at + "/level", /*required=*/false);
        if (level && !insidePack(*level)) {
            read.fault(at + "/level", "must be a .json file inside the pack (a relative path without \"..\")");
            continue;
        }
        // Without a kind the scene is dropped; `read.text` has already recorded why.
        if (kind) scenes.push_back({name, *kind, level.value_or("")});
    }
    return scenes;
}

}  // namespace demo::pack
