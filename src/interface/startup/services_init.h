#pragma once
// Starts the platform's online services and reports, exactly once, whether they came up.
#include "engine/core/component.h"
#include "engine/core/event.h"

namespace VimoUtils::Interface {

class ServicesInit : public engine::Component {
public:
    engine::Event<bool> ServicesInitComplete;
    bool dispatched = false;

protected:
    void start() override;
    void update() override;
};

}  // namespace VimoUtils::Interface
