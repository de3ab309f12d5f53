#pragma once

namespace VimoUtils::Visual::FadeScreen {

// VISIBLE: the black cover is shown; INVISIBLE: nothing is shown.
enum class FadeState { VISIBLE = 0, INVISIBLE = 1, IN_TRANSITION = 2 };

}  // namespace VimoUtils::Visual::FadeScreen
