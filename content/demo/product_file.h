#pragma once
// The demo product's configuration file: the product record and the deployment settings
// (hosts, the save-file key) that must never be constants in code.
#include <filesystem>
#include <string>
#include <vector>

#include "src/net/connectivity_settings.h"

namespace VimoUtils::Interface {
class ProductConfig;
}

namespace demo {

struct DeploymentSettings {
    std::string saveFileKey;
    VimoUtils::Data::Connectivity::ConnectivitySettings connectivity;
};

struct ProductFile {
    std::string json;  // the file's text

    // Throws std::runtime_error naming the file when it is missing or malformed.
    static ProductFile load(const std::filesystem::path& file);
    void applyTo(VimoUtils::Interface::ProductConfig& config) const;
    DeploymentSettings deployment() const;
};

}  // namespace demo
