#pragma once
// Screenshots as PNG files: of a renderer's current back buffer, or of a frame drawn offscreen
// with SDL's software renderer (headless worlds).
#include <SDL.h>

#include <string>

namespace engine {

struct RenderFrame;

// Call after drawing and before presenting. False (and a console warning) on failure.
bool saveRendererPng(SDL_Renderer* renderer, const std::string& path);
bool renderFramePng(const RenderFrame& frame, const std::string& path);

}  // namespace engine
