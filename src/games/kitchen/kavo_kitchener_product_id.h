#pragma once
// An ingredient tag of a recipe: whether it is healthy, and the counter product it stands for.
#include "engine/core/component.h"

class KavoKitchener_ProductID : public engine::Component {
public:
    bool ItsHealthy() const { return itsHealthy; }

    bool itsHealthy = true;  // editor-set
    // The `id` of the counter product with the same object name; -1 until the generator assigns it.
    int ID = -1;
};
