#pragma once
// One probe of the connectivity check. It reports exactly once through TestComplete, possibly on
// another thread; Result is final once it has reported.
#include "engine/core/event.h"
#include "engine/core/routine.h"
#include "src/net/connectivity_status.h"

namespace VimoUtils::Data::Connectivity {

class IConnectivityTest {
public:
    // Handlers take the probe that finished.
    using TestDelegate = engine::Event<IConnectivityTest&>;

    virtual ~IConnectivityTest() = default;

    // A positive answer from this probe decides the check alone.
    virtual bool IsAuthorititive() const = 0;
    virtual TestDelegate& TestComplete() = 0;
    virtual ConnectivityStatus Result() const = 0;
    // Frame routine that starts the probe.
    virtual engine::Routine DoTest() = 0;
};

}  // namespace VimoUtils::Data::Connectivity
