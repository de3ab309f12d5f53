#pragma once
// Picture files (PNG, JPG) to and from textures.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Texture;

// Null (and a console warning) when the file is missing or not a picture.
std::shared_ptr<Texture> loadImageFile(const std::string& path);
// Writes RGBA pixels (rows from the top) as PNG; false (and a console warning) on failure.
bool savePng(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgba);

}  // namespace engine
