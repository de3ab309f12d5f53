/*
 * Collects what a product refers to but its assets, language tables or registered scenes lack, as
 * one flat list. findMissingContent creates a Walk, and the walk functions add to it through
 * file(), scene() or add(); take() then hands the list over. The earlier walks compare names with
 * files, tables and the scene registry. The last one loads the registered scenes one after
 * another, which changes what the world has loaded, and turns log lines and exceptions into
 * entries.
 */
#include "content/demo/content_check.h"

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>

#include "content/demo/pictures/picture_catalogue.h"
#include "content/demo/product_file.h"
#include "content/demo/voices/voice_clips.h"
#include "engine/core/console_log.h"
#include "engine/core/world.h"
#include "engine/platform/platform_services.h"
#include "engine/platform/regular_file.h"
#include "engine/render/font.h"
#include "src/interface/game/game_scene_name.h"
#include "src/interface/language/english_language_provider.h"
#include "src/interface/language/romanian_language_provider.h"
#include "src/interface/settings/version_display_utility.h"

namespace demo {

namespace {
namespace fs = std::filesystem;
using nlohmann::json;

// Frames run after a scene is loaded, giving its components time to start and to log what they
// could not load.
constexpr int kFramesPerScene = 5;

class Walk {
public:
    Walk(engine::World& world, const fs::path& assets) : world_(world), assets_(assets) {}

    // Adds an entry unless a regular file stands at this path below the assets. A link to a
    // regular file passes, because is_regular_file follows links; a directory or a link leading
    // nowhere counts as there but not regular, because symlink_status looks at the link itself.
    // The error_code overloads turn a failed lookup into an entry instead of an exception.
    void file(const char* kind, const fs::path& relative, const std::string& place) {
        std::error_code error;
        const fs::path file = assets_ / relative;
        if (fs::is_regular_file(file, error)) return;
        // A FIFO or a device in a file's place is as good as missing; say which it is.
        const bool there = fs::exists(fs::symlink_status(file, error));
        missing_.push_back({kind, relative.generic_string(), there ? place + " (not a regular file)" : place});
    }
    void scene(const std::string& name, const std::string& place) {
        if (!world_.scenes().hasScene(name)) missing_.push_back({"scene", name, place});
    }
    void add(MissingContent item) { missing_.push_back(std::move(item)); }
    const fs::path& assets() const { return assets_; }
    // Moves the collected list out, so it belongs after the last walk.
    std::vector<MissingContent> take() { return std::move(missing_); }

private:
    engine::World& world_;
    fs::path assets_;
    std::vector<MissingContent> missing_;
};

void walkPlaylists(Walk& walk, const json& product) {
    // Indexing a const json with an absent key is undefined behaviour, so a product without
    // chapters has to leave here.
    if (!product.contains("chapters")) return;
    const auto& chapters = product["chapters"];
    for (std::size_t c = 0; c < chapters.size(); ++c)
        for (std::size_t i = 0; i < chapters[c].size(); ++i) {
            const auto& item = chapters[c][i];
            const std::string type = item.value("type", ""), target = item.value("target", "");
            // Positions are told from 1: a MOVIE with target "x" at chapters[0][2] reads "chapter
            // 1, item 3 (MOVIE x)" and needs the file "x.mp4".
            const std::string place = "chapter " + std::to_string(c + 1) + ", item " + std::to_string(i + 1) + " (" +
                                      type + " " + target + ")";
            if (type == "MOVIE") {
                walk.file("video", target + ".mp4", place);
            } else if (type == "JUMPER") {
                walk.scene(target, place);
            } else if (type == "GAME") {
                walk.scene(target, place);
                // A game ends with the end video of its chapter's playlist: won and lost.
                const auto numbers = VimoUtils::Interface::readGameSceneName(target);
                // The chapter comes from the position in the product, not from the scene's name: a
                // scene named for chapter 1, game 2 but listed in chapters[2] needs the end videos
                // of chapter 3, game 2. A target that does not read as a game scene name asks for
                // no end videos.
                if (numbers.chapter && numbers.game)
                    for (bool won : {true, false})
                        walk.file("video",
                                  VimoUtils::Interface::endVideoName(static_cast<int>(c) + 1, *numbers.game, won),
                                  place);
            }
        }
}

void walkPictures(Walk& walk, engine::World& world) {
    const auto catalogue = pictures::PictureCatalogue::fromAssets(world);
    if (catalogue.empty()) walk.add({"picture", "pictures/catalogue.json", "the games' pictures"});
    for (const auto& entry : catalogue.entries()) {
        const std::string place = "the picture catalogue (" + entry.name + ")";
        walk.file("picture", fs::path("pictures") / (entry.name + ".png"), place);
        // The entry's name stands for both its picture and its clip. The first argument is left
        // empty because file() puts the assets folder in front itself.
        walk.file("sound clip", voices::voicePath({}, entry.name), place);
    }
    for (const auto& icon : catalogue.icons())
        walk.file("picture", fs::path("pictures") / (icon.name + ".png"), "the picture catalogue's icons");
    for (auto sound : {voices::GameSound::Good, voices::GameSound::Bad, voices::GameSound::Tap})
        walk.file("sound clip", voices::gameSoundPath({}, sound), "the game sounds");
}

// What every run needs before any chapter: the logo, the first run's introduction, and the fonts
// of the version line and of every other text.
void walkStartup(Walk& walk, engine::World& world) {
    walk.file("video", "logo.mp4", "the start-up");
    walk.file("video", "intro.mp4", "the main menu's first run");
    const char* versionFont = VimoUtils::Interface::UI::VersionDisplayUtility::FONT_RESOURCE;
    // Two cases are told apart below: no .ttf or .otf was found, or one was found that Font::load
    // does not accept. The second is named relative to the assets, like the entries made by
    // file().
    const auto font = engine::platform::PlatformServices::of(world).resources().findFile(versionFont, {".ttf", ".otf"});
    if (!font) walk.add({"font", std::string(versionFont) + ".ttf", "the version line of the main menu"});
    else if (!engine::Font::load(font->string()))
        walk.add({"font", fs::relative(*font, walk.assets()).generic_string(),
                  "the version line of the main menu (it cannot be opened)"});
    if (engine::Font::defaultFont() == engine::Font::fixedMetrics())
        walk.add({"font", "DejaVuSans.ttf or LiberationSans-Regular.ttf (fonts-dejavu-core, fonts-liberation2)",
                  "every text (no system font was found)"});
}

// A text the product may show in one language and not in the other.
void walkLanguages(Walk& walk) {
    const VimoUtils::Interface::RomanianLanguageProvider romanian;
    const VimoUtils::Interface::EnglishLanguageProvider english;
    const std::pair<const char*, const VimoUtils::Interface::LanguageTable*> tables[] = {{"Romanian", &romanian},
                                                                                         {"English", &english}};
    // Goes through the ordered pairs of tables, so keys are compared in both directions; a table
    // paired with itself adds nothing. A key that only the English table has yields one entry,
    // against the Romanian texts.
    for (const auto& [name, table] : tables)
        for (const auto& [otherName, other] : tables)
            for (const auto& [key, text] : other->texts)
                if (!table->texts.count(key))
                    walk.add({"language key", key,
                              std::string("the ") + name + " texts (the " + otherName + " ones have it)"});
}

// True when the file parses to a JSON object and, if a member is given, has that key. The last
// argument of parse turns exceptions off: malformed text comes back as a discarded value, which is
// no object, so a bad file yields false rather than ending the whole check.
bool readsAsObject(const fs::path& file, const char* member = nullptr) {
    std::string whyNot;
    const json value = json::parse(engine::platform::readRegularFile(file, whyNot).value_or(""), nullptr, false);
    return value.is_object() && (!member || value.contains(member));
}

void walkFiles(Walk& walk) {
    const char* loadingText = "loadingScreenTextConfig.json";
    walk.file("loading-text file", loadingText, "the loading screen");
    // The existence test keeps an absent file, already reported by the call above, from getting a
    // second entry.
    if (fs::exists(walk.assets() / loadingText) && !readsAsObject(walk.assets() / loadingText))
        walk.add({"loading-text file", loadingText, "the loading screen (not a JSON object)"});
    // The magazine's pages are optional; a magazine that is there needs its area files.
    const fs::path magazine = walk.assets() / "Revista";
    if (!fs::is_directory(magazine)) return;
    const fs::path areas = magazine / "areas";
    // Checked before the loop below, since directory_iterator throws on a folder that is not
    // there.
    if (!fs::is_directory(areas)) {
        walk.add({"magazine area file", "Revista/areas", "the magazine"});
        return;
    }
    for (const auto& entry : fs::directory_iterator(areas))
        if (entry.path().extension() == ".json" && !readsAsObject(entry.path(), "Areas"))
            walk.add({"magazine area file", fs::relative(entry.path(), walk.assets()).generic_string(),
                      "the magazine (no \"Areas\" in it)"});
}

// Each scene built and started: what it could not load, it logs.
void buildScenes(Walk& walk, engine::World& world, const std::function<void(int)>& step) {
    // The scene being loaded, shared with the listener below to say where a log line belongs.
    // While it is empty, log lines are ignored.
    std::string building;
    // The listener captures locals by reference, so it has to be removed before this function
    // returns. The sound prefix is 22 characters long: "Cannot load the sound a.wav: reason"
    // yields "a.wav", and without a colon everything after the prefix is kept.
    const auto token =
        engine::ConsoleLog::lineLogged().add([&](engine::LogKind kind, const std::string& message, const std::string&) {
            if (building.empty()) return;
            const std::string place = "the scene " + building;
            if (kind == engine::LogKind::Exception)
                walk.add({"scene", building, place + " cannot be built: " + message});
            else if (message.rfind("Cannot load the sound ", 0) == 0)
                walk.add({"sound clip", message.substr(22, message.find(':') - 22), place});
            else if (message.find("Invalid language label") != std::string::npos)
                walk.add({"language key", "(a label the scene asks for)", place});
        });
    for (const auto& name : world.scenes().sceneNames()) {
        building = name;
        // A scene that throws gets an entry and the loop goes on to the next one. The frames are
        // stepped inside the try as well, since an exception may come out of them too.
        try {
            world.scenes().loadScene(name);
            step(kFramesPerScene);
        } catch (const std::exception& e) {
            walk.add({"scene", name, std::string("the scene cannot be built: ") + e.what()});
        }
    }
    building.clear();
    engine::ConsoleLog::lineLogged().remove(token);
}
}  // namespace

std::vector<MissingContent> findMissingContent(engine::World& world, const ProductFile& product,
                                               const std::function<void(int frames)>& step) {
    Walk walk(world, engine::platform::PlatformServices::of(world).folders().assets);
    walkStartup(walk, world);
    // The product's text has to be valid JSON: unlike readsAsObject, this parse throws on
    // malformed text, and then no list is returned.
    walkPlaylists(walk, json::parse(product.json));
    walkPictures(walk, world);
    walkLanguages(walk);
    walkFiles(walk);
    buildScenes(walk, world, step);
    return walk.take();
}

}  // namespace demo
