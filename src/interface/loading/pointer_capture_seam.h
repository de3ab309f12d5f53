#pragma once
// The loading screen's one way to switch pointer events on and off, so it does not depend on the
// pointer processor. Stands for `MouseEventProccessor.Instance.captureEvents = on` of the current
// scene; start-up points it at the processor, tests observe it.
#include <functional>

namespace VimoUtils::Interface {

struct PointerCaptureSeam {
    static inline std::function<void(bool on)> setCaptureEvents = [](bool) {};

    static void set(bool on) {
        if (setCaptureEvents) setCaptureEvents(on);
    }
    // Back to the no-op (tests).
    static void reset() {
        setCaptureEvents = [](bool) {};
    }
};

}  // namespace VimoUtils::Interface
