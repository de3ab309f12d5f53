/*
 * Publishes the product's configuration to the rest of the program. On waking, the component makes
 * itself the shared instance, warns about fields still holding the UNDEFINED marker, appends its
 * chapters to the playlist and passes on the default mixer. It then stays subscribed to the sound
 * manager's creation, so the stored volumes are applied again each time that event is raised.
 */
#include "src/interface/startup/product_config.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "src/interface/log/interface_log.h"
#include "src/interface/playlist/action_list.h"
#include "src/interface/startup_services.h"

namespace VimoUtils::Interface {

namespace {

// The result is a view into the caller's text, valid only as long as that text lives. The cast
// matters because std::isspace is undefined for negative char values.
std::string_view trimmed(std::string_view s) {
    auto blank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!s.empty() && blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && blank(s.back())) s.remove_suffix(1);
    return s;
}

// The sizes are compared first because std::equal is given no end for b and would read past it if
// b were shorter.
bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

}  // namespace

// Trimming comes before the comparison, so " Undefined " yields nothing, while " beta " yields
// "beta".
std::optional<std::string> ProductConfig::GetUpdatePackageSuffix(std::optional<std::string_view> suffix) {
    if (!suffix) return std::nullopt;
    std::string_view text = trimmed(*suffix);
    if (text.empty() || equalsIgnoringCase(text, "undefined")) return std::nullopt;
    return std::string(text);
}

// A field counts as undefined only when it equals the marker exactly; an empty string does not.
// The table's order is the order of the names in the warning, with "chapters" last when the list
// is empty.
std::vector<std::string> ProductConfig::undefinedNames() const {
    const std::pair<const char*, const std::string*> fields[] = {
        {"PRODUCT_NAME", &PRODUCT_NAME},
        {"PACKAGE_NAME", &PACKAGE_NAME},
        {"PRODUCT_ID", &PRODUCT_ID},
        {"VERSION_STRING", &VERSION_STRING},
        {"SAVEFILE_FOLDER_NAME", &SAVEFILE_FOLDER_NAME},
        {"SETTINGS_FILE_NAME", &SETTINGS_FILE_NAME},
        {"STREAMING_URL_BASE", &STREAMING_URL_BASE},
        {"DOWNLOAD_URL_BASE", &DOWNLOAD_URL_BASE},
        {"CRASH_REPORTING_UUID", &CRASH_REPORTING_UUID},
        {"UPDATER_PACKAGE_SUFFIX", &UPDATER_PACKAGE_SUFFIX},
    };
    std::vector<std::string> names;
    for (const auto& [name, value] : fields)
        if (*value == UNDEFINED) names.emplace_back(name);
    if (chapters.empty()) names.emplace_back("chapters");
    return names;
}

void ProductConfig::awake() {
    navLog("VERSION:" + VERSION_STRING);
    // Without this the object would go away with the start-up scene, and later callers of
    // getInstance would get null.
    world().keepAcrossScenes(gameObject());
    instance = this;

    std::vector<std::string> undefined = undefinedNames();
    // An object named CONFIG_DEBUG may leave fields undefined without a warning.
    if (!undefined.empty() && gameObject().name() != "CONFIG_DEBUG") {
        std::string joined;
        for (const std::string& n : undefined) joined += (joined.empty() ? "" : ",") + n;
        navWarning("The following are/is UNDEFINED: " + joined);
    }

    // A chapter's position is its playlist index: chapter N of the menu is index N-1.
    for (const CapitolList& chapter : chapters) InterfacePlayList::ActionList::AddCapitol(chapter.elements);

    listen(StartupServices::get().soundManagerCreated, [this] { SoundManagerCreated(); });
    StartupServices::get().setDefaultMixer(defaultAudioMixer);
}

void ProductConfig::onDestroy() {
    // If a second configuration has woken since, instance points to that one and must survive the
    // destruction of this one.
    if (instance == this) instance = nullptr;
}

// The settings are read at each call, so a recreated sound manager gets the volumes stored now,
// not those of the start-up.
void ProductConfig::SoundManagerCreated() {
    navLog("Sound Manager recreated aplying volume!");
    auto& services = StartupServices::get();
    SettingsValues settings = services.settings();
    services.setLayerVolume("SFX", settings.sfxVolume);
    services.setLayerVolume("VOICE", settings.voiceVolume);
    services.setLayerVolume("BACKGROUND", settings.backgroundVolume);
}

}  // namespace VimoUtils::Interface
