#pragma once
// The publisher's newest version of a package: its number, where to download it and its size.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "src/net/api_data_converter.h"
#include "src/net/version_number.h"

namespace VimoUtils::Data::API::Responses {

struct ServerVersion {
    std::optional<VersionNumber> Version;
    std::optional<std::string> URL;  // none when the answer has no address
    std::int64_t Size = 0;           // bytes

    bool IsValid() const { return Version.has_value() && URL.has_value() && Size > 0; }
    bool operator==(const ServerVersion&) const = default;
};

struct ServerVersionConverter {
    // "Version" absent, empty, "UNKNOWN" or not a version number gives none; "URL" absent gives none,
    // "Size" absent 0. Throws APIResponseError when the data is not an object or a member has the
    // wrong kind of value.
    static ServerVersion Read(const nlohmann::json& data);
    static nlohmann::json Write(const ServerVersion& version);
};

}  // namespace VimoUtils::Data::API::Responses

namespace VimoUtils::Data::API {

template <>
struct APIDataConverter<Responses::ServerVersion> : Responses::ServerVersionConverter {};

}  // namespace VimoUtils::Data::API
