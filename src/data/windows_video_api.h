#pragma once
// Which video engine the desktop build uses; stored by member name.
#include <string_view>

namespace VimoUtils::Data {

enum class WindowsVideoAPI { FORCE_DIRECTSHOW_NO_HW, FORCE_DIRECTSHOW_HW, FORCE_MF_NO_HW, FORCE_MF_HW };

std::string_view windowsVideoAPIName(WindowsVideoAPI api);
// Case-sensitive; throws ArgumentException for a text that names no member.
WindowsVideoAPI parseWindowsVideoAPI(std::string_view name);

}  // namespace VimoUtils::Data
