#pragma once
// Reads and writes the "Data" of an API answer for one type. Types without a converter of their
// own use the JSON library's conversion.
#include <nlohmann/json.hpp>

namespace VimoUtils::Data::API {

template <class T>
struct APIDataConverter {
    static T Read(const nlohmann::json& data) { return data.get<T>(); }
    static nlohmann::json Write(const T& value) { return value; }
};

}  // namespace VimoUtils::Data::API
