#include "src/logging_online/log_data.h"

#include <nlohmann/json.hpp>

namespace VimoUtils::Common::Logging::Online {

std::string ToJson(const LogDataContainer& container) {
    auto logs = nlohmann::ordered_json::array();
    for (const auto& entry : container.logs) {
        nlohmann::ordered_json item;
        item["uuid"] = entry.uuid;
        item["productID"] = entry.productID;
        item["message"] = entry.message;
        item["tags"] = entry.tags;
        item["level"] = static_cast<std::int32_t>(entry.level);
        item["stackTrace"] = entry.stackTrace;
        item["PID"] = entry.PID;
        item["timestamp"] = entry.timestamp;
        item["NOnce"] = entry.NOnce;
        logs.push_back(std::move(item));
    }
    nlohmann::ordered_json body;
    body["logs"] = std::move(logs);
    return body.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace VimoUtils::Common::Logging::Online
