/*
 * Estimates the height of wrapped text with a greedy word-by-word line count. WordMeasurer
 * measures each distinct word once through the services, and also finds the width of a space and
 * the height of a line. WrappedTextHeights splits the text at line feeds, counts each paragraph's
 * lines at every wrap width with the same measurer, and multiplies the total by the line height.
 */
#include "ui/help/WrappedText.h"

#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/core/Services.h"

namespace {

class WordMeasurer {
  public:
    WordMeasurer(const std::string& family, double size) : family_(family), size_(size) {
        double one = width("x");
        // The space width is derived, not measured: width("x x") minus two x widths leaves just
        // the gap.
        spaceWidth_ = width("x x") - 2 * one;
        // "Xg" spans a capital and a descender, so its height serves as one line.
        lineHeight_ = services().measureText("Xg", family_, size_, false).height;
    }

    double width(std::string_view word) {
        // The cache is shared across every wrap width, since one measurer serves the whole call.
        auto [it, added] = cache_.try_emplace(std::string(word), 0.0);
        if (added) {
            it->second = services().measureText(it->first, family_, size_, false).width;
        }
        return it->second;
    }
    double spaceWidth() const { return spaceWidth_; }
    double lineHeight() const { return lineHeight_; }

  private:
    std::string family_;
    double size_;
    double spaceWidth_ = 0;
    double lineHeight_ = 0;
    std::unordered_map<std::string, double> cache_;
};

bool isBlank(char c) {
    // '\r' counts as blank, so text with CRLF line endings adds no stray word.
    return c == ' ' || c == '\t' || c == '\r';
}

// Lines that one paragraph (text without line feeds) takes at the wrap width.
int64_t paragraphLines(std::string_view paragraph, double wrapWidth, WordMeasurer& measurer) {
    // Starting at 1 means an empty or all-blank paragraph still takes one line.
    int64_t lines = 1;
    double lineWidth = 0;
    bool lineEmpty = true;
    std::size_t pos = 0;
    while (pos < paragraph.size()) {
        while (pos < paragraph.size() && isBlank(paragraph[pos])) {
            ++pos;
        }
        std::size_t end = pos;
        while (end < paragraph.size() && !isBlank(paragraph[end])) {
            ++end;
        }
        if (end == pos) {
            // Only blanks were left after the last word.
            break;
        }
        double word = measurer.width(paragraph.substr(pos, end - pos));
        double widened = lineEmpty ? word : lineWidth + measurer.spaceWidth() + word;
        // The first word on a line never wraps, so a word wider than the wrap width keeps a line
        // to itself. Example: wrap 100, space 5, words 60 and 50: 60 + 5 + 50 = 115 > 100, so the
        // second line starts at width 50.
        if (!lineEmpty && widened > wrapWidth) {
            ++lines;
            lineWidth = word;
        } else {
            lineWidth = widened;
        }
        lineEmpty = false;
        pos = end;
    }
    return lines;
}

}  // namespace

std::vector<int64_t> WrappedTextHeights(const std::string& text, const std::string& fontFamily,
                                        double pointSize, const std::vector<double>& wrapWidths) {
    WordMeasurer measurer(fontFamily, pointSize);
    std::vector<int64_t> heights;
    heights.reserve(wrapWidths.size());
    for (double wrapWidth : wrapWidths) {
        std::string_view rest = text;
        int64_t lines = 0;
        while (true) {
            std::size_t end = rest.find('\n');
            lines += paragraphLines(rest.substr(0, end), wrapWidth, measurer);
            // A text that ends in a line feed gets one more, empty, paragraph, and so one more
            // line; "a\nb" counts 2 lines.
            if (end == std::string_view::npos) {
                break;
            }
            rest.remove_prefix(end + 1);
        }
        // The height is truncated to whole points.
        heights.push_back(static_cast<int64_t>(static_cast<double>(lines) * measurer.lineHeight()));
    }
    return heights;
}

int64_t WrappedTextHeight(const std::string& text, const std::string& fontFamily, double pointSize,
                          double wrapWidth) {
    // One wrap width yields exactly one height, so front() is always present.
    return WrappedTextHeights(text, fontFamily, pointSize, {wrapWidth}).front();
}
