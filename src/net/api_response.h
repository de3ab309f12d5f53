#pragma once
// The envelope of every API answer: a status, a message and the typed data, if any came.
#include <optional>
#include <string>

#include "src/net/api_status.h"

namespace VimoUtils::Data::API {

template <class T>
struct APIResponse {
    APIStatus Status = APIStatus::OK;
    std::string Message;
    std::optional<T> Data;

    static APIResponse Error(std::string message) { return {APIStatus::ERROR, std::move(message), std::nullopt}; }

    bool operator==(const APIResponse&) const = default;
};

}  // namespace VimoUtils::Data::API
