#pragma once
// Key-value preferences kept in memory and written to one file on an explicit save().
// Each key holds an int, a float or a text; reading a key as another type gives the default.
// Thread-safe.
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <system_error>

namespace engine::platform {

class PreferencesStore {
public:
    // How save() puts the text on disk; writeFileAtomically unless a test injects a failure.
    using FileWriter = std::function<std::error_code(const std::filesystem::path& file, std::string_view bytes)>;

    // The store's file inside the persistent data folder.
    static std::filesystem::path fileIn(const std::filesystem::path& persistentDataFolder);

    // Loads `file` now. A missing file is an empty store; an unreadable or corrupt one is reported
    // once as a warning and treated as empty (the next save replaces it).
    explicit PreferencesStore(std::filesystem::path file, FileWriter writer = {});
    ~PreferencesStore();
    PreferencesStore(const PreferencesStore&) = delete;
    PreferencesStore& operator=(const PreferencesStore&) = delete;

    int getInt(std::string_view key, int defaultValue = 0) const;
    float getFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string getString(std::string_view key, std::string_view defaultValue = {}) const;
    void setInt(std::string_view key, int value);
    void setFloat(std::string_view key, float value);  // non-finite values are refused (not storable)
    void setString(std::string_view key, std::string_view value);

    bool hasKey(std::string_view key) const;
    void deleteKey(std::string_view key);
    void deleteAll();

    // Writes every key to the file (creating its folder); false, with a warning, when it could not.
    bool save();

    const std::filesystem::path& file() const { return file_; }

private:
    struct Values;
    std::filesystem::path file_;
    FileWriter writer_;
    mutable std::mutex mutex_;
    std::mutex saveMutex_;  // keeps concurrent saves in order, so the newest snapshot lands last
    std::unique_ptr<Values> values_;
};

}  // namespace engine::platform
