#pragma once
// Lays styled text out in a box: line breaks at spaces, alignment, line height from the font.
// Box coordinates: x from the box's left edge, y downward from its top edge.
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/rich_text.h"
#include "engine/render/text_anchor.h"

namespace engine {

class Font;

struct TextLayoutSettings {
    float size = 14;
    Vec2 box;                   // a side <= 0 is unbounded
    bool wrap = true;           // break lines to fit the box width
    bool clipVertical = false;  // drop lines that do not fit the box height
    TextAnchor alignment = TextAnchor::UpperLeft;
    float lineSpacing = 1;
};

struct LaidOutRun {
    std::string text;
    Rect rect;  // box coordinates, height = line height
    bool hasColor = false;
    Color color;
    std::string link;
};

struct TextLayout {
    std::vector<LaidOutRun> runs;
    Vec2 contentSize;  // widest line, all lines' height (before vertical clipping)
    float size = 0;
    int lineCount = 0;
    bool fits = true;  // inside the box on both bounded sides
};

TextLayout layoutText(const Font& font, const std::vector<TextSpan>& spans, const TextLayoutSettings& settings);
// The largest whole size in [minSize, maxSize] whose layout fits the box (minSize when none does).
int bestFitSize(const Font& font, const std::vector<TextSpan>& spans, TextLayoutSettings settings, int minSize,
                int maxSize);

}  // namespace engine
