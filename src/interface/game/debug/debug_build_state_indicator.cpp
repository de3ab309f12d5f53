/*
 * Tints its object from the result of the last game when a scene starts. Before that, the first
 * indicator to start installs the settings source and copies three volumes from it to the sound
 * layers; a static flag shared by all indicators makes later ones skip this step.
 */
#include "src/interface/game/debug/debug_build_state_indicator.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/process_reset.h"
#include "engine/render/tintable.h"
#include "src/data/save_data_manager.h"
#include "src/data/settings_factory.h"
#include "src/interface/game/debug/debug_build_game_end_state.h"
#include "src/sound/sound_layer.h"
#include "src/sound/sound_manager.h"

namespace VimoUtils::Interface::DebugUtils {

namespace {

using Sound::SoundManager;

void setLayerVolume(const std::string& layer, float volume) {
    // A layer name that finds no layer is skipped without a message.
    if (auto found = SoundManager::getInstance()->getLayerByName(layer)) found->setVolume(volume);
}

void installSettings() {
    using VimoUtils::Data::SettingsFactory;
    // A settings source that is already set stays in place. This must come before the read below,
    // which uses the pointer without a null check.
    if (!SettingsFactory::Settings()) SettingsFactory::SetSettingsReference(&Data::SaveDataManager::getInstance());
    auto* settings = SettingsFactory::Settings();
    setLayerVolume(SoundManager::BACKGROUND, settings->backgroundVolume());
    setLayerVolume(SoundManager::SFX, settings->sfxVolume());
    setLayerVolume(SoundManager::VOICE, settings->voiceVolume());
}

}  // namespace

void DebugBuildStateIndicator::start() {
    if (!settingsInstalled) {
        // Set before the work, so an installation that throws is not tried again by the next
        // indicator.
        settingsInstalled = true;
        installSettings();
    }
    const int state = DebugBuildGameEndState::lastState;
    // With no known result the sprite keeps its own colour.
    if (state == -1) return;
    if (auto* sprite = gameObject().getComponent<engine::Tintable>())
        sprite->setColor(state == 1 ? engine::Color{0, 1, 0, 1} : engine::Color{1, 0, 0, 1});
}

namespace {
const engine::ProcessReset resetForNextRun(&DebugBuildStateIndicator::resetForTests);
}  // namespace

}  // namespace VimoUtils::Interface::DebugUtils
