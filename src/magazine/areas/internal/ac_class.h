#pragma once
// An empty marker component of the authoring overlay.
#include "engine/core/component.h"

namespace VimoUtils::Interface::VirtualRevista::Areas::Internal {

class AcClass : public engine::Component {};

}  // namespace VimoUtils::Interface::VirtualRevista::Areas::Internal
