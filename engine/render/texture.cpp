/*
 * Stores RGBA bytes together with the id and version by which a device cache can recognise a
 * texture and notice new content. Both ways of writing pixels raise the version, so code that
 * changes pixels_ must do the same or uploaded copies go stale.
 */
#include "engine/render/texture.h"

#include <atomic>
#include <stdexcept>

#include "engine/render/image_file.h"

namespace engine {

namespace {
// Atomic, so textures created on different threads still get different ids.
std::uint64_t nextTextureId() {
    static std::atomic<std::uint64_t> next{1};
    return next++;
}
}  // namespace

Texture::Texture(int width, int height, std::vector<std::uint8_t> rgba, std::string name)
    : name_(std::move(name)), width_(width < 0 ? 0 : width), height_(height < 0 ? 0 : height), id_(nextTextureId()) {
    setPixels(std::move(rgba));
    // setPixels() has just raised the version to 2; a new texture starts at 1.
    version_ = 1;
}

std::shared_ptr<Texture> Texture::fromPixels(int width, int height, std::vector<std::uint8_t> rgba, std::string name) {
    return std::make_shared<Texture>(width, height, std::move(rgba), std::move(name));
}

std::shared_ptr<Texture> Texture::solid(int width, int height, std::uint32_t rgba, std::string name) {
    std::vector<std::uint8_t> px(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    for (std::size_t i = 0; i < px.size(); i += 4) {
        // The highest byte is red: 0xff8000ff becomes 255, 128, 0, 255.
        px[i] = static_cast<std::uint8_t>(rgba >> 24);
        px[i + 1] = static_cast<std::uint8_t>(rgba >> 16);
        px[i + 2] = static_cast<std::uint8_t>(rgba >> 8);
        px[i + 3] = static_cast<std::uint8_t>(rgba);
    }
    return fromPixels(width, height, std::move(px), std::move(name));
}

std::shared_ptr<Texture> Texture::load(const std::string& path) { return loadImageFile(path); }

const std::shared_ptr<Texture>& Texture::white() {
    static const std::shared_ptr<Texture> w = solid(1, 1, 0xffffffffu, "white");
    return w;
}

// An empty buffer is accepted and drops the pixels. The size is checked before anything is stored,
// so a throw leaves the old pixels and version in place.
void Texture::setPixels(std::vector<std::uint8_t> rgba) {
    if (!rgba.empty() && rgba.size() != static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4)
        throw std::invalid_argument("Texture pixels do not match its size: " + name_);
    pixels_ = std::move(rgba);
    ++version_;
}

void Texture::copyPixels(const std::uint8_t* rgba) {
    // assign() reuses the buffer when its capacity suffices. The source must hold the full size
    // and must not point into pixels_.
    pixels_.assign(rgba, rgba + static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4);
    ++version_;
}

std::uint32_t Texture::pixel(int x, int y) const {
    // Outside the picture, or without pixels, the answer is 0, the same as a fully transparent
    // black pixel.
    if (!hasPixels() || x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    const std::uint8_t* p =
        &pixels_[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)) * 4];
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

}  // namespace engine
