/*
 * Reports changes of a layout element to the world's layout counter.
 */
#include "engine/ui/layout_element.h"

#include "engine/ui/layout_version.h"

namespace engine::ui {

void LayoutElement::touch() { LayoutVersion::touch(world()); }

}  // namespace engine::ui
