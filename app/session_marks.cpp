/*
 * Turns scene loads and console lines into marks and passes each to the sink as it happens. The
 * constructor builds the folder table and then subscribes to both events; the destructor
 * unsubscribes, since both callbacks hold this object's address.
 */
#include "app/session_marks.h"

#include <algorithm>

#include "engine/core/console_log.h"
#include "engine/core/world.h"
#include "engine/platform/platform_services.h"

namespace app {

SessionMarks::SessionMarks(engine::World& world, Sink sink)
    : world_(world), sink_(std::move(sink)), mainThread_(std::this_thread::get_id()) {
    const auto& f = engine::platform::PlatformServices::of(world).folders();
    // An empty path is skipped: an empty search string matches everywhere, so withoutFolders()
    // would insert its placeholder without end.
    for (const auto& [path, name] : {std::pair{f.persistentData, "<data>"}, std::pair{f.documents, "<documents>"},
                                     std::pair{f.appData, "<appdata>"}, std::pair{f.assets, "<assets>"}})
        if (!path.empty()) folders_.emplace_back(path.string(), name);
    // With data at /u and documents at /u/docs, the text /u/docs/a must become the documents
    // placeholder plus /a, not the data placeholder plus /docs/a.
    std::sort(folders_.begin(), folders_.end(),
              [](const auto& a, const auto& b) { return a.first.size() > b.first.size(); });
    sceneToken_ = world.scenes().sceneLoaded.add([this](const std::string& scene) {
        sink_(Kind::Scene, {world_.time().frameCount, scene});
    });
    logToken_ = engine::ConsoleLog::lineLogged().add(
        [this](engine::LogKind kind, const std::string& message, const std::string&) {
            if (std::this_thread::get_id() != mainThread_) return;
            sink_(Kind::Log,
                  {world_.time().frameCount, std::string(engine::logKindName(kind)) + ": " + withoutFolders(message)});
        });
}

SessionMarks::~SessionMarks() {
    world_.scenes().sceneLoaded.remove(sceneToken_);
    engine::ConsoleLog::lineLogged().remove(logToken_);
}

std::string SessionMarks::withoutFolders(std::string text) const {
    // The search resumes behind the placeholder, so inserted text is not scanned again for the
    // same path.
    for (const auto& [path, name] : folders_)
        for (auto at = text.find(path); at != std::string::npos; at = text.find(path, at + name.size()))
            text.replace(at, path.size(), name);
    return text;
}

}  // namespace app
