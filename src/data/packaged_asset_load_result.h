#pragma once
#include <optional>
#include <string>

namespace VimoUtils::Data::IO {

struct PackagedAssetLoadResult {
    bool Success = false;
    std::optional<std::string> FileName;  // the extracted temporary file; none on failure
};

}  // namespace VimoUtils::Data::IO
