#pragma once
// The children of the device: up to six profiles, each an animal picture and an optional name, and
// which one is playing. Kept in the encrypted save file "profiles.sav" (two copies, written whole at
// each change). The profile id names the child's history and score files.
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace VimoUtils::Data {
class SaveFile;
}

namespace VimoUtils::Interface::Progress {

struct Profile {
    std::string id;       // "copil", "copil2", ...; never given twice, so a removed child's files stay its own
    std::string picture;  // a picture of the catalogue
    std::string name;     // typed by a parent; may be empty
};

class ProfileStore {
public:
    static constexpr std::size_t kMaxProfiles = 6;
    static constexpr std::size_t kMaxNameLength = 24;
    static constexpr const char* FILE_NAME = "profiles.sav";
    // The profile a device starts with (the one results were kept under before there were profiles).
    static constexpr const char* FIRST_ID = "copil";
    static constexpr const char* FIRST_PICTURE = "pisica";

    // The store over its save file in the product's save folder, opened on first use (the storage
    // environment must be installed).
    static ProfileStore& getInstance();
    // Reads the save file again: start-up does, once it installed the storage environment.
    static ProfileStore& reopen();
    // Tests only: forgets the store, so the next getInstance reads the file again.
    static void resetForTests();

    // Over an opened save file. A missing or damaged list becomes the first profile alone.
    explicit ProfileStore(std::unique_ptr<::VimoUtils::Data::SaveFile> file);
    ~ProfileStore();
    ProfileStore(const ProfileStore&) = delete;
    ProfileStore& operator=(const ProfileStore&) = delete;

    const std::vector<Profile>& profiles() const { return profiles_; }
    const Profile& current() const;
    const Profile* find(const std::string& id) const;

    // Null when six are kept already. A name is trimmed to kMaxNameLength bytes of whole characters.
    const Profile* add(std::string picture, std::string name);
    // False for an unknown id and for the last profile; removing the current one makes the first current.
    bool remove(const std::string& id);
    // False for an unknown id.
    bool choose(const std::string& id);

private:
    void read();
    void write();

    std::unique_ptr<::VimoUtils::Data::SaveFile> file_;
    std::vector<Profile> profiles_;
    std::size_t current_ = 0;
    int nextNumber_ = 2;
};

}  // namespace VimoUtils::Interface::Progress
