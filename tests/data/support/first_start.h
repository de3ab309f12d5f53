#pragma once
// What the first-start helper program and the kill test agree on: the platform the settings see
// and the helper's command line.
#include <string>
#include <vector>

#include "src/data/settings_services.h"

namespace vimo_test::first_start {

inline constexpr const char* kKey = "t3stK3y!";

inline void installPlatform() {
    auto& services = VimoUtils::Data::settingsServices();
    services.currentScreenSize = [] { return VimoUtils::Common::Resolution{2340, 1080}; };
    services.qualityLevelNames = [] { return std::vector<std::string>{"Low", "Medium", "High"}; };
    services.currentQualityLevel = [] { return 1; };
}

// Helper: <data folder> <report fd> [<rename to stop at> before|after]. It writes 'I' to the report
// descriptor when it begins to install the settings, 'S' and waits to be killed when it reaches
// that rename; otherwise, once the settings are installed, "D" followed by the number of renames
// it made, and exits 0.
inline constexpr char kInstalling = 'I';
inline constexpr char kStopped = 'S';
inline constexpr char kDone = 'D';

}  // namespace vimo_test::first_start
