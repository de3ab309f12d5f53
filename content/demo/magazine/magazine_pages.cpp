/*
 * Paints the pages of a picture dictionary into sprites, by name. composePicture reads the name
 * and picks whole pages or one enlarged slot; both find their catalogue entries through slotEntry,
 * draw paper and text on a PixelCanvas, and leave the pictures to finish, which blends them into
 * the resulting texture. pictureRect gives the layout in world units with y upwards, while the
 * painting works in pixels with rows from the top, so composePages converts between the two. The
 * loaded catalogue is shared by all calls.
 */
#include "content/demo/magazine/magazine_pages.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <optional>

#include "content/demo/pictures/picture_catalogue.h"
#include "content/demo/pictures/picture_library.h"
#include "engine/render/font.h"
#include "engine/render/pixel_canvas.h"
#include "engine/render/texture.h"

namespace demo::magazine {

namespace {

constexpr int kPixelsPerUnit = 100;
// A double page is 1360x760 pixels, so one page is 680 wide.
constexpr int kPageWidth = static_cast<int>(kDoublePageWidth * kPixelsPerUnit / 2);
constexpr int kPageHeight = static_cast<int>(kDoublePageHeight * kPixelsPerUnit);
constexpr int kFirstPage = 0, kLastPage = 26;
constexpr float kPictureSide = 2.4f;

constexpr engine::Color kPaperTop{1.0f, 0.98f, 0.92f, 1}, kPaperBottom{0.97f, 0.93f, 0.82f, 1};
constexpr engine::Color kCard{1, 1, 1, 0.85f};
constexpr engine::Color kInk{0.30f, 0.18f, 0.40f, 1};
constexpr engine::Color kTitleInk{0.75f, 0.25f, 0.20f, 1};
constexpr engine::Color kFold{0.55f, 0.50f, 0.40f, 0.6f};

// Chapters must stay in ascending order of firstPage, since chapterOf keeps the last one that
// starts at or before the page.
const std::vector<MagazineChapter> kChapters = {
    {"Bun venit!", "characters", 0}, {"Fructe", "fruits", 2},        {"Legume", "vegetables", 6},
    {"Animale", "animals", 10},      {"Casa", "house", 14},          {"Natura", "nature", 18},
    {"Sport", "sports", 22},         {"La revedere!", "dishes", 26},
};

const pictures::PictureCatalogue& catalogue(engine::World& world) {
    static std::optional<pictures::PictureCatalogue> loaded;
    // A filled catalogue is kept for the rest of the process, whichever world asks later; an empty
    // one is loaded again on the next call.
    if (!loaded || loaded->empty()) loaded = pictures::PictureCatalogue::fromAssets(world);
    return *loaded;
}

// Page 7 belongs to the chapter that starts at 6. Pages past the end still get the last chapter,
// so slotEntry checks the page range itself; a negative page gets null.
const MagazineChapter* chapterOf(int page) {
    const MagazineChapter* found = nullptr;
    for (const MagazineChapter& c : kChapters)
        if (c.firstPage <= page) found = &c;
    return found;
}

const pictures::CatalogueEntry* slotEntry(engine::World& world, int page, int slot) {
    const MagazineChapter* chapter = chapterOf(page);
    if (!chapter || page < kFirstPage || page > kLastPage || (slot != 1 && slot != 2)) return nullptr;
    auto entries = catalogue(world).inGroup(chapter->group);
    if (entries.empty()) return nullptr;
    // Two slots a page, counted from the chapter's start: page 3, slot 2 in the chapter from page
    // 2 is (3 - 2) * 2 + 1 = 3. A four-page chapter asks for 8 entries; a group of 6 starts over,
    // so index 7 shows entry 1.
    const std::size_t index = static_cast<std::size_t>((page - chapter->firstPage) * 2 + slot - 1);
    return entries[index % entries.size()];
}

void text(engine::PixelCanvas& canvas, const std::string& utf8, int size, float centreX, float centreY,
          engine::Color color) {
    engine::TexturePtr glyphs = engine::Font::defaultFont()->rasterize(utf8, size);
    if (!glyphs) return;
    canvas.stamp(*glyphs, static_cast<int>(centreX - glyphs->width() / 2.f),
                 static_cast<int>(centreY - glyphs->height() / 2.f), color);
}

void card(engine::PixelCanvas& canvas, float left, float top, float width, float height) {
    canvas.fill(
        [=](float x, float y) {
            // The result is a signed distance, negative inside. At the outer corner of the box dx
            // and dy are both 24, which gives about 33.9 - 24 = 9.9, outside, and so rounds the
            // corner.
            const float r = 24;
            const float dx = std::max({left + r - x, x - (left + width - r), 0.f});
            const float dy = std::max({top + r - y, y - (top + height - r), 0.f});
            return std::sqrt(dx * dx + dy * dy) - r;
        },
        kCard);
}

// Lays a picture over the pixels (rows from the top) into the square at (left, top), scaled smoothly.
void blit(std::vector<std::uint8_t>& rgba, int width, int height, const engine::Texture& picture, int left, int top,
          int side) {
    if (!picture.hasPixels() || side <= 0) return;
    // The longer side fills the square and the other is centred: a 480x240 picture in a side of
    // 240 has scale 2 and offsetY (240 - 120) / 2 = 60.
    const float scale = static_cast<float>(std::max(picture.width(), picture.height())) / static_cast<float>(side);
    const float offsetX = (side - picture.width() / scale) / 2, offsetY = (side - picture.height() / scale) / 2;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            const int tx = left + x, ty = top + y;
            if (tx < 0 || ty < 0 || tx >= width || ty >= height) continue;
            const float sx = (x - offsetX) * scale, sy = (y - offsetY) * scale;
            // Interpolation also reads the pixel to the right and the one below, so the last
            // column and row cannot be a starting point.
            if (sx < 0 || sy < 0 || sx >= picture.width() - 1 || sy >= picture.height() - 1) continue;
            const int x0 = static_cast<int>(sx), y0 = static_cast<int>(sy);
            const float fx = sx - x0, fy = sy - y0;
            float sample[4] = {};
            for (int c = 0; c < 4; ++c) {
                auto at = [&](int px, int py) {
                    return static_cast<float>(
                        picture.pixels()[(static_cast<std::size_t>(py) * picture.width() + px) * 4 + c]);
                };
                sample[c] = (at(x0, y0) * (1 - fx) + at(x0 + 1, y0) * fx) * (1 - fy) +
                            (at(x0, y0 + 1) * (1 - fx) + at(x0 + 1, y0 + 1) * fx) * fy;
            }
            const float alpha = sample[3] / 255.f;
            std::uint8_t* out = &rgba[(static_cast<std::size_t>(ty) * width + tx) * 4];
            // Mixing by the picture's alpha alone relies on the paper below being opaque.
            for (int c = 0; c < 3; ++c) out[c] = static_cast<std::uint8_t>(sample[c] * alpha + out[c] * (1 - alpha));
            out[3] = static_cast<std::uint8_t>(std::min(255.f, sample[3] + out[3] * (1 - alpha)));
        }
}

engine::SpritePtr finish(const engine::PixelCanvas& canvas,
                         std::vector<std::pair<engine::TexturePtr, engine::Rect>> pictures, const std::string& name) {
    engine::TexturePtr texture = canvas.toTexture(name);
    std::vector<std::uint8_t> rgba = texture->pixels();
    // Pictures go in after the canvas has become a texture, so they cover cards and text. A null
    // picture is skipped and leaves the word alone.
    for (const auto& [picture, at] : pictures)
        if (picture)
            blit(rgba, texture->width(), texture->height(), *picture, static_cast<int>(at.x), static_cast<int>(at.y),
                 static_cast<int>(at.width));
    texture->setPixels(std::move(rgba));
    return engine::Sprite::whole(texture, kPixelsPerUnit);
}

engine::SpritePtr composePages(engine::World& world, const std::vector<int>& numbers, const std::string& name) {
    const int width = kPageWidth * static_cast<int>(numbers.size());
    engine::PixelCanvas canvas(width, kPageHeight);
    canvas.verticalGradient(kPaperTop, kPaperBottom);
    std::vector<std::pair<engine::TexturePtr, engine::Rect>> pictures;
    // A single page stands where the left page of a double page would.
    const float originX = numbers.size() == 1 ? kPageWidth / 2.f : static_cast<float>(kPageWidth);
    for (std::size_t side = 0; side < numbers.size(); ++side) {
        const int page = numbers[side];
        const float pageLeft = static_cast<float>(side * kPageWidth);
        if (const MagazineChapter* chapter = chapterOf(page))
            text(canvas, chapter->title, 44, pageLeft + kPageWidth / 2.f, 44, kTitleInk);
        const bool outerLeft = page % 2 == 0;
        text(canvas, std::to_string(page), 30, outerLeft ? pageLeft + 40 : pageLeft + kPageWidth - 40, kPageHeight - 30,
             kInk);
        for (int slot = 1; slot <= 2; ++slot) {
            const pictures::CatalogueEntry* entry = slotEntry(world, page, slot);
            if (!entry) continue;
            const engine::Rect rect = pictureRect(page, slot);
            // Left and single pages get the same margin: page 4 has rect.x -6.2 and lands at 680 -
            // 620 = 60, page 26 has -2.8 and lands at 340 - 280 = 60.
            const float left = originX + rect.x * kPixelsPerUnit;
            // Turns y upside down: the upper slot spans 0.4 to 2.8 units, so its top is 380 - 280
            // = 100 pixels; the lower one ends at -0.4 and starts at 380 + 40 = 420.
            const float top = kPageHeight / 2.f - (rect.y + rect.height) * kPixelsPerUnit;
            const float side_px = rect.width * kPixelsPerUnit;
            // The card has equal margins on both sides: with the picture 60 from the page's edge
            // it runs from 46 to 634 of 680 pixels.
            card(canvas, left - 14, top - 14, kPageWidth - 2 * (left - pageLeft) + 28, side_px + 28);
            text(canvas, entry->word, 46, left + side_px + (kPageWidth - (left - pageLeft) - side_px) / 2,
                 top + side_px / 2, kInk);
            pictures.push_back({pictures::picture(world, entry->name), {left, top, side_px, side_px}});
        }
    }
    if (numbers.size() == 2) canvas.fill([=](float x, float) { return std::fabs(x - kPageWidth) - 2; }, kFold);
    return finish(canvas, std::move(pictures), name);
}

engine::SpritePtr composeSlot(engine::World& world, int page, int slot, const std::string& name) {
    const pictures::CatalogueEntry* entry = slotEntry(world, page, slot);
    if (!entry) return nullptr;
    constexpr int kWidth = 900, kHeight = 520, kSide = 420;
    engine::PixelCanvas canvas(kWidth, kHeight);
    canvas.verticalGradient({1, 1, 1, 1}, {0.93f, 0.96f, 1, 1});
    // The word is centred in what the picture leaves free, 470 to 900, so at 685.
    text(canvas, entry->word, 96, 50 + kSide + (kWidth - 50 - kSide) / 2.f, kHeight / 2.f - 30, kInk);
    text(canvas, "pagina " + std::to_string(page), 30, 50 + kSide + (kWidth - 50 - kSide) / 2.f, kHeight / 2.f + 60,
         kTitleInk);
    return finish(canvas, {{pictures::picture(world, entry->name), {50, 50, kSide, kSide}}}, name);
}

}  // namespace

const std::vector<MagazineChapter>& chapters() { return kChapters; }

std::vector<std::vector<int>> doublePages() {
    std::vector<std::vector<int>> pages;
    // Stops before the last page, which then stands alone: 0-1 up to 24-25, then 26, 14 entries in
    // all.
    for (int p = kFirstPage; p < kLastPage; p += 2) pages.push_back({p, p + 1});
    pages.push_back({kLastPage});
    return pages;
}

engine::Rect pictureRect(int page, int slot) {
    // The last page stands alone, in the middle where a double page would have its fold.
    const bool single = page == kLastPage && kLastPage % 2 == 0;
    const float pageLeft = single ? -kDoublePageWidth / 4 : page % 2 == 0 ? -kDoublePageWidth / 2 : 0;
    const float y = slot == 1 ? 0.4f : -2.8f;
    return {pageLeft + 0.6f, y, kPictureSide, kPictureSide};
}

std::string slotPicture(engine::World& world, int page, int slot) {
    const pictures::CatalogueEntry* entry = slotEntry(world, page, slot);
    return entry ? entry->name : std::string();
}

engine::SpritePtr composePicture(engine::World& world, const std::string& name) {
    int first = 0, second = 0;
    char separator = 0;
    // The three-part form is tried first, because %d alone would also accept "4-5" as 4. Text
    // after the second number is ignored, and page numbers are not checked here: pages outside the
    // magazine are painted without pictures.
    if (std::sscanf(name.c_str(), "%d%c%d", &first, &separator, &second) == 3) {
        if (separator == '-') return composePages(world, {first, second}, name);
        if (separator == '_') return composeSlot(world, first, second, name);
        return nullptr;
    }
    if (std::sscanf(name.c_str(), "%d", &first) == 1) return composePages(world, {first}, name);
    return nullptr;
}

}  // namespace demo::magazine
