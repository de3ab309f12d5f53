#pragma once
// Decides whether the running software is the newest published version. This build reports OK at
// once; the server's answer (an API envelope with the newest version) is judged by VersionRecived.
#include <optional>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/routine.h"
#include "src/net/api_response.h"
#include "src/net/server_version.h"
#include "src/net/version_number.h"
#include "src/version_check/version_check_state.h"

namespace VimoUtils::Interface::Standalone {

class VersionCheck {
public:
    using ServerResponse = VimoUtils::Data::API::APIResponse<VimoUtils::Data::API::Responses::ServerVersion>;

    explicit VersionCheck(VimoUtils::Data::API::Responses::VersionNumber currentVersion)
        : currentStandaloneVersion(currentVersion) {}

    engine::Event<VersionCheckState> VersionCheckComplete;

    // `parent` may run frame routines for the check.
    void DoCheckVersion(engine::Component& parent);
    // The server's answer; null when none came at all.
    void VersionRecived(const ServerResponse* serverVersion);
    // Reports an error one frame later.
    engine::Routine DoVersionCheckError();
    // A product without a package name has nothing to ask the server about.
    static bool AvailableForVersionCheck();

    static VersionCheckState State() { return currentState; }
    bool IsDone() const { return m_IsDone; }
    static const std::optional<ServerResponse>& LastResponse() { return _LastResponse; }
    // Not checked, as at the start of the process.
    static void Reset();

private:
    void report(VersionCheckState state);

    bool m_IsDone = false;
    VimoUtils::Data::API::Responses::VersionNumber currentStandaloneVersion;
    static inline VersionCheckState currentState = VersionCheckState::NOT_CHECKED;
    static inline std::optional<ServerResponse> _LastResponse;
};

}  // namespace VimoUtils::Interface::Standalone
