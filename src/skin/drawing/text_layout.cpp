/*
 * Lays a text out in one pass: Layout turns tabs, and if asked line feeds, into blanks, measures
 * the whole text once, cuts it into words and gives each word a line and an x position. DrawWords
 * then draws the words up to the line limit, and the size is worked out from the same positions.
 * CutWords depends on NextWord, which remembers its place in the text between calls, so one cutter
 * must be given the same buffer until the end.
 */
#include "skin/drawing/text_layout.h"

#include <algorithm>
#include <numeric>
#include <vector>

namespace {

constexpr std::string_view kSeparators = " \n\t";
constexpr std::string_view kEllipsis = "...";

struct Word {
    std::string text;
    LONG width = 0;
    LONG x = 0;
    int line = 0;
    bool breaksLine = false;
};

// Measures a text once for all its words: each call to the device costs far more than a character.
class Extents {
public:
    Extents(HDC dc, std::string_view text) : edges_(text.size() + 1) {
        // With no pointer for the fitting count, the maximum width of 0 is ignored and all
        // positions are filled in. They go in from index 1; edges_[0] stays 0, so WidthOf needs no
        // special case for the first character.
        GetTextExtentExPoint(dc, text.data(), static_cast<int>(text.size()), 0, nullptr,
                             edges_.data() + 1, &whole_);
    }

    SIZE Whole() const { return whole_; }
    LONG WidthOf(size_t start, size_t count) const { return edges_[start + count] - edges_[start]; }

private:
    std::vector<int> edges_;  // where each character begins, and where the last one ends
    SIZE whole_{};
};

std::vector<Word> CutWords(std::string_view text, const Extents& extents) {
    CSubTextLayout cutter;
    std::vector<Word> words;
    // Needs a text that is not empty, because of text.back() below. NextWord returns at least one
    // character before the end, so the loop finishes. "ab cd\n" gives "ab ", "cd\n" and an empty
    // word.
    for (size_t taken = 0; taken < text.size(); taken += words.back().text.size()) {
        Word& word = words.emplace_back(Word{.text = cutter.NextWord(text)});
        word.width = extents.WidthOf(taken, word.text.size());
    }
    // A separator always has a word after it, so a final line feed opens an empty line.
    if (kSeparators.find(text.back()) != std::string_view::npos) words.emplace_back();
    return words;
}

void PlaceWords(std::vector<Word>& words, LONG width) {
    // Each word places the one after it, so the last is never marked as breaking its line. In a
    // width of 100, a word that ends at 60 keeps a next word of 40 beside it, while one of 50
    // moves to x 0 on the next line. A single word wider than the line is not split.
    for (size_t i = 0; i + 1 < words.size(); ++i) {
        Word& word = words[i];
        Word& next = words[i + 1];
        const LONG end = word.x + word.width;
        const bool lineFeed = word.text.ends_with('\n');
        // The line feed must not be drawn. It can go now because CutWords has already used the
        // word's full length to count its way through the text.
        if (lineFeed) word.text.pop_back();
        word.breaksLine = lineFeed || end + next.width > width;
        next.x = word.breaksLine ? 0 : end;
        next.line = word.line + (word.breaksLine ? 1 : 0);
    }
}

std::string WithEllipsis(std::string word) {
    // The dots replace up to three characters: "word " becomes "wo...", and a word of three or
    // fewer becomes just the dots.
    word.resize(word.size() - std::min(word.size(), kEllipsis.size()));
    return word.append(kEllipsis);
}

void DrawWords(HDC dc, const std::vector<Word>& words, POINT origin, LONG lineHeight,
               int lineLimit) {
    for (const Word& word : words) {
        // Line numbers never fall from one word to the next, so no later word can be within the
        // limit. A limit of 0 or less draws nothing.
        if (word.line >= lineLimit) break;
        // A break after a word on the last permitted line means that more follows, if only the
        // empty line after a final line feed.
        const bool cut = word.breaksLine && word.line == lineLimit - 1;
        CSubTextLayout::DrawWord(dc, {origin.x + word.x, origin.y + word.line * lineHeight},
                                 cut ? WithEllipsis(word.text) : word.text);
    }
}

}  // namespace

SIZE CSubTextLayout::Layout(int lineLimit, HDC dc, std::string_view text, const RECT& rect,
                            SubLayoutOptions options) {
    if (!dc || text.empty()) return {};
    std::string plain(text);
    std::replace(plain.begin(), plain.end(), '\t', ' ');
    if (!options.lineFeedBreaks) std::replace(plain.begin(), plain.end(), '\n', ' ');

    const LONG margin = MeasureWord(dc, "n").cx / 2;
    const LONG topMargin = options.topMargin ? margin : 0;
    const LONG width = rect.right - rect.left - 2 * margin;

    const Extents extents(dc, plain);
    std::vector<Word> words = CutWords(plain, extents);
    PlaceWords(words, width);
    const LONG lineHeight = extents.Whole().cy;

    if (options.draw) {
        DrawWords(dc, words, {rect.left + margin, rect.top + topMargin}, lineHeight, lineLimit);
    }
    // The last word is on the lowest line. A negative limit counts as 0, leaving just the margins
    // in the height.
    const int lines = std::min(words.back().line + 1, std::max(lineLimit, 0));
    return {std::min(extents.Whole().cx, width) + 2 * margin, lineHeight * lines + 2 * topMargin};
}

std::string CSubTextLayout::NextWord(std::string_view text) {
    if (text.data() != source_) position_ = 0;
    source_ = text.data();
    // The same address may come back with a shorter text; without the limit, substr would throw
    // for a position past its end.
    const std::string_view rest = text.substr(std::min(position_, text.size()));

    size_t length = rest.find_first_of(kSeparators);
    if (length == std::string_view::npos) {
        length = rest.size();
    } else if (length == 0 || rest[length] != '\t') {
        ++length;
    }
    position_ += length;
    return std::string(rest.substr(0, length));
}

SIZE CSubTextLayout::MeasureWord(HDC dc, std::string_view word) {
    SIZE size{};
    GetTextExtentPoint32(dc, word.data(), static_cast<int>(word.size()), &size);
    return size;
}

// With the advances that it was measured by: a device's own may differ, and words would collide.
void CSubTextLayout::DrawWord(HDC dc, POINT position, std::string_view word) {
    const int count = static_cast<int>(word.size());
    std::vector<int> advances(count);
    SIZE size;
    const bool measured =
        GetTextExtentExPoint(dc, word.data(), count, 0, nullptr, advances.data(), &size);
    // Turns running totals into single advances: 7, 15, 20 becomes 7, 8, 5.
    std::adjacent_difference(advances.begin(), advances.end(), advances.begin());
    ExtTextOut(dc, position.x, position.y, 0, nullptr, word.data(), count,
               measured ? advances.data() : nullptr);
}
