/*
 * Checks how the data, settings, documents and asset folders are chosen from overrides,
 * environment variables, the user-dirs file and defaults, and how the writable ones are created.
 * Variables come from a lookup function built over a map and the files lie in temporary folders,
 * so the results do not depend on the account running the tests.
 */
#include "engine/platform/folders.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <map>

#include "engine/platform/testing/temp_folder.h"

namespace {

using engine::platform::Folders;
using engine::platform::packagedAssetsFolder;
using engine::platform::resolveFolders;
using engine::platform::testing::TempFolder;

// The returned function owns the map, so it may outlive the argument. A name missing from the map
// counts as unset.
auto environment(std::map<std::string, std::string> values) {
    return [values = std::move(values)](const char* name) -> std::optional<std::string> {
        auto it = values.find(name);
        if (it == values.end()) return std::nullopt;
        return it->second;
    };
}

TEST(Folders, DefaultsFollowXdgUnderTheProductFolder) {
    TempFolder home;
    auto folders = resolveFolders({}, environment({{"HOME", home.path()}}));
    EXPECT_EQ(folders.persistentData, home / ".local/share/vimo");
    EXPECT_EQ(folders.appData, home / ".config/vimo");
    EXPECT_EQ(folders.documents, home / "Documents");
    EXPECT_FALSE(folders.assets.empty());

    auto xdg = resolveFolders({}, environment({{"HOME", home.path()},
                                               {"XDG_DATA_HOME", "/data"},
                                               {"XDG_CONFIG_HOME", "/config"},
                                               {"XDG_DOCUMENTS_DIR", "/docs"}}));
    EXPECT_EQ(xdg.persistentData, "/data/vimo");
    EXPECT_EQ(xdg.appData, "/config/vimo");
    // Data and settings get the product folder appended, while the documents folder is taken as it
    // is.
    EXPECT_EQ(xdg.documents, "/docs");
}

// A relative value would depend on the working directory; the result must equal the default, as if
// the variable were unset.
TEST(Folders, RelativeXdgValuesAreIgnored) {
    TempFolder home;
    auto folders = resolveFolders({}, environment({{"HOME", home.path()}, {"XDG_DATA_HOME", "relative/data"}}));
    EXPECT_EQ(folders.persistentData, home / ".local/share/vimo");
}

TEST(Folders, DocumentsComeFromUserDirsFile) {
    TempFolder home;
    std::filesystem::create_directories(home / ".config");
    // The stream is a temporary, closed at the end of the statement, so the file is complete
    // before it is read. The comment and the desktop entry have to be skipped, and $HOME replaced
    // by the home folder from the lookup.
    std::ofstream(home / ".config/user-dirs.dirs") << "# written by xdg-user-dirs-update\n"
                                                      "XDG_DESKTOP_DIR=\"$HOME/Desktop\"\n"
                                                      "XDG_DOCUMENTS_DIR=\"$HOME/Documente\"\n";
    auto folders = resolveFolders({}, environment({{"HOME", home.path()}}));
    EXPECT_EQ(folders.documents, home / "Documente");
}

TEST(Folders, OverridesWinAndWritableFoldersAreCreated) {
    TempFolder root;
    // The third field, documents, is left empty, so it alone falls back to the default under HOME.
    Folders overrides{root / "data", root / "assets", "", root / "appdata"};
    auto folders = resolveFolders(overrides, environment({{"HOME", root.path()}}));
    EXPECT_EQ(folders.persistentData, root / "data");
    EXPECT_EQ(folders.assets, root / "assets");
    EXPECT_EQ(folders.appData, root / "appdata");
    EXPECT_EQ(folders.documents, root / "Documents");

    // A true result means an error. The assets folder is only read from, so it must not be created
    // along with the others.
    EXPECT_FALSE(engine::platform::createWritableFolders(folders));
    EXPECT_TRUE(std::filesystem::is_directory(root / "data"));
    EXPECT_TRUE(std::filesystem::is_directory(root / "appdata"));
    EXPECT_FALSE(std::filesystem::exists(root / "assets"));
}

// They hold the settings and the logs: nobody but their owner may look in, whatever the umask, and a
// folder an older version made open is closed at the next start.
TEST(Folders, WritableFoldersAndTheirNewParentsAreTheOwnersOnly) {
    namespace fs = std::filesystem;
    TempFolder root;
    const fs::perms ownerOnly = fs::perms::owner_all;
    // With the mask cleared nothing is taken away from the requested modes, so owner-only
    // permissions must come from the code under test. The mask applies to the whole process and is
    // put back before the checks.
    const mode_t umask = ::umask(0);
    fs::create_directories(root / "open");
    fs::permissions(root / "open", fs::perms::all);
    // Neither "new" nor "parent" exists yet, so both must be created closed as well; the last
    // folder exists with full permissions and must be narrowed.
    Folders folders{root / "new" / "parent" / "data", {}, {}, root / "open"};
    const auto error = engine::platform::createWritableFolders(folders);
    ::umask(umask);
    EXPECT_FALSE(error);
    for (const auto& folder : {root / "new", root / "new" / "parent", folders.persistentData, folders.appData})
        EXPECT_EQ(fs::status(folder).permissions() & fs::perms::all, ownerOnly) << folder;

    // A plain file where a parent folder is needed makes creation impossible, and that must come
    // back as an error.
    std::ofstream(root / "file") << "x";
    EXPECT_TRUE(engine::platform::createPrivateFolders(root / "file" / "below"));
}

}  // namespace

// The candidates are created from the lowest priority to the highest, so each new folder must take
// over from the one before: the given prefix, the share folder next to the program's bin, and
// finally assets beside the program. With none present the answer is still the assets path beside
// the program.
TEST(Folders, PackagedContentIsFoundBesideTheProgramThenInItsInstalledTree) {
    TempFolder root;
    const auto bin = root / "usr/bin";
    const auto installed = root / "usr/share/vimo";
    const auto prefix = root / "opt/share/vimo";
    std::filesystem::create_directories(bin);
    EXPECT_EQ(packagedAssetsFolder(bin, prefix), bin / "assets") << "nothing found: the bundle folder";
    std::filesystem::create_directories(prefix);
    EXPECT_EQ(packagedAssetsFolder(bin, prefix), prefix);
    std::filesystem::create_directories(installed);
    EXPECT_EQ(packagedAssetsFolder(bin, prefix), installed) << "a moved tree finds its own content first";
    std::filesystem::create_directories(bin / "assets");
    EXPECT_EQ(packagedAssetsFolder(bin, prefix), bin / "assets");
}
