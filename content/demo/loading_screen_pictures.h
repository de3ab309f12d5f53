#pragma once
// The pictures of the demo loading screen, painted in code.
#include "engine/render/sprite.h"

namespace demo::loading_pictures {

// A sky over green hills, wider than any screen shape the app runs in.
engine::SpritePtr background();
// A round bear face.
engine::SpritePtr bear();
// A round cat face with pointed ears.
engine::SpritePtr cat();
// A five-petalled flower, the figure that spins while the screen waits.
engine::SpritePtr flower();

}  // namespace demo::loading_pictures
