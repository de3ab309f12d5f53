#pragma once
// Draws engine frames with an SDL_Renderer (window or software surface). Textures are uploaded on
// first use and cached by texture identity and version; sprites with effects use CPU-processed
// copies cached by their quantised parameters; entries unused for a while are freed.
#include <cstdint>
#include <map>
#include <tuple>

#include <SDL.h>

#include "engine/render/draw_command.h"
#include "engine/render/render_device.h"

namespace engine {

class Texture;

class SdlRenderDevice final : public RenderDevice {
public:
    explicit SdlRenderDevice(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~SdlRenderDevice() override;
    SdlRenderDevice(const SdlRenderDevice&) = delete;
    SdlRenderDevice& operator=(const SdlRenderDevice&) = delete;

    void render(const RenderFrame& frame) override;
    std::size_t cachedTextures() const { return plain_.size() + processed_.size(); }

private:
    struct Entry {
        SDL_Texture* texture = nullptr;
        std::uint64_t version = 0;
        std::int64_t lastUsed = 0;
    };
    using EffectKey = std::tuple<std::uint64_t, int, int, int, int, int, int, int, int, int>;

    SDL_Texture* upload(const Texture& t, Entry& e);
    SDL_Texture* plain(const Texture& t);
    SDL_Texture* withEffects(const Texture& t, Rect region, const EffectParams& fx, Color& tint, Rect& usedRegion);
    void draw(const DrawCommand& c, const Rect* viewport, int screenHeight);
    void drawPicture(const FullscreenPicture& p, int screenHeight);
    void evictUnused();

    SDL_Renderer* renderer_;
    std::map<std::uint64_t, Entry> plain_;
    std::map<EffectKey, Entry> processed_;
    std::int64_t frame_ = 0;
};

}  // namespace engine
