#pragma once
// Text settings, their cached layout and rasterised runs, shared by world text and UI text.
#include <functional>
#include <string>
#include <vector>

#include "engine/render/draw_command.h"
#include "engine/render/font.h"
#include "engine/render/text_layout.h"
#include "engine/render/text_run.h"

namespace engine {

class TextBlock {
public:
    TextBlock() = default;
    TextBlock(const TextBlock&) = default;
    virtual ~TextBlock() = default;

    const std::string& text() const { return text_; }
    void setText(std::string text);
    // Null means the default font.
    const FontPtr& font() const;
    void setFont(FontPtr font);
    float fontSize() const { return size_; }
    void setFontSize(float size);
    TextAnchor alignment() const { return alignment_; }
    void setAlignment(TextAnchor a);
    bool richText() const { return rich_; }
    void setRichText(bool rich);
    // Wrap at the box width, or overflow to the right.
    bool wrapping() const { return wrap_; }
    void setWrapping(bool wrap);
    // Drop lines below the box (truncate), or let them overflow.
    bool clipsVertically() const { return clipVertical_; }
    void setClipsVertically(bool clip);
    bool bestFit() const { return bestFit_; }
    void setBestFit(bool on, int minSize = 10, int maxSize = 40);
    float lineSpacing() const { return lineSpacing_; }
    void setLineSpacing(float s);
    // An outline around the glyphs, drawn under them: 0 none, 1 a fifth of the font size thick (at
    // least one pixel once above 0). Its colour's alpha is multiplied by the text's.
    float outlineWidth() const { return outlineWidth_; }
    void setOutlineWidth(float width);
    Color outlineColor() const { return outlineColor_; }
    void setOutlineColor(Color color) { outlineColor_ = color; }

    // The layout inside a box of this size (cached).
    const TextLayout& layout(Vec2 box) const;
    // The size actually used in that box (differs from fontSize() with best fit).
    float usedFontSize(Vec2 box) const { return layout(box).size; }
    // Size of the laid-out text when only the width is limited (<= 0: unlimited).
    Vec2 preferredSize(float widthLimit) const;
    // Link id under a box point, or empty.
    std::string linkAt(Vec2 boxPoint, Vec2 box) const;
    std::vector<std::string> linkIds() const;

protected:
    virtual void textChanged() {}
    // One command per run; `toScreen` maps box coordinates to screen pixels, `pixelsPerUnit` is
    // how many screen pixels one box unit covers (for crisp rasterisation).
    void emitRuns(std::vector<DrawCommand>& out, const DrawCommand& base, Vec2 box, Color color, float pixelsPerUnit,
                  const std::function<Vec2(Vec2)>& toScreen) const;

private:
    void changed();
    const std::vector<TextSpan>& spans() const;

    std::string text_;
    mutable FontPtr font_;
    float size_ = 14;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    bool rich_ = true;
    bool wrap_ = true;
    bool clipVertical_ = false;
    bool bestFit_ = false;
    int minSize_ = 10, maxSize_ = 40;
    float lineSpacing_ = 1;
    float outlineWidth_ = 0;
    Color outlineColor_{0, 0, 0, 1};

    mutable bool spansValid_ = false, layoutValid_ = false;
    mutable std::vector<TextSpan> spans_;
    mutable TextLayout layout_;
    mutable Vec2 layoutBox_;
    mutable std::vector<TextRun> runs_;
};

}  // namespace engine
