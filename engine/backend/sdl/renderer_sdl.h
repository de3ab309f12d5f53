#pragma once
// Draws engine frames with an SDL_Renderer (window or software surface). Textures are uploaded on
// first use and cached by texture identity and version; sprites with effects use CPU-processed
// copies cached by their quantised parameters; entries unused for a while are freed.
#include <cstdint>
#include <map>
#include <tuple>
#include <vector>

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

    // Skips drawing when the frame equals the last one drawn (an idle scene costs almost nothing);
    // drawn() tells whether the back buffer holds a new frame to present.
    void render(const RenderFrame& frame) override;
    bool drawn() const { return drawn_; }
    // The next frame is drawn even when unchanged (window exposed or resized, screenshots).
    void forceRedraw() { force_ = true; }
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
    bool drawAsRectangle(SDL_Texture* st, const DrawCommand& c, Rect region, int screenHeight);
    void drawAsTriangles(SDL_Texture* st, const DrawCommand& c, Rect region, Color color, int screenHeight);
    void drawPicture(const FullscreenPicture& p, int screenHeight);
    void evictUnused();

    struct CommandKey {
        std::uint64_t texture = 0, version = 0;
        const void* text = nullptr;
        std::size_t textHash = 0;
        int pass = 0;
        Rect region, clip;
        std::array<Vec2, 4> corners{};
        Color color;
        EffectParams effects;
        bool flipX = false, flipY = false, clipped = false;
        bool operator==(const CommandKey&) const = default;
    };
    struct PassKey {
        Rect viewport;
        Color background;
        bool clear = true;
        bool operator==(const PassKey&) const = default;
    };
    struct FrameKey {
        int width = 0, height = 0;
        std::vector<PassKey> passes;
        std::vector<CommandKey> commands;
        std::uint64_t picture = 0, pictureVersion = 0;
        Rect pictureRect;
        bool operator==(const FrameKey&) const = default;
    };
    static void describe(const RenderFrame& frame, FrameKey& key);

    SDL_Renderer* renderer_;
    FrameKey last_, current_;
    bool drawn_ = false, force_ = true;
    std::map<std::uint64_t, Entry> plain_;
    std::map<EffectKey, Entry> processed_;
    std::int64_t frame_ = 0;
};

}  // namespace engine
