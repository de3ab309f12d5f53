#pragma once
// Draws engine frames with an SDL_Renderer (window or software surface). Textures are uploaded on
// first use and cached by texture identity and version; sprites with effects use CPU-processed
// copies cached by their quantised parameters; entries unused for a while are freed, and so are,
// once the screen has settled, those of pictures no longer on it.
#include <SDL.h>

#include <cstdint>
#include <map>
#include <tuple>
#include <vector>

#include "engine/render/draw_command.h"
#include "engine/render/frame_changes.h"
#include "engine/render/render_device.h"

namespace engine {

class Texture;

class SdlRenderDevice final : public RenderDevice {
public:
    explicit SdlRenderDevice(SDL_Renderer* renderer);
    ~SdlRenderDevice() override;
    SdlRenderDevice(const SdlRenderDevice&) = delete;
    SdlRenderDevice& operator=(const SdlRenderDevice&) = delete;

    // Draws only what changed since the last frame: nothing when the draw list is the same (an idle
    // scene costs almost nothing), else the screen areas where it differs. The last frame stays in
    // the target when that keeps its pixels (the CPU renderer's surface, a target texture), else in
    // a canvas texture copied to the screen. drawn() tells whether the target holds a new frame;
    // changedAreas() are the parts of the screen (pixels, from the top left) that differ from the
    // frame before, the whole screen when drewWhole().
    void render(const RenderFrame& frame) override;
    bool drawn() const { return drawn_; }
    bool drewWhole() const { return whole_; }
    const std::vector<SDL_Rect>& changedAreas() const { return areas_; }
    // The next frame is drawn even when unchanged (window exposed or resized, screenshots).
    void forceRedraw() { force_ = true; }
    std::size_t cachedTextures() const { return plain_.size() + processed_.size() + scaled_.size(); }
    // Pixels held by those textures.
    std::int64_t cachedPixels() const;
    // Frees every cached texture (at a scene change: the next scene's pictures are others); what is
    // drawn next is uploaded again. The screen keeps its pixels.
    void releaseCaches();

private:
    struct Entry {
        SDL_Texture* texture = nullptr;
        std::uint64_t version = 0;
        std::int64_t lastUsed = 0;
        std::uint64_t generation = 0;   // changes whenever the pixels do
        std::int64_t drawnAt = 0;       // drawnFrames_ when last drawn, whole frame or not
        std::int64_t directAt = -1000;  // drawnFrames_ when last drawn itself, not through a scaled copy
    };
    using EffectKey = std::tuple<std::uint64_t, int, int, int, int, int, int, int, int, int>;

    SDL_Texture* upload(const Texture& t, Entry& e);
    // Source generation, source rectangle, size on screen, part kept.
    using ScaledKey = std::tuple<std::uint64_t, int, int, int, int, int, int, int, int, int, int>;

    // A plain picture's entry; on the CPU renderer its texture may be set aside (null) while scaled
    // copies stand in for it, and sourceTexture() uploads it again when it is needed.
    Entry* plain(const Texture& t);
    SDL_Texture* sourceTexture(Entry& e, const Texture* plainSource);
    // The entry's own texture, tinted, for drawing it as it is.
    SDL_Texture* drawnDirectly(Entry& source, const Texture* plainSource, Color tint);
    Entry* withEffects(const Texture& t, Rect region, const EffectParams& fx, Color& tint, Rect& usedRegion);
    void draw(const DrawCommand& c, Rect clip, int screenHeight);
    bool drawAsRectangle(Entry& source, const Texture* plainSource, const DrawCommand& c, Rect region, Color tint,
                         int screenHeight);
    // The part of a picture drawn at `whole` (screen pixels) that its scaled copy keeps, in its own pixels.
    SDL_Rect keptPart(SDL_Rect whole, int screenHeight) const;
    SDL_Texture* scaledCopy(Entry& source, const Texture* plainSource, SDL_Rect src, SDL_Rect whole, SDL_Rect part);
    void drawAsTriangles(SDL_Texture* st, const DrawCommand& c, Rect region, Color color, int screenHeight);
    void drawPicture(const FullscreenPicture& p, Rect clip, int screenHeight);
    void drawArea(const RenderFrame& frame, Rect area);
    // True when the canvas had to be made anew (its pixels are gone).
    bool useCanvas(int width, int height);
    void evictUnused();
    void evictOffScreen();

    SDL_Renderer* renderer_;
    bool software_ = false;
    SDL_Texture* canvas_ = nullptr;  // keeps the frame where the screen target does not
    FrameKey last_, current_;
    bool drawn_ = false, force_ = true, whole_ = false;
    std::vector<SDL_Rect> areas_;
    std::map<std::uint64_t, Entry> plain_;
    std::map<EffectKey, Entry> processed_;
    std::map<ScaledKey, Entry> scaled_;
    std::int64_t frame_ = 0, drawnFrames_ = 0;
    int screenWidth_ = 0;
    std::int64_t scaledAtWhole_ = 0;  // drawnFrames_ of the last whole frame
    int framesSinceWhole_ = 0;        // render calls since then, drawn or not
    std::uint64_t generations_ = 0;
};

}  // namespace engine
