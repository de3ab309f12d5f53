/*
 * Collects the session's leftovers into one JSON object. "lastScore" is present on each call,
 * "settings" needs a live SaveDataManager and "preferences" a configured platform, so a missing
 * key means that the service was not there.
 */
#include "app/end_state.h"

#include "engine/core/world.h"
#include "engine/platform/platform_services.h"
#include "engine/platform/regular_file.h"
#include "src/data/save_data_manager.h"
#include "src/interface/game/stars_score_helper.h"

namespace app {

nlohmann::json endState(engine::World& world) {
    nlohmann::json state{{"lastScore", VimoUtils::Interface::StarsScoreHelper::LastScore}};
    if (auto* settings = VimoUtils::Interface::Data::SaveDataManager::instance())
        state["settings"] = settings->saveFile().CurSaveFile;
    auto* platform = world.findService<engine::platform::PlatformServices>();
    if (platform && platform->configured()) {
        auto& preferences = platform->preferences();
        preferences.save();
        std::string whyNot;
        const auto text = engine::platform::readRegularFile(preferences.file(), whyNot);
        // With exceptions switched off, text that does not parse gives a discarded JSON value
        // instead of a throw.
        state["preferences"] = nlohmann::json::parse(text.value_or(""), nullptr, false);
    }
    return state;
}

}  // namespace app
