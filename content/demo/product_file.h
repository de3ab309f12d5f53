#pragma once
// The demo product's configuration file: the product record and the deployment settings
// (hosts, the save-file key) that must never be constants in code.
#include <filesystem>
#include <string>
#include <vector>

#include "src/common/logging/online/online_logger_settings.h"
#include "src/net/connectivity_settings.h"

namespace VimoUtils::Interface {
class ProductConfig;
}

namespace demo {

struct DeploymentSettings {
    std::string saveFileKey;
    VimoUtils::Data::Connectivity::ConnectivitySettings connectivity;
    // The switch is asked on the publisher's web server, the connectivity check's publisher host.
    VimoUtils::Common::Logging::Online::OnlineLoggerSettings onlineLogging;
};

struct ProductFile {
    std::string json;  // the file's text

    // Throws std::runtime_error naming the file when it is missing or malformed.
    static ProductFile load(const std::filesystem::path& file);
    void applyTo(VimoUtils::Interface::ProductConfig& config) const;
    DeploymentSettings deployment() const;
};

}  // namespace demo
