/*
 * Fetches the layout change counter from the world that holds it.
 */
#include "engine/ui/layout_version.h"

#include "engine/core/world.h"

namespace engine::ui {

LayoutVersion& LayoutVersion::of(World& world) { return world.service<LayoutVersion>(); }

}  // namespace engine::ui
