#pragma once
// The product's configuration record: plain data, filled from the product file and read through the
// ProductConfig component that carries it.
#include <string>
#include <vector>

#include "src/interface/product_record/capitol_list.h"
#include "src/interface/product_record/version_display_alignment.h"

namespace VimoUtils::Interface {

struct ProductRecord {
    static constexpr const char* UNDEFINED = "UNDEFINED";

    std::string PRODUCT_NAME = UNDEFINED;
    std::string PACKAGE_NAME = UNDEFINED;
    std::string PRODUCT_ID = UNDEFINED;
    std::string VERSION_STRING = UNDEFINED;
    std::string SAVEFILE_FOLDER_NAME = UNDEFINED;
    std::string SETTINGS_FILE_NAME = UNDEFINED;
    std::string STREAMING_URL_BASE = UNDEFINED;
    std::string DOWNLOAD_URL_BASE = UNDEFINED;
    std::string CRASH_REPORTING_UUID = UNDEFINED;
    std::string defaultAudioMixer;  // the mixer's name until the audio mixer asset exists
    std::vector<CapitolList> chapters;
    bool _isDebugConfig = false;
    std::string UPDATER_PACKAGE_SUFFIX = UNDEFINED;
    bool showVersionText = true;
    UI::VersionDisplayAlignment versionDisplayAlignment = UI::VersionDisplayAlignment::BottomRight;
};

}  // namespace VimoUtils::Interface
