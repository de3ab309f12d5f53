#pragma once
// Call stacks for log entries: one "at ..." line per frame, innermost first.
#include <string>
#include <vector>

namespace VimoUtils::Common::Logging {

using CallStackSource = std::vector<std::string> (*)();

// The calling thread's stack. Frames are resolved once per address and cached, since the same
// call sites log again and again.
std::vector<std::string> CaptureCallStack();

// Drops the logging code's own frames (and so the capture's), trimming each line's leading blanks.
std::vector<std::string> WithoutLoggingFrames(const std::vector<std::string>& frames);

}  // namespace VimoUtils::Common::Logging
