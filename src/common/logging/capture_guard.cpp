/*
 * Keeps one flag per thread, so a sink writing on one thread leaves other threads' capture alone.
 */
#include "src/common/logging/capture_guard.h"

namespace VimoUtils::Common::Logging {

namespace {
thread_local bool ignoreCapture = false;
}

bool CaptureGuard::IgnoreCapture() { return ignoreCapture; }
void CaptureGuard::SetIgnoreCapture(bool ignore) { ignoreCapture = ignore; }

}  // namespace VimoUtils::Common::Logging
