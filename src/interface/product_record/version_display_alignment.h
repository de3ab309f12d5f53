#pragma once
// The corner of the main menu that shows the application's version.

namespace VimoUtils::Interface::UI {

enum class VersionDisplayAlignment { TopLeft = 0, TopRight = 1, BottomLeft = 2, BottomRight = 3 };

}  // namespace VimoUtils::Interface::UI
