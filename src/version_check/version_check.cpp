/*
 * Keeps the result of a version check and announces it through one event. DoCheckVersion() reports
 * OK at once without contacting a server, while VersionRecived() judges a response handed to it.
 */
#include "src/version_check/version_check.h"

#include "engine/core/console_log.h"
#include "engine/core/process_reset.h"
#include "src/interface/startup/product_config.h"

namespace VimoUtils::Interface::Standalone {

// The state is stored before the event is raised, so handlers that read it see the new value.
void VersionCheck::report(VersionCheckState state) {
    currentState = state;
    VersionCheckComplete.raise(state);
}

void VersionCheck::DoCheckVersion(engine::Component&) {
    report(VersionCheckState::OK);
    m_IsDone = true;
}

void VersionCheck::VersionRecived(const ServerResponse* serverVersion) {
    if (!serverVersion) {
        engine::ConsoleLog::error("[UPDATE]Unexpected null response from server!");
        _LastResponse = ServerResponse::Error("Unexpected null response from server!");
        report(VersionCheckState::ERROR);
        return;
    }
    // Stored before it is examined, so a response without a version can still be read afterwards.
    _LastResponse = *serverVersion;
    if (!serverVersion->Data || !serverVersion->Data->Version) {
        engine::ConsoleLog::log("[UPDATE]Invalid response from server!");
        report(VersionCheckState::ERROR);
        return;
    }
    const auto& server = *serverVersion->Data->Version;
    engine::ConsoleLog::log("[UPDATE]Valid response from server!");
    engine::ConsoleLog::log("[UPDATE]Current version: " + currentStandaloneVersion.toString());
    engine::ConsoleLog::log("[UPDATE]Server version: " + server.toString());
    // Only a strictly higher server version counts as newer; an equal or lower one gives OK.
    report(currentStandaloneVersion < server ? VersionCheckState::NEWER_ON_SERVER : VersionCheckState::OK);
    m_IsDone = true;
}

engine::Routine VersionCheck::DoVersionCheckError() {
    // Puts the report off by a frame, so handlers do not run inside the call that starts the
    // routine.
    co_await engine::NextFrame{};
    report(VersionCheckState::ERROR);
}

bool VersionCheck::AvailableForVersionCheck() {
    const auto* config = ProductConfig::getInstance();
    return config && !config->PACKAGE_NAME.empty();
}

void VersionCheck::Reset() {
    currentState = VersionCheckState::NOT_CHECKED;
    _LastResponse.reset();
}

namespace {
// Hooks Reset() into the process reset, so the next run starts unchecked instead of with the last
// run's state and response.
const engine::ProcessReset resetForNextRun(&VersionCheck::Reset);
}  // namespace

}  // namespace VimoUtils::Interface::Standalone
