#pragma once
// Decodes the body of an API answer into its typed envelope.
#include <string_view>

#include "src/net/api_data_converter.h"
#include "src/net/api_envelope.h"
#include "src/net/api_response.h"

namespace VimoUtils::Data::API {

// Throws APIResponseError when the body is not an envelope or its data not a T. Null or absent
// data gives an envelope without data.
template <class T>
APIResponse<T> readAPIResponse(std::string_view body) {
    APIEnvelope envelope = readAPIEnvelope(body);
    APIResponse<T> response{envelope.Status, std::move(envelope.Message), std::nullopt};
    if (!envelope.Data.is_null()) {
        try {
            response.Data = APIDataConverter<T>::Read(envelope.Data);
        } catch (const nlohmann::json::exception& wrongShape) {
            throw APIResponseError(std::string("\"Data\" has the wrong shape: ") + wrongShape.what());
        }
    }
    return response;
}

template <class T>
nlohmann::json writeAPIResponse(const APIResponse<T>& response) {
    return writeAPIEnvelope(response.Status, response.Message,
                            response.Data ? APIDataConverter<T>::Write(*response.Data) : nlohmann::json());
}

}  // namespace VimoUtils::Data::API
