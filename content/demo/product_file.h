#pragma once
// The demo product's configuration file: the product record and the deployment settings
// (hosts, the save-file key) that must never be constants in code.
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "src/logging_online/online_logger_settings.h"
#include "src/net/api_settings.h"
#include "src/net/connectivity_settings.h"

namespace VimoUtils::Interface {
struct ProductRecord;
}

namespace demo {

// What is wrong with a product file, for the person who deploys it: the file, then the field.
class ProductFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct DeploymentSettings {
    std::string saveFileKey;
    VimoUtils::Data::Connectivity::ConnectivitySettings connectivity;
    // The switch is asked on the publisher's web server, the connectivity check's publisher host.
    VimoUtils::Common::Logging::Online::OnlineLoggerSettings onlineLogging;
    VimoUtils::Data::API::APISettings publisherApi;
    std::string supportPageUrl;  // the publisher's support page, opened from the settings panel
};

struct ProductFile {
    std::string json;  // the file's text, checked by load() and parse()

    // Reads and checks the whole file, so that nothing later fails on it. Throws ProductFileError
    // naming the file and the first field that is missing or wrong.
    static ProductFile load(const std::filesystem::path& file);
    // The same check for text; `source` names it in the messages.
    static ProductFile parse(std::string text, std::string_view source);
    void applyTo(VimoUtils::Interface::ProductRecord& config) const;
    DeploymentSettings deployment() const;
};

}  // namespace demo
