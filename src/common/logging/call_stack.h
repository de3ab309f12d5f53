#pragma once
// Call stacks for log entries: one "at ..." line per frame, innermost first.
#include <string>
#include <vector>

namespace VimoUtils::Common::Logging {

// The calling thread's stack as frame lines.
std::vector<std::string> CaptureCallStack();

// Drops the logging code's own frames, trimming each line's leading blanks: the innermost ones that lead
// into the sink (the capture, the facade, the engine console and the wrappers between them), and any
// frame of the logging namespace further out.
std::vector<std::string> WithoutLoggingFrames(const std::vector<std::string>& frames);

// The calling thread's stack without the logging frames, lines joined by "\n". The same call sites log
// again and again, so each distinct stack is resolved once and its text reused.
std::string CallStackText();

using CallStackSource = std::string (*)();

}  // namespace VimoUtils::Common::Logging
