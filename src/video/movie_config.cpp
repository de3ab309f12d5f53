#include "src/video/movie_config.h"

#include <utility>

#include "engine/core/process_reset.h"

namespace VimoUtils::Interface::Video {

namespace {
const char* flag(bool value) { return value ? "true" : "false"; }
const char* typeName(MovieType type) {
    switch (type) {
        case MovieType::NORMAL: return "NORMAL";
        case MovieType::PACKAGED_ASSETS: return "PACKAGED_ASSETS";
        case MovieType::FORCED_TEMP_FILE: return "FORCED_TEMP_FILE";
    }
    // Reached only by a value outside the enumerators, such as a cast integer.
    return "UNKNOWN";
}
}  // namespace

// The five flags in a row come in a different order from the struct's fields, and swapped
// arguments still compile.
std::shared_ptr<MovieConfig> MovieConfig::Create(std::string targetMovie, std::string targetScene,
                                                 std::string prevScene, bool skipable, bool useLoadingScreen,
                                                 bool showControlUI, bool showRestartAndContinue,
                                                 bool useActionListForNavigation, MovieType type, bool hideBackButton) {
    auto config = std::make_shared<MovieConfig>();
    config->targetMovie = std::move(targetMovie);
    config->targetScene = std::move(targetScene);
    config->prevScene = std::move(prevScene);
    config->skipable = skipable;
    config->useLoadingScreen = useLoadingScreen;
    config->showControlUI = showControlUI;
    config->showRestartAndContinue = showRestartAndContinue;
    config->useActionListForNavigation = useActionListForNavigation;
    config->type = type;
    config->hideBackButton = hideBackButton;
    // The slot and the caller share one object, so changes the caller makes afterwards reach the
    // consumer too.
    lastInstance = config;
    return config;
}

std::shared_ptr<MovieConfig> MovieConfig::Consume() { return std::exchange(lastInstance, nullptr); }

std::string MovieConfig::ToString() const {
    return "{targetMovie: " + targetMovie + ", targetScene: " + targetScene + ", prevScene: " + prevScene +
           ", skipable: " + flag(skipable) + ", useLoadingScreen: " + flag(useLoadingScreen) +
           ", showControlUI: " + flag(showControlUI) + ", showRestartAndContinue: " + flag(showRestartAndContinue) +
           ", useActionListForNavigation: " + flag(useActionListForNavigation) + ", type: " + typeName(type) +
           ", hideBackButton: " + flag(hideBackButton) + "}";
}

namespace {
const engine::ProcessReset resetForNextRun([] { MovieConfig::lastInstance.reset(); });
}  // namespace

}  // namespace VimoUtils::Interface::Video
