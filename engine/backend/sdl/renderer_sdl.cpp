#include "engine/backend/sdl/renderer_sdl.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <string>

#include "engine/core/free_memory.h"
#include "engine/render/pixel_effects.h"
#include "engine/render/text_run.h"
#include "engine/render/texture.h"

namespace engine {

namespace {
constexpr std::int64_t kEvictAfterFrames = 120;
constexpr std::int64_t kScaledEvictAfterFrames = 30;
constexpr std::int64_t kMaxScaledPixels = 4096 * 4096;
// A scaled copy keeps only what the screen shows once more than this much of it lies past the edges
// (a backdrop stretched over taller screens than this one): a picture sliding in would be scaled
// anew each frame, so small overhangs keep the whole copy.
constexpr std::int64_t kMaxHiddenScaledPixels = 512 * 512;
// A picture drawn at its own size this recently keeps its upload beside its scaled copies.
constexpr std::int64_t kSetAsideAfterFrames = 60;
// Render calls after a whole frame until the pictures it did not show are let go (about two seconds).
constexpr int kSettleFrames = 120;

template <class Cache>
void sweep(Cache& cache, std::int64_t now, std::int64_t unusedFor) {
    for (auto it = cache.begin(); it != cache.end();) {
        if (now - it->second.lastUsed > unusedFor) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = cache.erase(it);
        } else {
            ++it;
        }
    }
}

// A picture whose effect or size is animated asks for a new copy every frame; the copies of the same
// source that this frame did not draw are earlier steps and would pile up (tens of MB) until swept.
template <class Cache, class EarlierStep>
void dropEarlierSteps(Cache& cache, const typename Cache::key_type& fresh, std::int64_t now, EarlierStep earlier) {
    for (auto it = cache.begin(); it != cache.end();) {
        if (it->second.drawnAt < now && it->first != fresh && earlier(it->first)) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = cache.erase(it);
        } else {
            ++it;
        }
    }
}

template <class Cache>
void destroyAll(Cache& cache) {
    for (auto& [key, entry] : cache)
        if (entry.texture) SDL_DestroyTexture(entry.texture);
    cache.clear();
}

std::uint8_t channel(float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f); }

SDL_Rect toSdl(Rect r, int screenHeight) {
    int x0 = static_cast<int>(std::floor(r.x)), x1 = static_cast<int>(std::ceil(r.x + r.width));
    int yTop = screenHeight - static_cast<int>(std::ceil(r.y + r.height)),
        yBottom = screenHeight - static_cast<int>(std::floor(r.y));
    return {x0, yTop, std::max(0, x1 - x0), std::max(0, yBottom - yTop)};
}

Rect intersect(Rect a, Rect b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

int quantise(float v, float steps) { return static_cast<int>(std::lround(v * steps)); }
}  // namespace

SdlRenderDevice::SdlRenderDevice(SDL_Renderer* renderer) : renderer_(renderer) {
    SDL_RendererInfo info;
    software_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

SdlRenderDevice::~SdlRenderDevice() {
    if (canvas_) SDL_DestroyTexture(canvas_);
    releaseCaches();
}

std::int64_t SdlRenderDevice::cachedPixels() const {
    std::int64_t pixels = 0;
    auto add = [&pixels](const auto& cache) {
        for (const auto& [key, entry] : cache) {
            int w = 0, h = 0;
            if (entry.texture && SDL_QueryTexture(entry.texture, nullptr, nullptr, &w, &h) == 0)
                pixels += static_cast<std::int64_t>(w) * h;
        }
    };
    add(plain_);
    add(processed_);
    add(scaled_);
    return pixels;
}

void SdlRenderDevice::releaseCaches() {
    destroyAll(plain_);
    destroyAll(processed_);
    destroyAll(scaled_);
}

SDL_Texture* SdlRenderDevice::upload(const Texture& t, Entry& e) {
    e.lastUsed = frame_;
    if (e.texture && e.version == t.version()) return e.texture;
    // Set aside behind its scaled copy: the same pixels again, under the same generation.
    const bool setAside = !e.texture && e.generation != 0 && e.version == t.version();
    if (!e.texture) {
        e.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                      std::max(1, t.width()), std::max(1, t.height()));
        if (!e.texture) return nullptr;
        SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
    }
    if (t.hasPixels()) SDL_UpdateTexture(e.texture, nullptr, t.pixels().data(), t.width() * 4);
    if (setAside) return e.texture;
    e.version = t.version();
    e.generation = ++generations_;
    return e.texture;
}

SdlRenderDevice::Entry* SdlRenderDevice::plain(const Texture& t) {
    Entry& e = plain_[t.id()];
    if (!e.texture && e.generation != 0 && e.version == t.version()) {
        e.lastUsed = frame_;  // set aside; its scaled copies still stand for it
        return &e;
    }
    return upload(t, e) ? &e : nullptr;
}

SDL_Texture* SdlRenderDevice::sourceTexture(Entry& e, const Texture* plainSource) {
    if (!e.texture && plainSource) upload(*plainSource, e);
    return e.texture;
}

SdlRenderDevice::Entry* SdlRenderDevice::withEffects(const Texture& t, Rect region, const EffectParams& fx, Color& tint,
                                                     Rect& used) {
    // Grey-scale must see the tinted colour, so the tint moves into the pixels.
    Color baked{1, 1, 1, 1};
    if (fx.greyscale > 0) {
        baked = {tint.r, tint.g, tint.b, 1};
        tint = {1, 1, 1, tint.a};
    }
    const int tintKey =
        fx.greyscale > 0 ? quantise(baked.r, 63) * 4096 + quantise(baked.g, 63) * 64 + quantise(baked.b, 63) : -1;
    EffectKey key{t.id(),
                  quantise(fx.dissolve, 100),
                  quantise(fx.greyscale, 50),
                  quantise(fx.shineLocation, 100),
                  quantise(fx.shineWidth, 100),
                  tintKey,
                  static_cast<int>(region.x),
                  static_cast<int>(region.y),
                  static_cast<int>(region.width),
                  static_cast<int>(region.height)};
    Entry& e = processed_[key];
    used = {0, 0, region.width, region.height};
    e.lastUsed = frame_;
    e.drawnAt = drawnFrames_;
    if (e.texture && e.version == t.version()) return &e;
    dropEarlierSteps(processed_, key, drawnFrames_, [&key](const EffectKey& a) {
        return std::get<0>(a) == std::get<0>(key) && std::get<6>(a) == std::get<6>(key) &&
               std::get<7>(a) == std::get<7>(key) && std::get<8>(a) == std::get<8>(key) &&
               std::get<9>(a) == std::get<9>(key);
    });
    int w = 0, h = 0;
    auto px = applyEffects(t, region, fx, w, h, baked);
    if (w <= 0 || h <= 0) return nullptr;
    if (e.texture) SDL_DestroyTexture(e.texture);
    e.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, w, h);
    if (!e.texture) return nullptr;
    SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
    SDL_UpdateTexture(e.texture, nullptr, px.data(), w * 4);
    e.version = t.version();
    e.generation = ++generations_;
    used = {0, 0, static_cast<float>(w), static_cast<float>(h)};
    return &e;
}

void SdlRenderDevice::draw(const DrawCommand& c, Rect clip, int screenHeight) {
    const Texture* tex = c.text ? (c.outline ? c.text->outlineTexture() : c.text->texture()) : c.texture;
    if (c.text && !tex) return;  // no glyphs (fixed-metrics font)
    if (!tex) tex = Texture::white().get();
    Rect region = c.region;
    if (region.width <= 0 || region.height <= 0)
        region = {0, 0, static_cast<float>(tex->width()), static_cast<float>(tex->height())};

    EffectParams fx = c.effects;
    Color color = c.color;
    color.a *= fx.opacity;  // opacity is a plain alpha multiplier
    fx.opacity = 1;
    if (color.a <= 0 || fx.dissolve >= 1) return;
    const bool neutral = fx.neutral();
    Entry* entry = neutral ? plain(*tex) : withEffects(*tex, region, fx, color, region);
    if (!entry) return;
    const Texture* plainSource = neutral ? tex : nullptr;
    if (!entry->texture && !plainSource) return;

    if (c.clipped) clip = intersect(clip, c.clip);
    if (clip.width <= 0 || clip.height <= 0) return;
    const SDL_Rect r = toSdl(clip, screenHeight);
    SDL_RenderSetClipRect(renderer_, &r);

    if (drawAsRectangle(*entry, plainSource, c, region, color, screenHeight)) return;
    if (SDL_Texture* st = drawnDirectly(*entry, plainSource, color))
        drawAsTriangles(st, c, region, color, screenHeight);
}

SDL_Texture* SdlRenderDevice::drawnDirectly(Entry& source, const Texture* plainSource, Color tint) {
    SDL_Texture* st = sourceTexture(source, plainSource);
    if (!st) return nullptr;
    source.directAt = drawnFrames_;
    SDL_SetTextureColorMod(st, channel(tint.r), channel(tint.g), channel(tint.b));
    SDL_SetTextureAlphaMod(st, channel(tint.a));
    return st;
}

bool SdlRenderDevice::drawAsRectangle(Entry& source, const Texture* plainSource, const DrawCommand& c, Rect region,
                                      Color tint, int screenHeight) {
    // SDL's CPU renderer draws large textured triangles wrongly (its fixed-point texture stepping
    // breaks down: a big background shows torn, shifted pieces), while its scaled and rotated copies
    // are exact; so every rectangle, turned or not, goes as a copy, on every renderer alike.
    const SDL_Rect src{static_cast<int>(region.x), static_cast<int>(region.y), static_cast<int>(region.width),
                       static_cast<int>(region.height)};
    if (static_cast<float>(src.x) != region.x || static_cast<float>(src.y) != region.y ||
        static_cast<float>(src.w) != region.width || static_cast<float>(src.h) != region.height)
        return false;
    // Screen coordinates with y downwards.
    auto at = [&](int i) {
        const Vec2& p = c.corners[static_cast<std::size_t>(i)];
        return Vec2{p.x, static_cast<float>(screenHeight) - p.y};
    };
    const Vec2 origin = at(0);
    Vec2 across = at(1) - origin, up = at(3) - origin;
    const float width = across.length(), height = up.length();
    if (width <= 0 || height <= 0) return true;                                              // nothing to see
    if (std::abs(across.x * up.x + across.y * up.y) > 1e-3f * width * height) return false;  // sheared
    int flip = (c.flipX ? SDL_FLIP_HORIZONTAL : 0) | (c.flipY ? SDL_FLIP_VERTICAL : 0);
    // Mirrored (a negative scale): "up" lies clockwise of "across" on screen.
    if (across.x * up.y - across.y * up.x > 0) {
        flip ^= SDL_FLIP_HORIZONTAL;
        across = Vec2{} - across;
    }
    const Vec2 centre = origin + (at(2) - origin) * 0.5f;
    const double degrees = std::atan2(static_cast<double>(across.y), static_cast<double>(across.x)) * 180.0 / kPi;
    const bool turned = std::abs(degrees) > 0.01;
    SDL_FRect dst{centre.x - width / 2, centre.y - height / 2, width, height};
    if (!turned) {
        // Whole pixels, as the CPU renderer would round them anyway; keeps unscaled text crisp.
        const float x0 = std::round(dst.x), y0 = std::round(dst.y);
        dst = {x0, y0, std::round(dst.x + dst.w) - x0, std::round(dst.y + dst.h) - y0};
    }
    // A plain copy when it can: the CPU renderer's turned-or-flipped copy scales the whole picture
    // through a scratch surface, however little of it the clip lets through.
    if (!turned && flip == 0) {
        const SDL_Rect whole{static_cast<int>(dst.x), static_cast<int>(dst.y), static_cast<int>(dst.w),
                             static_cast<int>(dst.h)};
        const SDL_Rect part = keptPart(whole, screenHeight);
        if (part.w <= 0 || part.h <= 0) return true;  // wholly off the screen
        if (SDL_Texture* fitted = software_ ? scaledCopy(source, plainSource, src, whole, part) : nullptr) {
            const SDL_Rect at{whole.x + part.x, whole.y + part.y, part.w, part.h};
            SDL_SetTextureColorMod(fitted, channel(tint.r), channel(tint.g), channel(tint.b));
            SDL_SetTextureAlphaMod(fitted, channel(tint.a));
            SDL_RenderCopy(renderer_, fitted, nullptr, &at);
        } else if (SDL_Texture* st = drawnDirectly(source, plainSource, tint)) {
            SDL_RenderCopyF(renderer_, st, &src, &dst);
        }
    } else if (SDL_Texture* st = drawnDirectly(source, plainSource, tint)) {
        SDL_RenderCopyExF(renderer_, st, &src, &dst, turned ? degrees : 0.0, nullptr,
                          static_cast<SDL_RendererFlip>(flip));
    }
    return true;
}

SDL_Rect SdlRenderDevice::keptPart(SDL_Rect whole, int screenHeight) const {
    const SDL_Rect all{0, 0, whole.w, whole.h};
    const SDL_Rect screen{-whole.x, -whole.y, screenWidth_, screenHeight};
    SDL_Rect shown;
    if (!SDL_IntersectRect(&all, &screen, &shown)) return {0, 0, 0, 0};
    const std::int64_t hidden =
        static_cast<std::int64_t>(whole.w) * whole.h - static_cast<std::int64_t>(shown.w) * shown.h;
    return hidden > kMaxHiddenScaledPixels ? shown : all;
}

SDL_Texture* SdlRenderDevice::scaledCopy(Entry& source, const Texture* plainSource, SDL_Rect src, SDL_Rect whole,
                                         SDL_Rect part) {
    // The CPU renderer scales a picture reaching past the screen edge through a scratch surface of
    // its full size, every time, and a clipped scaled copy samples a little differently from an
    // unclipped one (seams where part of the screen is drawn again). A copy scaled once to the size
    // on screen makes both an exact, cheap 1:1 copy. `part` is the piece of it kept (in the copy's
    // own pixels): all of it, or only what the screen shows of a big picture reaching far past it.
    const int w = whole.w, h = whole.h;
    if ((w == src.w && h == src.h) || w <= 0 || h <= 0 || static_cast<std::int64_t>(w) * h > kMaxScaledPixels)
        return nullptr;
    const ScaledKey key{source.generation, src.x, src.y, src.w, src.h, w, h, part.x, part.y, part.w, part.h};
    Entry& e = scaled_[key];
    e.lastUsed = e.drawnAt = drawnFrames_;
    if (e.texture) return e.texture;
    // Also the copies of sources gone meanwhile (an animated effect's earlier steps).
    std::set<std::uint64_t> sources;
    for (const auto& [k, entry] : plain_) sources.insert(entry.generation);
    for (const auto& [k, entry] : processed_) sources.insert(entry.generation);
    dropEarlierSteps(scaled_, key, drawnFrames_, [&](const ScaledKey& a) {
        return !sources.contains(std::get<0>(a)) ||
               (std::get<0>(a) == std::get<0>(key) && std::get<1>(a) == std::get<1>(key) &&
                std::get<2>(a) == std::get<2>(key) && std::get<3>(a) == std::get<3>(key) &&
                std::get<4>(a) == std::get<4>(key));
    });
    if (!sourceTexture(source, plainSource)) return nullptr;
    e.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, part.w, part.h);
    if (!e.texture) return nullptr;
    SDL_Texture* target = SDL_GetRenderTarget(renderer_);
    SDL_Rect clip;
    SDL_RenderGetClipRect(renderer_, &clip);
    SDL_SetRenderTarget(renderer_, e.texture);
    Uint8 r = 255, g = 255, b = 255, a = 255;
    SDL_GetTextureColorMod(source.texture, &r, &g, &b);
    SDL_GetTextureAlphaMod(source.texture, &a);
    SDL_SetTextureColorMod(source.texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(source.texture, 255);
    SDL_SetTextureBlendMode(source.texture, SDL_BLENDMODE_NONE);
    // Scaled whole and placed so that only the kept part lands on the copy.
    const SDL_Rect placed{-part.x, -part.y, w, h};
    SDL_RenderCopy(renderer_, source.texture, &src, &placed);
    SDL_SetTextureBlendMode(source.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(source.texture, r, g, b);
    SDL_SetTextureAlphaMod(source.texture, a);
    SDL_SetRenderTarget(renderer_, target);
    SDL_RenderSetClipRect(renderer_, clip.w > 0 ? &clip : nullptr);
    SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
    // The picture's own upload waits behind its copy (its pixels stay with the engine's texture),
    // unless it is drawn at its own size too.
    if (plainSource && drawnFrames_ - source.directAt > kSetAsideAfterFrames) {
        SDL_DestroyTexture(source.texture);
        source.texture = nullptr;
    }
    return e.texture;
}

void SdlRenderDevice::drawAsTriangles(SDL_Texture* st, const DrawCommand& c, Rect region, Color color,
                                      int screenHeight) {
    int tw = 0, th = 0;
    SDL_QueryTexture(st, nullptr, nullptr, &tw, &th);
    float u0 = region.x / static_cast<float>(tw), u1 = (region.x + region.width) / static_cast<float>(tw);
    float v0 = region.y / static_cast<float>(th), v1 = (region.y + region.height) / static_cast<float>(th);
    if (c.flipX) std::swap(u0, u1);
    if (c.flipY) std::swap(v0, v1);
    // corners: bottom-left, bottom-right, top-right, top-left; texture rows run from the top.
    const float uv[4][2] = {{u0, v1}, {u1, v1}, {u1, v0}, {u0, v0}};
    // Vertex colours carry the tint here; the texture's own modulation stays neutral.
    SDL_SetTextureColorMod(st, 255, 255, 255);
    SDL_SetTextureAlphaMod(st, 255);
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

void SdlRenderDevice::drawPicture(const FullscreenPicture& p, Rect clip, int screenHeight) {
    if (!p.texture) return;
    Entry* entry = plain(*p.texture);
    SDL_Texture* st = entry ? sourceTexture(*entry, p.texture) : nullptr;
    if (!st) return;
    const SDL_Rect c = toSdl(clip, screenHeight);
    SDL_RenderSetClipRect(renderer_, &c);
    SDL_SetTextureColorMod(st, 255, 255, 255);
    SDL_SetTextureAlphaMod(st, 255);
    SDL_Rect dst = toSdl(p.destination, screenHeight);
    SDL_RenderCopy(renderer_, st, nullptr, &dst);
}

bool SdlRenderDevice::useCanvas(int width, int height) {
    int w = 0, h = 0;
    if (canvas_ && SDL_QueryTexture(canvas_, nullptr, nullptr, &w, &h) == 0 && w == width && h == height) return false;
    if (canvas_) SDL_DestroyTexture(canvas_);
    canvas_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, std::max(1, width),
                                std::max(1, height));
    if (canvas_) SDL_SetTextureBlendMode(canvas_, SDL_BLENDMODE_NONE);
    return true;
}

void SdlRenderDevice::drawArea(const RenderFrame& frame, Rect area) {
    const SDL_Rect clip = toSdl(area, frame.height);
    SDL_RenderSetClipRect(renderer_, &clip);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderFillRect(renderer_, &clip);
    for (const CameraPass& pass : frame.passes) {
        if (!pass.clear) continue;
        SDL_Rect r = toSdl(pass.viewport, frame.height);
        SDL_SetRenderDrawColor(renderer_, channel(pass.background.r), channel(pass.background.g),
                               channel(pass.background.b), 255);
        SDL_RenderFillRect(renderer_, &r);
    }
    const auto& keys = last_.commands;  // this frame's, with the areas the commands touch
    for (std::size_t i = 0; i < frame.commands.size(); ++i) {
        if (i == frame.firstOverlay) drawPicture(frame.picture, area, frame.height);
        if (intersect(keys[i].area, area).width <= 0) continue;
        const DrawCommand& c = frame.commands[i];
        Rect within = area;
        if (c.pass >= 0 && c.pass < static_cast<int>(frame.passes.size()))
            within = intersect(within, frame.passes[static_cast<std::size_t>(c.pass)].viewport);
        draw(c, within, frame.height);
    }
    if (frame.firstOverlay >= frame.commands.size()) drawPicture(frame.picture, area, frame.height);
}

void SdlRenderDevice::render(const RenderFrame& frame) {
    describeFrame(frame, current_);
    screenWidth_ = frame.width;
    // Texture targets and the CPU renderer's surface keep their pixels; a GPU back buffer does not.
    SDL_Texture* screen = SDL_GetRenderTarget(renderer_);
    const bool canvasNew = !screen && !software_ && useCanvas(frame.width, frame.height);
    SDL_Texture* canvas = !screen && !software_ ? canvas_ : nullptr;
    const Rect whole{0, 0, static_cast<float>(frame.width), static_cast<float>(frame.height)};
    std::vector<Rect> changed;
    bool all = force_ || canvasNew || !current_.sameSetting(last_);
    if (++framesSinceWhole_ == kSettleFrames) evictOffScreen();
    if (!all) {
        changed = engine::changedAreas(last_, current_);
        if (changed.empty()) {
            drawn_ = false;
            return;
        }
        float covered = 0;
        for (const Rect& r : changed) covered += r.width * r.height;
        all = covered > 0.6f * whole.width * whole.height;  // one pass over everything is cheaper then
    }
    if (all) changed = {whole};
    force_ = false;
    drawn_ = true;
    whole_ = all;
    std::swap(last_, current_);
    if (all) {
        ++frame_;
        scaledAtWhole_ = drawnFrames_;
        framesSinceWhole_ = 0;
    }
    if (canvas) SDL_SetRenderTarget(renderer_, canvas);
    areas_.clear();
    for (const Rect& r : changed) {
        drawArea(frame, r);
        areas_.push_back(toSdl(r, frame.height));
    }
    if (canvas) {
        SDL_SetRenderTarget(renderer_, screen);
        SDL_RenderSetClipRect(renderer_, nullptr);
        SDL_RenderCopy(renderer_, canvas, nullptr, nullptr);
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    // Textures are judged by full frames only: a partly drawn frame leaves most of them untouched.
    if (all && frame_ % 60 == 0) evictUnused();
    // Scaled copies of a picture whose size changes every frame pile up; they go soon.
    if (++drawnFrames_ % 30 == 0) sweep(scaled_, drawnFrames_, kScaledEvictAfterFrames);
}

void SdlRenderDevice::evictUnused() {
    sweep(plain_, frame_, kEvictAfterFrames);
    sweep(processed_, frame_, kEvictAfterFrames);
}

// A whole frame draws everything on screen, and partial frames since then what they changed; an
// entry neither of them used shows nowhere. A still screen would otherwise keep them for good (the
// loading screen's pictures, the last video frame), since only drawn frames age the entries.
void SdlRenderDevice::evictOffScreen() {
    sweep(plain_, frame_, 0);
    sweep(processed_, frame_, 0);
    sweep(scaled_, scaledAtWhole_, 0);
    returnFreeMemory();  // what the scene's first seconds used and let go, too
}

}  // namespace engine
