#pragma once
// Colours its sprite after the last game's end in the debug scene list: green when won, red when lost.
// Its first use in the run installs the settings and the sound layer volumes, since the debug list
// can start without the start-up scene.
#include "engine/core/component.h"

namespace VimoUtils::Interface::DebugUtils {

class DebugBuildStateIndicator : public engine::Component {
public:
    // Tests: the next indicator installs the settings again.
    static void resetForTests() { settingsInstalled = false; }

protected:
    void start() override;

private:
    static inline bool settingsInstalled = false;
};

}  // namespace VimoUtils::Interface::DebugUtils
