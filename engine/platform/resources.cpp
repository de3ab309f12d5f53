#include "engine/platform/resources.h"

#include "engine/core/console_log.h"
#include "engine/platform/regular_file.h"

namespace engine::platform {

namespace fs = std::filesystem;

namespace {

std::shared_ptr<TextAsset> readTextAsset(const fs::path& file) {
    std::string whyNot;
    auto bytes = readRegularFile(file, whyNot);
    if (!bytes) {
        ConsoleLog::warning("Could not read resource " + file.string() + ": " + whyNot);
        return nullptr;
    }
    return std::make_shared<TextAsset>(TextAsset{file.stem().string(), std::move(*bytes)});
}

// Expects a normalized path: there "a/../b" has become "b", so a ".." still present is a leading
// one that climbs out.
bool staysInside(const fs::path& relative) {
    if (relative.empty() || relative.has_root_path()) return false;
    for (const auto& part : relative)
        if (part == "..") return false;
    return true;
}

}  // namespace

Resources::Resources(fs::path assetsFolder) : assetsFolder_(std::move(assetsFolder)) {
    registerLoader<TextAsset>({".txt", ".json", ".bytes"}, readTextAsset);
}

std::optional<fs::path> Resources::findFile(std::string_view resourcePath,
                                            const std::vector<std::string>& extensions) const {
    const fs::path relative = fs::path(resourcePath).lexically_normal();
    if (!staysInside(relative)) return std::nullopt;
    std::error_code ec;
    for (const auto& extension : extensions) {
        fs::path candidate = assetsFolder_ / relative;
        // Appending keeps dots in the name: "ui/v1.2" with ".png" gives "ui/v1.2.png", where
        // replace_extension would drop ".2".
        candidate += extension;
        if (fs::is_regular_file(candidate, ec)) return candidate;
    }
    return std::nullopt;
}

std::shared_ptr<const void> Resources::loadErased(std::type_index type, std::string_view resourcePath) {
    Key key{type, std::string(resourcePath)};
    if (auto it = loaded_.find(key); it != loaded_.end()) {
        if (auto alive = it->second.lock()) return alive;
        // The entry outlived its asset: the last handle is gone, so it is dropped and the file is
        // loaded afresh.
        loaded_.erase(it);
    }
    auto loader = loaders_.find(type);
    if (loader == loaders_.end()) return nullptr;
    auto file = findFile(resourcePath, loader->second.extensions);
    if (!file) return nullptr;

    std::shared_ptr<const void> asset;
    try {
        asset = loader->second.load(*file);
    } catch (const std::exception& e) {
        ConsoleLog::warning("Could not load resource " + file->string() + ": " + e.what());
    }
    // A failed load is not remembered, so the next call tries again.
    if (asset) loaded_[std::move(key)] = asset;
    return asset;
}

// An expired entry still in the map has a use_count of 0, the same answer as no entry.
long Resources::referenceCountErased(std::type_index type, std::string_view resourcePath) const {
    auto it = loaded_.find(Key{type, std::string(resourcePath)});
    return it == loaded_.end() ? 0 : it->second.use_count();
}

std::optional<nlohmann::json> Resources::loadJson(std::string_view resourcePath) {
    auto text = loadText(resourcePath);
    if (!text) {
        ConsoleLog::warning("JSON resource not found: " + std::string(resourcePath));
        return std::nullopt;
    }
    auto json = nlohmann::json::parse(text->text, nullptr, /*allow_exceptions=*/false);
    if (json.is_discarded()) {
        ConsoleLog::warning("JSON resource is malformed: " + std::string(resourcePath));
        return std::nullopt;
    }
    return json;
}

void Resources::warnRecord(std::string_view resourcePath, const char* what) {
    ConsoleLog::warning("JSON resource " + std::string(resourcePath) + " does not fit its record: " + what);
}

}  // namespace engine::platform
