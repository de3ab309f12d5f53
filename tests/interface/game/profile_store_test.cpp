// The children of a device: their profiles kept across restarts, damaged copies, the cap of six.
#include "src/interface/progress/profile_store.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "src/data/save_file.h"
#include "tests/data/support/storage_fixture.h"

namespace {

using VimoUtils::Interface::Progress::Profile;
using VimoUtils::Interface::Progress::ProfileStore;

// The store is a singleton, so each test has to drop it to get a fresh one and to see what was
// really saved.
class ProfileStoreTest : public vimo_test::StorageFixture {
protected:
    // Runs before the base destructor, so the store is dropped while the fixture's storage still
    // exists and does not leak into the next test.
    ~ProfileStoreTest() override { ProfileStore::resetForTests(); }
    // Drops the instance and restarts the storage, so the store returned knows only what had been
    // written out.
    ProfileStore& reopened() {
        ProfileStore::resetForTests();
        restart();
        return ProfileStore::getInstance();
    }
    std::vector<std::string> ids(const ProfileStore& store) const {
        std::vector<std::string> out;
        for (const Profile& p : store.profiles()) out.push_back(p.id);
        return out;
    }
    // One of the two saved copies; the other is kept in the preferences under "profiles.sav".
    std::filesystem::path fileCopy() const { return dataFolder() / "profiles.sav.sav"; }
};

TEST_F(ProfileStoreTest, ADeviceStartsWithTheFirstChildAndKeepsWhatAParentAddsAndChooses) {
    ProfileStore& store = ProfileStore::getInstance();
    ASSERT_EQ(ids(store), std::vector<std::string>{"copil"});
    EXPECT_EQ(store.current().picture, ProfileStore::FIRST_PICTURE);
    const Profile* ana = store.add("vulpe", "Ana-Maria Popescu-Ionescu");
    ASSERT_NE(ana, nullptr);
    EXPECT_EQ(ana->id, "copil2");
    // The full name is 25 bytes long, so only its last letter goes.
    EXPECT_EQ(ana->name, "Ana-Maria Popescu-Ionesc") << "cut to 24 bytes";
    // The limit counts bytes, and letters such as ț take two in UTF-8. The text up to ș is 23
    // bytes and ț would end at 25, so the cut falls at 23.
    EXPECT_EQ(store.add("leu", "Ștefănuță xĂîâșțș")->name, "Ștefănuță xĂîâș") << "never inside a letter";
    ASSERT_TRUE(store.choose("copil2"));
    EXPECT_FALSE(store.choose("copil9"));

    ProfileStore& again = reopened();
    EXPECT_EQ(ids(again), (std::vector<std::string>{"copil", "copil2", "copil3"}));
    EXPECT_EQ(again.current().id, "copil2");
    EXPECT_EQ(again.current().picture, "vulpe");
}

TEST_F(ProfileStoreTest, SixChildrenAtMostAndTheLastOneStays) {
    ProfileStore& store = ProfileStore::getInstance();
    // The first child is already there, so five more make six. An empty name is accepted.
    for (int i = 0; i < 5; ++i) ASSERT_NE(store.add("leu", ""), nullptr) << i;
    EXPECT_EQ(store.add("leu", ""), nullptr) << "a seventh is refused";
    EXPECT_EQ(store.profiles().size(), ProfileStore::kMaxProfiles);
    EXPECT_EQ(store.add("../x", ""), nullptr) << "a picture name is a plain name";

    ASSERT_TRUE(store.choose("copil4"));
    ASSERT_TRUE(store.remove("copil4"));
    EXPECT_EQ(store.current().id, "copil") << "the first plays when the current one goes";
    // copil to copil6 have been used, so the next id is copil7 although copil4 is free. A reused
    // id could hand a new child the results of a removed one.
    EXPECT_EQ(store.add("leu", "")->id, "copil7") << "a removed child's id is not given again";
    for (const char* id : {"copil", "copil2", "copil3", "copil5", "copil6"}) ASSERT_TRUE(store.remove(id));
    EXPECT_FALSE(store.remove("copil7")) << "the last child stays";
    EXPECT_EQ(ids(reopened()), std::vector<std::string>{"copil7"});
}

TEST_F(ProfileStoreTest, ALostOrDamagedCopyIsMadeGoodFromTheOtherAndBothLostStartAgain) {
    ProfileStore::getInstance().add("vulpe", "Ana");
    ProfileStore::resetForTests();
    std::ofstream(fileCopy(), std::ios::trunc) << "not a save file";
    EXPECT_EQ(ids(reopened()), (std::vector<std::string>{"copil", "copil2"})) << "read from the second copy";

    ProfileStore::resetForTests();
    std::ofstream(fileCopy(), std::ios::trunc) << "not a save file";
    // With the file already overwritten, this spoils the second copy too, leaving nothing to
    // recover from.
    preferences->setString("profiles.sav", "nor this");
    preferences->save();
    EXPECT_EQ(ids(reopened()), std::vector<std::string>{"copil"});
}

TEST_F(ProfileStoreTest, EntriesThatAreNotProfilesAreSkipped) {
    {
        VimoUtils::Data::SaveFile file("", ProfileStore::FILE_NAME, true, false, nullptr, false);
        // Two entries are good. The others fail on an id that is a path, a picture that is a
        // number, an entry that is plain text, and an id already taken.
        file["profiles"] = R"([{"id":"copil","picture":"leu"},{"id":"../../etc","picture":"leu"},
            {"id":"copil8","picture":7},"text",{"id":"copil","picture":"vulpe"},
            {"id":"copil5","picture":"melc","name":"Dan"}])";
        file["current"] = "copil5";
        file.Flush();
    }
    ProfileStore& store = reopened();
    EXPECT_EQ(ids(store), (std::vector<std::string>{"copil", "copil5"}));
    EXPECT_EQ(store.current().name, "Dan");
    // The skipped copil8 does not count: the highest number kept is 5, so the next is 6.
    EXPECT_EQ(store.add("leu", "")->id, "copil6") << "numbers go on above those kept";

    {
        ProfileStore::resetForTests();
        VimoUtils::Data::SaveFile file("", ProfileStore::FILE_NAME, true, false, nullptr, false);
        // When the list itself cannot be parsed there is nothing to keep, and the store starts
        // again with the first child.
        file["profiles"] = "{ not json";
        file.Flush();
    }
    EXPECT_EQ(ids(reopened()), std::vector<std::string>{"copil"});
}

}  // namespace
