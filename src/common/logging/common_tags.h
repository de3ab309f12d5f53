/*
 * Fixes two tag texts as compile-time constants, readable without any allocation.
 */
#pragma once
#include <string_view>

namespace VimoUtils::Common::Logging {

struct CommonTags {
    static constexpr std::string_view FILE_TAG = "SAVE_FILE";
    static constexpr std::string_view CRITICAL = "CRITICAL";
};

}  // namespace VimoUtils::Common::Logging
