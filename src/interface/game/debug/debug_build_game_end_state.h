#pragma once
// How the last game ended (1 won, any other value lost), for the debug scene list; -1 while unknown.

namespace VimoUtils::Interface::DebugUtils {

struct DebugBuildGameEndState {
    static inline int lastState = -1;
};

}  // namespace VimoUtils::Interface::DebugUtils
