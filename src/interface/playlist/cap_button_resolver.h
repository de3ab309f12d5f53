#pragma once
// Authoring aid: turns numbered children into alternating lesson and game elements, then removes itself.
#include "engine/core/component.h"

namespace VimoUtils::Interface::InterfacePlayList {

class CapButtonResolver : public engine::Component {
protected:
    void awake() override;
};

}  // namespace VimoUtils::Interface::InterfacePlayList
