#include "engine/backend/sdl/renderer_sdl.h"

#include <algorithm>
#include <cmath>

#include "engine/render/pixel_effects.h"
#include "engine/render/text_run.h"
#include "engine/render/texture.h"

namespace engine {

namespace {
constexpr std::int64_t kEvictAfterFrames = 120;

std::uint8_t channel(float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f); }

SDL_Rect toSdl(Rect r, int screenHeight) {
    int x0 = static_cast<int>(std::floor(r.x)), x1 = static_cast<int>(std::ceil(r.x + r.width));
    int yTop = screenHeight - static_cast<int>(std::ceil(r.y + r.height)), yBottom = screenHeight - static_cast<int>(std::floor(r.y));
    return {x0, yTop, std::max(0, x1 - x0), std::max(0, yBottom - yTop)};
}

Rect intersect(Rect a, Rect b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

int quantise(float v, float steps) { return static_cast<int>(std::lround(v * steps)); }
}  // namespace

SdlRenderDevice::~SdlRenderDevice() {
    for (auto& [k, e] : plain_) SDL_DestroyTexture(e.texture);
    for (auto& [k, e] : processed_) SDL_DestroyTexture(e.texture);
}

SDL_Texture* SdlRenderDevice::upload(const Texture& t, Entry& e) {
    e.lastUsed = frame_;
    if (e.texture && e.version == t.version()) return e.texture;
    if (!e.texture) {
        e.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, std::max(1, t.width()),
                                      std::max(1, t.height()));
        if (!e.texture) return nullptr;
        SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
    }
    if (t.hasPixels()) SDL_UpdateTexture(e.texture, nullptr, t.pixels().data(), t.width() * 4);
    e.version = t.version();
    return e.texture;
}

SDL_Texture* SdlRenderDevice::plain(const Texture& t) { return upload(t, plain_[t.id()]); }

SDL_Texture* SdlRenderDevice::withEffects(const Texture& t, Rect region, const EffectParams& fx, Color& tint, Rect& used) {
    // Grey-scale must see the tinted colour, so the tint moves into the pixels.
    Color baked{1, 1, 1, 1};
    if (fx.greyscale > 0) {
        baked = {tint.r, tint.g, tint.b, 1};
        tint = {1, 1, 1, tint.a};
    }
    const int tintKey = fx.greyscale > 0 ? quantise(baked.r, 63) * 4096 + quantise(baked.g, 63) * 64 + quantise(baked.b, 63) : -1;
    EffectKey key{t.id(), quantise(fx.dissolve, 100), quantise(fx.greyscale, 50), quantise(fx.shineLocation, 100),
                  quantise(fx.shineWidth, 100), tintKey, static_cast<int>(region.x), static_cast<int>(region.y),
                  static_cast<int>(region.width), static_cast<int>(region.height)};
    Entry& e = processed_[key];
    used = {0, 0, region.width, region.height};
    e.lastUsed = frame_;
    if (e.texture && e.version == t.version()) return e.texture;
    int w = 0, h = 0;
    auto px = applyEffects(t, region, fx, w, h, baked);
    if (w <= 0 || h <= 0) return nullptr;
    if (e.texture) SDL_DestroyTexture(e.texture);
    e.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, w, h);
    if (!e.texture) return nullptr;
    SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
    SDL_UpdateTexture(e.texture, nullptr, px.data(), w * 4);
    e.version = t.version();
    used = {0, 0, static_cast<float>(w), static_cast<float>(h)};
    return e.texture;
}

void SdlRenderDevice::draw(const DrawCommand& c, const Rect* viewport, int screenHeight) {
    const Texture* tex = c.text ? c.text->texture() : c.texture;
    if (c.text && !tex) return;  // no glyphs (fixed-metrics font)
    if (!tex) tex = Texture::white().get();
    Rect region = c.region;
    if (region.width <= 0 || region.height <= 0) region = {0, 0, static_cast<float>(tex->width()), static_cast<float>(tex->height())};

    EffectParams fx = c.effects;
    Color color = c.color;
    color.a *= fx.opacity;  // opacity is a plain alpha multiplier
    fx.opacity = 1;
    if (color.a <= 0 || fx.dissolve >= 1) return;
    SDL_Texture* st = fx.neutral() ? plain(*tex) : withEffects(*tex, region, fx, color, region);
    if (!st) return;

    if (viewport || c.clipped) {
        Rect clip = viewport ? *viewport : c.clip;
        if (viewport && c.clipped) clip = intersect(clip, c.clip);
        if (clip.width <= 0 || clip.height <= 0) return;
        SDL_Rect r = toSdl(clip, screenHeight);
        SDL_RenderSetClipRect(renderer_, &r);
    } else {
        SDL_RenderSetClipRect(renderer_, nullptr);
    }

    int tw = 0, th = 0;
    SDL_QueryTexture(st, nullptr, nullptr, &tw, &th);
    float u0 = region.x / static_cast<float>(tw), u1 = (region.x + region.width) / static_cast<float>(tw);
    float v0 = region.y / static_cast<float>(th), v1 = (region.y + region.height) / static_cast<float>(th);
    if (c.flipX) std::swap(u0, u1);
    if (c.flipY) std::swap(v0, v1);
    // corners: bottom-left, bottom-right, top-right, top-left; texture rows run from the top.
    const float uv[4][2] = {{u0, v1}, {u1, v1}, {u1, v0}, {u0, v0}};
    SDL_Color col{channel(color.r), channel(color.g), channel(color.b), channel(color.a)};
    SDL_Vertex v[4];
    for (int i = 0; i < 4; ++i) {
        const Vec2& p = c.corners[static_cast<std::size_t>(i)];
        v[i].position = {p.x, static_cast<float>(screenHeight) - p.y};
        v[i].color = col;
        v[i].tex_coord = {uv[i][0], uv[i][1]};
    }
    static const int indices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer_, st, v, 4, indices, 6);
}

void SdlRenderDevice::drawPicture(const FullscreenPicture& p, int screenHeight) {
    if (!p.texture) return;
    SDL_Texture* st = plain(*p.texture);
    if (!st) return;
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_Rect dst = toSdl(p.destination, screenHeight);
    SDL_RenderCopy(renderer_, st, nullptr, &dst);
}

void SdlRenderDevice::render(const RenderFrame& frame) {
    ++frame_;
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    for (const CameraPass& pass : frame.passes) {
        if (!pass.clear) continue;
        SDL_Rect r = toSdl(pass.viewport, frame.height);
        SDL_SetRenderDrawColor(renderer_, channel(pass.background.r), channel(pass.background.g), channel(pass.background.b), 255);
        SDL_RenderFillRect(renderer_, &r);
    }
    for (std::size_t i = 0; i < frame.commands.size(); ++i) {
        if (i == frame.firstOverlay) drawPicture(frame.picture, frame.height);
        const DrawCommand& c = frame.commands[i];
        const Rect* viewport = c.pass >= 0 && c.pass < static_cast<int>(frame.passes.size()) ? &frame.passes[static_cast<std::size_t>(c.pass)].viewport : nullptr;
        draw(c, viewport, frame.height);
    }
    if (frame.firstOverlay >= frame.commands.size()) drawPicture(frame.picture, frame.height);
    SDL_RenderSetClipRect(renderer_, nullptr);
    if (frame_ % 60 == 0) evictUnused();
}

void SdlRenderDevice::evictUnused() {
    auto sweep = [this](auto& cache) {
        for (auto it = cache.begin(); it != cache.end();) {
            if (frame_ - it->second.lastUsed > kEvictAfterFrames) {
                SDL_DestroyTexture(it->second.texture);
                it = cache.erase(it);
            } else {
                ++it;
            }
        }
    };
    sweep(plain_);
    sweep(processed_);
}

}  // namespace engine
