#pragma once
// A component that describes the files of an offline download: their names and sizes, read from a list text.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/component.h"

namespace VimoUtils::Interface::Android {

class IDownloadList : public engine::Component {
public:
    virtual std::vector<std::string> getFileNames() = 0;
    virtual std::vector<std::int64_t> getFileSizez() = 0;
    virtual void parse(const std::string& json) = 0;
};

}  // namespace VimoUtils::Interface::Android
