#pragma once
// The download list both list components share: members "file0", "file1", ... of a JSON object, each with a
// "name" and a "size" in bytes (a number or a string of digits). The first missing index ends the list.
#include <cstdint>
#include <string>
#include <vector>

#include "src/video/download/i_download_list.h"

namespace VimoUtils::Interface::Android {

class JsonDownloadList : public IDownloadList {
public:
    std::vector<std::string> getFileNames() override { return fileNames; }
    std::vector<std::int64_t> getFileSizez() override { return fileSizeInBytes; }
    // Replaces both lists; a text that is not such a list throws FormatException and leaves them as they were.
    void parse(const std::string& json) override;

    std::vector<std::string> fileNames;
    std::vector<std::int64_t> fileSizeInBytes;
};

}  // namespace VimoUtils::Interface::Android
