/*
 * Splits styled spans into words, stretches of spaces and newlines, gathers these tokens greedily
 * into lines, then places each line in the box and joins neighbouring tokens of one span into
 * runs. The lines hold pointers into the token vector, so that vector must not change once line
 * building starts. Best fit repeats the whole layout at falling sizes and looks only at whether
 * the result fits.
 */
#include "engine/render/text_layout.h"

#include <algorithm>

#include "engine/render/font.h"

namespace engine {

namespace {
struct Token {
    enum Kind { Word, Space, Newline } kind;
    std::string text;
    std::size_t span;
    float width = 0;
};

// Only ' ' and '\n' split text here, so a tab stays inside a word. "ab  c\n" gives Word "ab",
// Space "  ", Word "c" and a Newline with no text and no width. A token never crosses a span
// border, so one visible word may be several Word tokens.
std::vector<Token> tokenize(const Font& font, const std::vector<TextSpan>& spans, float size) {
    std::vector<Token> out;
    for (std::size_t s = 0; s < spans.size(); ++s) {
        const std::string& t = spans[s].text;
        for (std::size_t i = 0; i < t.size();) {
            Token tok{Token::Word, {}, s};
            if (t[i] == '\n') {
                tok.kind = Token::Newline;
                ++i;
            } else {
                bool space = t[i] == ' ';
                tok.kind = space ? Token::Space : Token::Word;
                std::size_t j = i;
                while (j < t.size() && t[j] != '\n' && (t[j] == ' ') == space) ++j;
                tok.text = t.substr(i, j - i);
                tok.width = font.measure(tok.text, size);
                i = j;
            }
            out.push_back(std::move(tok));
        }
    }
    return out;
}

// Spaces at the end do not count, so they neither shift aligned text nor widen the content. Tokens
// of 10, 3, 12 and 3 measure 25, and a line of spaces alone measures 0.
float lineWidth(const std::vector<const Token*>& line) {
    float w = 0, trailing = 0;
    for (const Token* t : line) {
        w += t->width;
        trailing = t->kind == Token::Space ? trailing + t->width : 0;
    }
    return w - trailing;
}
}  // namespace

TextLayout layoutText(const Font& font, const std::vector<TextSpan>& spans, const TextLayoutSettings& st) {
    TextLayout result;
    result.size = st.size;
    std::vector<Token> tokens = tokenize(font, spans, st.size);
    const bool wrapping = st.wrap && st.box.x > 0;

    // Starting with one line makes empty text count as one line high.
    std::vector<std::vector<const Token*>> lines(1);
    float x = 0;
    bool wrapped = false;  // the current line began at an automatic break
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const Token& tok = tokens[i];
        if (tok.kind == Token::Newline) {
            lines.emplace_back();
            x = 0;
            wrapped = false;
            continue;
        }
        if (tok.kind == Token::Space) {
            // Spaces at an automatic break vanish so the new line starts flush. After a typed
            // newline, or at the start of the text, they stay as indentation.
            if (wrapped && lines.back().empty()) continue;
            lines.back().push_back(&tok);
            x += tok.width;
            continue;
        }
        // Words of adjacent spans with no space between break as one.
        std::size_t j = i;
        float groupWidth = 0;
        while (j < tokens.size() && tokens[j].kind == Token::Word) groupWidth += tokens[j++].width;
        // x includes the spaces before the word: at x = 70 in a box of 100, a group of 35 reaches
        // 105 and breaks. A line without a word never breaks, so a word wider than the box
        // overflows instead of leaving a blank line above it.
        if (wrapping && lineWidth(lines.back()) > 0 && x + groupWidth > st.box.x) {
            lines.emplace_back();
            x = 0;
            wrapped = true;
        }
        for (std::size_t k = i; k < j; ++k) lines.back().push_back(&tokens[k]);
        x += groupWidth;
        // The group is consumed; the loop's ++i moves on to token j.
        i = j - 1;
    }

    const float lineHeight = font.lineHeight(st.size) * st.lineSpacing;
    result.lineCount = static_cast<int>(lines.size());
    std::vector<float> widths;
    for (auto& line : lines) {
        widths.push_back(lineWidth(line));
        result.contentSize.x = std::max(result.contentSize.x, widths.back());
    }
    result.contentSize.y = lineHeight * static_cast<float>(lines.size());
    // The 0.01 slack absorbs float rounding. One word too wide for the box makes this false even
    // when wrapping, which lets best fit go on shrinking.
    result.fits = (st.box.x <= 0 || result.contentSize.x <= st.box.x + 0.01f) &&
                  (st.box.y <= 0 || result.contentSize.y <= st.box.y + 0.01f);

    const float hf = horizontalFraction(st.alignment), vf = verticalFraction(st.alignment);
    // On an unbounded side the anchor sits at 0: content 40 high with a fraction of 0.5 starts at
    // -20.
    const float top = st.box.y > 0 ? (st.box.y - result.contentSize.y) * vf : -result.contentSize.y * vf;
    for (std::size_t l = 0; l < lines.size(); ++l) {
        float y = top + lineHeight * static_cast<float>(l);
        // A line partly outside is dropped whole. With box height 50, line height 20 and top 0,
        // the lines at 0 and 20 stay and the one at 40 goes, since it ends at 60.
        if (st.clipVertical && st.box.y > 0 && (y < -0.01f || y + lineHeight > st.box.y + 0.01f)) continue;
        float lx = st.box.x > 0 ? (st.box.x - widths[l]) * hf : -widths[l] * hf;
        for (std::size_t k = 0; k < lines[l].size();) {
            std::size_t span = lines[l][k]->span;
            LaidOutRun run{{}, {lx, y, 0, lineHeight}, spans[span].hasColor, spans[span].color, spans[span].link};
            for (; k < lines[l].size() && lines[l][k]->span == span; ++k) {
                run.text += lines[l][k]->text;
                run.rect.width += lines[l][k]->width;
            }
            // Advance even if the run is dropped below, or the next span would slide into the gap.
            lx += run.rect.width;
            // Trailing spaces draw nothing; keep runs that carry a glyph.
            if (run.text.find_first_not_of(' ') != std::string::npos) result.runs.push_back(std::move(run));
        }
    }
    return result;
}

// Goes down from the largest size and stops at the first that fits, so a range of 10 to 40 costs
// up to 30 layouts. The smallest size is returned without being tried.
int bestFitSize(const Font& font, const std::vector<TextSpan>& spans, TextLayoutSettings st, int minSize, int maxSize) {
    if (maxSize < minSize) std::swap(minSize, maxSize);
    for (int s = maxSize; s > minSize; --s) {
        st.size = static_cast<float>(s);
        if (layoutText(font, spans, st).fits) return s;
    }
    return minSize;
}

}  // namespace engine
