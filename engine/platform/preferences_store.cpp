#include "engine/platform/preferences_store.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/core/console_log.h"
#include "engine/platform/atomic_file.h"
#include "engine/platform/folders.h"
#include "engine/platform/regular_file.h"

namespace engine::platform {

namespace fs = std::filesystem;
using nlohmann::json;

struct PreferencesStore::Values {
    json object = json::object();
};

namespace {

// Keeps only the value kinds the store can hold, so a hand-edited file cannot smuggle in others.
json storableValues(const json& parsed) {
    json values = json::object();
    // Booleans, nulls, arrays and nested objects are dropped, and the next save writes the file
    // without them.
    for (const auto& [key, value] : parsed.items())
        if (value.is_number() || value.is_string()) values[key] = value;
    return values;
}

// The pointer leads into the stored object, so callers use it only while they hold mutex_ and copy
// the value out before returning.
const json* find(const json& object, std::string_view key) {
    auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

// A hand-edited number beyond int's range reads as absent rather than wrapping around.
std::optional<int> asInt(const json& v) {
    // The parser stores non-negative integers as unsigned, while setInt() stores signed ones, so
    // both kinds occur. Unsigned is tested first because is_number_integer() is true for it as
    // well. A stored 3000000000 exceeds 2147483647 and gives nothing, so getInt() returns its
    // default.
    if (v.is_number_unsigned()) {
        auto n = v.get<std::uint64_t>();
        if (n <= static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return static_cast<int>(n);
    } else if (v.is_number_integer()) {
        auto n = v.get<std::int64_t>();
        if (n >= std::numeric_limits<int>::min() && n <= std::numeric_limits<int>::max()) return static_cast<int>(n);
    }
    return std::nullopt;
}

}  // namespace

fs::path PreferencesStore::fileIn(const fs::path& persistentDataFolder) {
    return persistentDataFolder / "preferences.json";
}

PreferencesStore::PreferencesStore(fs::path file, FileWriter writer)
    : file_(std::move(file)), writer_(std::move(writer)), values_(std::make_unique<Values>()) {
    if (!writer_) writer_ = [](const fs::path& f, std::string_view bytes) { return writeFileAtomically(f, bytes); };

    // What a write cut short by a crash left: no writer will ever finish it.
    if (const auto removed = removeLeftoverTemporaryFiles(
            file_.has_parent_path() ? file_.parent_path() : fs::path("."),
            [name = file_.filename().string()](std::string_view target) { return target == name; }))
        ConsoleLog::log("Removed " + std::to_string(removed) + " leftover temporary copies of " + file_.string());

    std::error_code ec;
    if (!fs::exists(file_, ec)) return;
    std::string whyNot = "not a JSON object";
    const std::optional<std::string> text = readRegularFile(file_, whyNot);
    json parsed = text ? json::parse(*text, nullptr, /*allow_exceptions=*/false) : json();
    if (!parsed.is_object()) {
        ConsoleLog::warning("Preferences file " + file_.string() + " is unreadable or corrupt (" + whyNot +
                            "); starting empty");
        return;
    }
    values_->object = storableValues(parsed);
}

// Defined here because destroying the unique_ptr needs the complete Values type.
PreferencesStore::~PreferencesStore() = default;

int PreferencesStore::getInt(std::string_view key, int defaultValue) const {
    std::lock_guard lock(mutex_);
    const json* v = find(values_->object, key);
    return v ? asInt(*v).value_or(defaultValue) : defaultValue;
}

float PreferencesStore::getFloat(std::string_view key, float defaultValue) const {
    std::lock_guard lock(mutex_);
    const json* v = find(values_->object, key);
    // Only numbers stored as floating point qualify. A saved 1.0 is written with its decimal point
    // and reads back, but a hand-edited 1 is an integer and gives the default.
    return v && v->is_number_float() ? v->get<float>() : defaultValue;
}

std::string PreferencesStore::getString(std::string_view key, std::string_view defaultValue) const {
    std::lock_guard lock(mutex_);
    const json* v = find(values_->object, key);
    return v && v->is_string() ? v->get<std::string>() : std::string(defaultValue);
}

void PreferencesStore::setInt(std::string_view key, int value) {
    std::lock_guard lock(mutex_);
    values_->object[std::string(key)] = value;
}

void PreferencesStore::setFloat(std::string_view key, float value) {
    // JSON has no NaN or infinity; the library would write null, which is dropped on loading. The
    // key keeps its earlier value.
    if (!std::isfinite(value)) {
        ConsoleLog::warning("Preferences: refusing a non-finite value for " + std::string(key));
        return;
    }
    std::lock_guard lock(mutex_);
    // Widening to double is exact, so getFloat() narrows back to the same float.
    values_->object[std::string(key)] = static_cast<double>(value);
}

void PreferencesStore::setString(std::string_view key, std::string_view value) {
    std::lock_guard lock(mutex_);
    values_->object[std::string(key)] = std::string(value);
}

bool PreferencesStore::hasKey(std::string_view key) const {
    std::lock_guard lock(mutex_);
    return find(values_->object, key) != nullptr;
}

void PreferencesStore::deleteKey(std::string_view key) {
    std::lock_guard lock(mutex_);
    auto it = values_->object.find(key);
    if (it != values_->object.end()) values_->object.erase(it);
}

void PreferencesStore::deleteAll() {
    std::lock_guard lock(mutex_);
    values_->object = json::object();
}

bool PreferencesStore::save() {
    std::lock_guard saving(saveMutex_);
    std::string text;
    {
        std::lock_guard lock(mutex_);
        // Text that is not UTF-8 cannot be written as JSON; replacing the bad bytes keeps every other key.
        text = values_->object.dump(2, ' ', false, json::error_handler_t::replace);
    }
    std::error_code ec;
    if (file_.has_parent_path()) ec = createPrivateFolders(file_.parent_path());
    if (!ec) ec = writer_(file_, text);
    if (ec) ConsoleLog::warning("Preferences could not be saved to " + file_.string() + ": " + ec.message());
    return !ec;
}

}  // namespace engine::platform
