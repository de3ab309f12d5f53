#pragma once
// Brings the shared services up in a fixed order, then sends the child to the logo video.
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "src/version_check/version_check_state.h"

namespace VimoUtils::Interface {

class GlobalInit : public engine::Component {
public:
    GlobalInit() = default;
    explicit GlobalInit(engine::GameObject* loadingScreen) : loadingScreenTemplate(loadingScreen) {}

    void ServicesInitialized(bool result);
    void versionCheckDone(Standalone::VersionCheckState state);
    void openLogo();
    void loadPrivacyPolicy();

    void remapReferences(const engine::ReferenceMap& map) override { map.remap(loadingScreenTemplate); }

    // Editor-set: the template object of the loading screen.
    engine::Ref<engine::GameObject> loadingScreenTemplate;

protected:
    void awake() override;

private:
    engine::Routine DoGlobalInit();
};

// Switches the platform's usage analytics off; run once when the program is loaded.
struct AndroidInit {
    static void DisableAnalytcs();
};

}  // namespace VimoUtils::Interface
