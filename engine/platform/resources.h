#pragma once
// Assets loaded by resource path (relative to the packaged assets folder, without extension).
// Loading the same path again while a handle is alive returns the same asset; an asset is released
// when its last handle is dropped. Text is built in; other kinds (pictures, fonts, audio clips) are
// loaded by functions their modules register. Main thread only.
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

namespace engine::platform {

struct TextAsset {
    std::string name;  // file name without folder and extension
    std::string text;  // the file's bytes
};

class Resources {
public:
    // Builds an asset from its file; nullptr (or an exception, which is logged) when it cannot.
    template <class T>
    using Loader = std::function<std::shared_ptr<T>(const std::filesystem::path& file)>;

    explicit Resources(std::filesystem::path assetsFolder);

    // Extensions are tried in order, each with its leading dot (".png").
    template <class T>
    void registerLoader(std::vector<std::string> extensions, Loader<T> loader) {
        loaders_[typeid(T)] = {
            std::move(extensions),
            [loader = std::move(loader)](const std::filesystem::path& f) -> std::shared_ptr<const void> {
                return loader(f);
            }};
    }

    // nullptr when no file matches, the path leaves the assets folder, or no loader handles T.
    template <class T>
    std::shared_ptr<const T> load(std::string_view resourcePath) {
        return std::static_pointer_cast<const T>(loadErased(typeid(T), resourcePath));
    }
    std::shared_ptr<const TextAsset> loadText(std::string_view resourcePath) { return load<TextAsset>(resourcePath); }

    // The text asset parsed as JSON; nothing (and a warning) when it is missing or malformed.
    std::optional<nlohmann::json> loadJson(std::string_view resourcePath);

    // A plain record read by field name through its nlohmann from_json.
    template <class T>
    std::optional<T> loadRecord(std::string_view resourcePath) {
        auto json = loadJson(resourcePath);
        if (!json) return std::nullopt;
        try {
            return json->get<T>();
        } catch (const nlohmann::json::exception& e) {
            warnRecord(resourcePath, e.what());
            return std::nullopt;
        }
    }

    // How many handles to the loaded asset are alive; 0 when it is not loaded or was released.
    template <class T>
    long referenceCount(std::string_view resourcePath) const {
        return referenceCountErased(typeid(T), resourcePath);
    }

    // The first existing file for the path with one of the extensions; nothing when the path is
    // absolute or climbs out of the assets folder.
    std::optional<std::filesystem::path> findFile(std::string_view resourcePath,
                                                  const std::vector<std::string>& extensions) const;

    const std::filesystem::path& assetsFolder() const { return assetsFolder_; }

private:
    struct TypeLoader {
        std::vector<std::string> extensions;
        std::function<std::shared_ptr<const void>(const std::filesystem::path&)> load;
    };
    using Key = std::pair<std::type_index, std::string>;

    std::shared_ptr<const void> loadErased(std::type_index type, std::string_view resourcePath);
    long referenceCountErased(std::type_index type, std::string_view resourcePath) const;
    static void warnRecord(std::string_view resourcePath, const char* what);

    std::filesystem::path assetsFolder_;
    std::map<std::type_index, TypeLoader> loaders_;
    std::map<Key, std::weak_ptr<const void>> loaded_;
};

}  // namespace engine::platform
