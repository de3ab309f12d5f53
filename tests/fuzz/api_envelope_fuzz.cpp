// API answers: a body is either refused as not an envelope or read; a read envelope written back,
// with its status as a number or as a name and its members in another case, reads as the same
// envelope. Any other exception escapes and counts as a finding.
#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "src/net/api_response_reader.h"
#include "src/net/server_version.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

using namespace VimoUtils::Data::API;
using Responses::ServerVersion;

// The same envelope with lower-case member names and the status given by name.
nlohmann::json spelledOtherwise(const nlohmann::json& written) {
    nlohmann::json other;
    other["status"] = apiStatusName(static_cast<APIStatus>(written["Status"].get<std::int32_t>()));
    other["message"] = written["Message"];
    nlohmann::json data = written["Data"];
    if (data.is_object()) {
        nlohmann::json lower;
        for (auto it = data.begin(); it != data.end(); ++it) {
            std::string key = it.key();
            for (char& c : key) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
            lower[key] = it.value();
        }
        data = lower;
    }
    other["data"] = data;
    return other;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view body(reinterpret_cast<const char*>(data), size);
    APIResponse<ServerVersion> read;
    try {
        read = readAPIResponse<ServerVersion>(body);
    } catch (const APIResponseError&) {
        return 0;
    }
    const nlohmann::json written = writeAPIResponse(read);
    vimo_fuzz::require(readAPIResponse<ServerVersion>(written.dump()) == read, "the written envelope reads back");
    vimo_fuzz::require(readAPIResponse<ServerVersion>(spelledOtherwise(written).dump()) == read,
                       "names in another case and the status by name read the same");
    return 0;
}
