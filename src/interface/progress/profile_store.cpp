/*
 * Keeps the list of child profiles, which one is current and the counter for new ids, all in one
 * save file. Construction reads the file and drops unusable entries, and the adding, removing and
 * choosing methods write everything back at once. At least one profile exists after reading, and
 * removal refuses the last one, so current() has a profile to return. A single shared instance is
 * created on first use.
 */
#include "src/interface/progress/profile_store.h"

#include <algorithm>
#include <exception>
#include <nlohmann/json.hpp>

#include "src/data/plain_file_name.h"
#include "src/data/save_file.h"
#include "src/data/settings_services.h"
#include "src/interface/log/interface_log.h"
#include "src/interface/startup/product_config.h"

namespace VimoUtils::Interface::Progress {

namespace {

constexpr const char* kProfilesKey = "profiles";
constexpr const char* kCurrentKey = "current";
constexpr const char* kNextKey = "next";
constexpr int kMaxNumber = 1000000;

std::unique_ptr<ProfileStore>& instance() {
    static std::unique_ptr<ProfileStore> store;
    return store;
}

// The product configuration decides the folder when it exists; otherwise the settings services'
// folder name is used.
std::string saveFolderName() {
    if (const ProductConfig* config = ProductConfig::getInstance()) return config->SAVEFILE_FOLDER_NAME;
    return Data::settingsServices().saveFileFolderName;
}

// Applied to ids and pictures: at most 64 bytes, no control characters, and accepted by the file
// name check, whose exception becomes false here.
bool plainName(const std::string& text) {
    if (text.size() > 64) return false;
    if (std::any_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20; }))
        return false;
    try {
        Data::requirePlainFileName(text, "id");
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// Cuts at a character boundary of the UTF-8 text.
std::string trimmedName(std::string name) {
    // The unsigned cast keeps UTF-8 bytes from 0x80 up from looking like negative control
    // characters.
    name.erase(std::remove_if(name.begin(), name.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20; }),
               name.end());
    if (name.size() <= ProfileStore::kMaxNameLength) return name;
    // Bytes of the form 10xxxxxx continue a character. If the first byte cut off is one, the cut
    // moves back to that character's first byte, so the split character is dropped whole.
    std::size_t end = ProfileStore::kMaxNameLength;
    while (end > 0 && (static_cast<unsigned char>(name[end]) & 0xC0) == 0x80) --end;
    return name.substr(0, end);
}

Profile firstProfile() { return {ProfileStore::FIRST_ID, ProfileStore::FIRST_PICTURE, ""}; }

}  // namespace

ProfileStore& ProfileStore::getInstance() {
    if (!instance())
        instance() = std::make_unique<ProfileStore>(
            std::make_unique<Data::SaveFile>(saveFolderName(), FILE_NAME, true, false, nullptr, false));
    return *instance();
}

// Destroys the old store before opening a new one, which looks up the save folder again.
// References and profile pointers from the old store are invalid afterwards.
ProfileStore& ProfileStore::reopen() {
    instance().reset();
    return getInstance();
}

void ProfileStore::resetForTests() { instance().reset(); }

ProfileStore::ProfileStore(std::unique_ptr<Data::SaveFile> file) : file_(std::move(file)) { read(); }

ProfileStore::~ProfileStore() = default;

void ProfileStore::read() {
    Data::SaveFile& file = *file_;
    // With exceptions turned off, missing or malformed text gives a discarded value that is not an
    // array, so the list stays empty.
    const auto list =
        nlohmann::json::parse(file.HasFlag(kProfilesKey) ? file[kProfilesKey].Value() : "", nullptr, false);
    if (list.is_array()) {
        for (const auto& entry : list) {
            if (profiles_.size() == kMaxProfiles) break;
            if (!entry.is_object()) continue;
            const auto id = entry.value("id", nlohmann::json()), picture = entry.value("picture", nlohmann::json()),
                       name = entry.value("name", nlohmann::json());
            if (!id.is_string() || !picture.is_string() || !plainName(id) || !plainName(picture)) continue;
            // Of entries with the same id, the first wins.
            if (find(id.get<std::string>())) continue;
            // A name that is not text becomes empty; unlike a bad id or picture, it does not cost
            // the child the profile.
            profiles_.push_back({id, picture, name.is_string() ? trimmedName(name) : ""});
        }
    }
    if (profiles_.empty()) {
        // Warns only if a stored list was there; a fresh file gets its first profile silently.
        if (file.HasFlag(kProfilesKey)) navWarning("The profiles could not be read; the first profile is kept.");
        profiles_.push_back(firstProfile());
    }
    const std::string currentId = file.HasFlag(kCurrentKey) ? file[kCurrentKey].Value() : "";
    // A stored id that matches no profile leaves current_ as it was.
    for (std::size_t i = 0; i < profiles_.size(); ++i)
        if (profiles_[i].id == currentId) current_ = i;
    const int next = file.HasFlag(kNextKey) ? file[kNextKey].AsInt() : 0;
    // A missing or too small counter becomes 2.
    nextNumber_ = std::clamp(next, 2, kMaxNumber);
    // An id above the counter (a hand-mended file) must not be given again.
    for (const Profile& p : profiles_) {
        const std::string digits = p.id.substr(std::string(FIRST_ID).size());
        // Fewer than eight digits keeps std::stoi within int. The first id followed by 7 raises
        // the counter to at least 8.
        if (p.id.rfind(FIRST_ID, 0) == 0 && !digits.empty() && digits.size() < 8 &&
            std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
            nextNumber_ = std::max(nextNumber_, std::min(std::stoi(digits) + 1, kMaxNumber));
    }
}

void ProfileStore::write() {
    nlohmann::json list = nlohmann::json::array();
    for (const Profile& p : profiles_) list.push_back({{"id", p.id}, {"picture", p.picture}, {"name", p.name}});
    Data::SaveFile& file = *file_;
    // The list is stored as JSON text under a single key; all three values are set before the one
    // flush.
    file[kProfilesKey] = list.dump();
    file[kCurrentKey] = current().id;
    file[kNextKey] = nextNumber_;
    file.Flush();
}

const Profile& ProfileStore::current() const { return profiles_[current_]; }

const Profile* ProfileStore::find(const std::string& id) const {
    const auto it = std::find_if(profiles_.begin(), profiles_.end(), [&](const Profile& p) { return p.id == id; });
    return it == profiles_.end() ? nullptr : &*it;
}

const Profile* ProfileStore::add(std::string picture, std::string name) {
    if (profiles_.size() >= kMaxProfiles || !plainName(picture)) return nullptr;
    std::string id;
    // The counter moves on with each try and is saved with the list, so removing a profile does
    // not hand its number to the next one. The loop steps over ids already in use.
    do id = FIRST_ID + std::to_string(nextNumber_++);
    while (find(id));
    profiles_.push_back({id, std::move(picture), trimmedName(std::move(name))});
    write();
    // Points into the vector, so a later add or remove may invalidate it.
    return &profiles_.back();
}

bool ProfileStore::remove(const std::string& id) {
    const Profile* profile = find(id);
    if (!profile || profiles_.size() == 1) return false;
    // Copied before the erase, which shifts the profiles behind the removed one.
    const std::string currentId = current().id;
    profiles_.erase(profiles_.begin() + (profile - profiles_.data()));
    // Finds the current profile's new index: with A, B, C and C current, removing A moves it from
    // 2 to 1. If the current profile itself was removed, the first one takes over.
    current_ = 0;
    for (std::size_t i = 0; i < profiles_.size(); ++i)
        if (profiles_[i].id == currentId) current_ = i;
    write();
    return true;
}

bool ProfileStore::choose(const std::string& id) {
    const Profile* profile = find(id);
    if (!profile) return false;
    // find() returns a pointer into the vector, so its distance from the start is the index.
    current_ = static_cast<std::size_t>(profile - profiles_.data());
    write();
    return true;
}

}  // namespace VimoUtils::Interface::Progress
