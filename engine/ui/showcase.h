#pragma once
// A scene that shows what the renderer and the UI toolkit draw: sprites on two sorting layers,
// a dissolving sprite, a grey-scale sprite, a shining sprite, a line, world text with Romanian
// diacritics and a UI panel with a button, slider, toggle, input field and scroll view.
// Every picture is generated from pixel buffers.
namespace engine {
class World;
void buildRenderShowcase(World& world);
}  // namespace engine
