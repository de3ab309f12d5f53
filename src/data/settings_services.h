#pragma once
// What the settings need from the renderer, the sound layers and the product configuration.
// Start-up connects them; until then the defaults below serve (one quality level, no sound layers).
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "src/common/resolution.h"

namespace VimoUtils::Data {

struct SettingsServices {
    std::function<Common::Resolution()> currentScreenSize = [] { return Common::Resolution{1920, 1080}; };
    std::function<int()> currentQualityLevel = [] { return 0; };
    std::function<std::vector<std::string>()> qualityLevelNames = [] { return std::vector<std::string>{"Default"}; };
    // Sets the Volume of the sound layer named "BACKGROUND", "SFX" or "VOICE".
    std::function<void(std::string_view layer, float volume)> setSoundLayerVolume = [](std::string_view, float) {};
    // The settings save file's folder and name, from the product configuration.
    std::string saveFileFolderName = "SaveData";
    std::string settingsFileName = "Settings";
};

SettingsServices& settingsServices();
// Tests only: back to the defaults.
void resetSettingsServicesForTests();

}  // namespace VimoUtils::Data
