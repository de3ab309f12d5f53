#include "app/recorded_probe.h"

namespace app {

using VimoUtils::Data::Connectivity::ConnectivityStatus;

RecordedProbe::RecordedProbe(ConnectivityStatus result, bool authoritative, long long verdictFrame,
                             std::function<long long()> frame)
    : result_(result), authoritative_(authoritative), verdictFrame_(verdictFrame), frame_(std::move(frame)) {}

engine::Routine RecordedProbe::DoTest() {
    // Routines resume after the frame's updates: answering in the frame before lets the checker's
    // next update give the verdict.
    co_await engine::Until{[this] { return frame_() >= verdictFrame_ - 1; }};
    answered_ = true;
    complete_.raise(*this);
}

}  // namespace app
