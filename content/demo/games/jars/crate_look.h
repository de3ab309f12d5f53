#pragma once
// Shows a disabled crate greyed and faded, so the child sees it will not take a tap.
#include "engine/core/component.h"

class ClickableCrate;

namespace demo::games::jars {

class CrateLook : public engine::Component {
protected:
    void lateUpdate() override;

private:
    void show(bool disabled);

    bool shownDisabled_ = false;
};

}  // namespace demo::games::jars
