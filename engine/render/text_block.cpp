/*
 * Keeps text settings and turns them into draw commands through lazy stages: parsed spans, a
 * layout for one box size, and a rasterised run for each laid-out piece. Setters that affect the
 * layout drop it through changed(), and those that alter the parsing drop the spans as well. The
 * const getters rebuild what is stale. Outline and colour are read when commands are emitted, so
 * they leave both caches alone.
 */
#include "engine/render/text_block.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {

namespace {
constexpr float kOutlineEm = 0.2f;  // thickness of an outline of width 1, in font sizes
}

// The layout is marked stale before the hook runs, so a textChanged() override that asks for the
// layout gets a new one.
void TextBlock::changed() {
    layoutValid_ = false;
    textChanged();
}

void TextBlock::setText(std::string text) {
    // Setting the same text again keeps both caches and raises no textChanged().
    if (text == text_) return;
    text_ = std::move(text);
    spansValid_ = false;
    changed();
}

const FontPtr& TextBlock::font() const {
    if (!font_) font_ = Font::defaultFont();
    return font_;
}

void TextBlock::setFont(FontPtr font) {
    font_ = std::move(font);
    changed();
}

void TextBlock::setFontSize(float size) {
    size_ = std::max(0.f, size);
    changed();
}

void TextBlock::setOutlineWidth(float width) { outlineWidth_ = std::clamp(width, 0.f, 1.f); }

void TextBlock::setAlignment(TextAnchor a) {
    alignment_ = a;
    changed();
}

void TextBlock::setRichText(bool rich) {
    rich_ = rich;
    spansValid_ = false;
    changed();
}

void TextBlock::setWrapping(bool wrap) {
    wrap_ = wrap;
    changed();
}

void TextBlock::setClipsVertically(bool clip) {
    clipVertical_ = clip;
    changed();
}

void TextBlock::setBestFit(bool on, int minSize, int maxSize) {
    bestFit_ = on;
    // Swapped limits are put in order: 40 and 10 are stored as 10 and 40.
    minSize_ = std::max(1, std::min(minSize, maxSize));
    maxSize_ = std::max(minSize, maxSize);
    changed();
}

void TextBlock::setLineSpacing(float s) {
    lineSpacing_ = s;
    changed();
}

const std::vector<TextSpan>& TextBlock::spans() const {
    if (!spansValid_) {
        spans_ = rich_ ? parseRichText(text_) : std::vector<TextSpan>{TextSpan{text_}};
        spansValid_ = true;
    }
    return spans_;
}

const TextLayout& TextBlock::layout(Vec2 box) const {
    // Only the last box size is kept, so alternating between two boxes lays the text out anew each
    // time.
    if (layoutValid_ && box == layoutBox_) return layout_;
    TextLayoutSettings st{size_, box, wrap_, clipVertical_, alignment_, lineSpacing_};
    // Best fit needs both sides bounded; with an open side the set font size is used.
    if (bestFit_ && box.x > 0 && box.y > 0)
        st.size = static_cast<float>(bestFitSize(*font(), spans(), st, minSize_, maxSize_));
    layout_ = layoutText(*font(), spans(), st);
    layoutBox_ = box;
    layoutValid_ = true;
    return layout_;
}

Vec2 TextBlock::preferredSize(float widthLimit) const {
    // Measures with the set font size, ignoring best fit, and leaves the cached layout for the
    // real box untouched.
    TextLayoutSettings st{size_, {widthLimit, 0}, wrap_, false, alignment_, lineSpacing_};
    return layoutText(*font(), spans(), st).contentSize;
}

std::string TextBlock::linkAt(Vec2 p, Vec2 box) const {
    for (const auto& run : layout(box).runs)
        if (!run.link.empty() && run.rect.contains(p)) return run.link;
    return {};
}

std::vector<std::string> TextBlock::linkIds() const {
    std::vector<std::string> ids;
    for (const auto& s : spans())
        if (!s.link.empty() && std::find(ids.begin(), ids.end(), s.link) == ids.end()) ids.push_back(s.link);
    return ids;
}

void TextBlock::emitRuns(std::vector<DrawCommand>& out, const DrawCommand& base, Vec2 box, Color color, float ppu,
                         const std::function<Vec2(Vec2)>& toScreen) const {
    const TextLayout& l = layout(box);
    // Sized before the loop because the commands point at these elements, and growing the vector
    // later could move them. The next emit reuses them, so the commands must be consumed before
    // then.
    runs_.resize(l.runs.size());
    // Size 16 at 2.5 pixels per unit rasterises at 40 pixels, and an outline width of 0.5 then
    // gives 0.5 * 0.2 * 40 = 4 pixels.
    const int pixelSize = std::clamp(static_cast<int>(std::lround(l.size * ppu)), 1, 512);
    const int outlinePixels =
        outlineWidth_ > 0 ? std::max(1, static_cast<int>(std::lround(outlineWidth_ * kOutlineEm * pixelSize))) : 0;
    auto corners = [&](const Rect& r, float grow) {
        return std::array<Vec2, 4>{toScreen({r.x - grow, r.y + r.height + grow}),
                                   toScreen({r.x + r.width + grow, r.y + r.height + grow}),
                                   toScreen({r.x + r.width + grow, r.y - grow}), toScreen({r.x - grow, r.y - grow})};
    };
    for (std::size_t i = 0; i < l.runs.size(); ++i) {
        const LaidOutRun& run = l.runs[i];
        runs_[i].set(font(), run.text, pixelSize, outlinePixels);
        DrawCommand c = base;
        c.text = &runs_[i];
        if (outlinePixels > 0) {
            // Under the glyphs, in the same place in the draw order, grown by the outline on every side.
            DrawCommand o = c;
            o.outline = true;
            o.color = {outlineColor_.r, outlineColor_.g, outlineColor_.b, outlineColor_.a * color.a};
            // Back from pixels to box units: 4 pixels at 2.5 per unit grow each side by 1.6. The
            // floor avoids dividing by zero at scale 0.
            o.corners = corners(run.rect, static_cast<float>(outlinePixels) / std::max(ppu, 1e-6f));
            out.push_back(o);
        }
        // A run's own colour still takes the text's alpha, so fading the text fades coloured
        // pieces too.
        c.color = run.hasColor ? Color{run.color.r, run.color.g, run.color.b, run.color.a * color.a} : color;
        c.corners = corners(run.rect, 0);
        out.push_back(c);
    }
}

}  // namespace engine
