#pragma once
// A picture in memory. Keeps its RGBA pixels on the CPU (rows top first) so headless worlds and
// CPU effects need no GPU; a back-end uploads it on first use and re-uploads when `version` changes.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Texture {
public:
    // RGBA, 4 bytes per pixel, rows from the top. `rgba` may be empty for a size-only texture.
    Texture(int width, int height, std::vector<std::uint8_t> rgba, std::string name = {});

    static std::shared_ptr<Texture> fromPixels(int width, int height, std::vector<std::uint8_t> rgba,
                                               std::string name = {});
    // A single-colour texture (the white pixel behind untextured quads, for example).
    static std::shared_ptr<Texture> solid(int width, int height, std::uint32_t rgba, std::string name = {});
    // PNG or JPG; null (and a console warning) when the file cannot be read.
    static std::shared_ptr<Texture> load(const std::string& path);
    static const std::shared_ptr<Texture>& white();

    const std::string& name() const { return name_; }
    int width() const { return width_; }
    int height() const { return height_; }
    bool hasPixels() const { return !pixels_.empty(); }
    const std::vector<std::uint8_t>& pixels() const { return pixels_; }
    void setPixels(std::vector<std::uint8_t> rgba);
    // width * height * 4 bytes into the pixels the texture has (no new buffer for each video frame).
    void copyPixels(const std::uint8_t* rgba);
    std::uint32_t pixel(int x, int y) const;  // 0xRRGGBBAA, y from the top
    std::uint64_t version() const { return version_; }
    // A stable identity for device caches (addresses can be reused).
    std::uint64_t id() const { return id_; }

private:
    std::string name_;
    int width_, height_;
    std::vector<std::uint8_t> pixels_;
    std::uint64_t version_ = 1;
    std::uint64_t id_;
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace engine
