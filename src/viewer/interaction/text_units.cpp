/*
 * Finds the word, sentence or paragraph around a place in one laid-out FC, as a range whose end is
 * exclusive. Words and sentences are searched in a list of the text frames' characters, each with
 * the text from there on, so that a test can look ahead; paragraphs need only the frames. Where no
 * word or sentence fits, the result is the empty range at the given position.
 */
#include "viewer/interaction/text_units.h"

#include <algorithm>
#include <span>
#include <vector>

namespace {

using namespace std::string_view_literals;

// The sv suffix keeps the leading NUL, which would end a plain C string at once and leave the set
// empty.
constexpr std::string_view kWordBreaks = "\0 `?!:();[]\"&\x93\x94{}"sv;
constexpr std::string_view kBreaksUnlessInWord = ".,'";
constexpr std::string_view kSentenceMarks = ".?!:";

// The text ends as if with a command.
char CharAt(std::string_view text, size_t index) {
    return index < text.size() ? text[index] : '\0';
}

bool IsOneOf(char c, std::string_view set) { return set.find(c) != std::string_view::npos; }

bool IsLowerLetter(char c) { return c >= 'a' && c <= 'z'; }

bool IsAsciiLetter(char c) { return IsLowerLetter(c) || (c >= 'A' && c <= 'Z'); }

bool IsAsciiDigit(char c) { return c >= '0' && c <= '9'; }

bool IsLetterOrDigit(std::string_view rest) {
    return IsAsciiLetter(CharAt(rest, 0)) || IsAsciiDigit(CharAt(rest, 0));
}

// A character of a text frame, with the FC's text from there on.
struct FrameChar {
    int32_t position;
    std::string_view rest;
};

using Frames = std::span<const FrameRecord>;

// The blanks that right-justified and centred lines cut from their ends count too: they end words.
std::vector<FrameChar> CharsOf(const LayoutFcRecord& fc, Frames frames) {
    std::vector<FrameChar> chars;
    for (const FrameRecord& frame : frames) {
        // Skipped frames can leave gaps in the positions, so characters are looked up by position
        // and not by index.
        if (frame.kind != FrameKind::kText) continue;
        for (int32_t i = 0; i <= frame.lastPosition - frame.startPosition; ++i) {
            chars.push_back({frame.startPosition + i, fc.Text().substr(frame.text.offset + i)});
        }
    }
    return chars;
}

// The element after the last one before `from` that matches, else `first`.
template <typename Iterator, typename... Test>
Iterator AfterPrevious(Iterator first, Iterator from, Test... test) {
    // The search starts just before `from`, and base() steps past the match: from index 6, a match
    // at 3 gives 4.
    return std::ranges::find_if(std::reverse_iterator(from), std::reverse_iterator(first), test...)
        .base();
}

// A word runs on across an optional hyphen, although that frame adds no character to the list.
bool InterruptsWord(const FrameRecord& frame) {
    return frame.kind != FrameKind::kText && frame.kind != FrameKind::kOptionalHyphen;
}

bool EndsParagraph(const FrameRecord& frame) { return frame.kind == FrameKind::kParagraphEnd; }

// The frames around `frame` up to, but without, the nearest delimiter on either side.
Frames FramesAround(Frames frames, const FrameRecord& frame, bool (*delimits)(const FrameRecord&)) {
    // `frame` must be an element of `frames`, since its address gives the index.
    const auto at = frames.begin() + (&frame - frames.data());
    return {AfterPrevious(frames.begin(), at, delimits), std::find_if(at, frames.end(), delimits)};
}

}  // namespace

bool IsWordBreak(std::string_view rest) {
    const char c = CharAt(rest, 0);
    // The point in "3.5" stays in the word, while the one in "end. " breaks it. An empty rest
    // reads as NUL, a break already, so substr(1) is not reached with it.
    return IsOneOf(c, kWordBreaks) ||
           (IsOneOf(c, kBreaksUnlessInWord) && !IsLetterOrDigit(rest.substr(1)));
}

bool IsSentenceEnd(std::string_view rest) {
    // "Stop. Go" ends a sentence at its point; "No. 5" does not.
    const char opening = CharAt(rest, 2);
    return IsOneOf(CharAt(rest, 0), kSentenceMarks) && CharAt(rest, 1) == ' ' &&
           !IsLowerLetter(opening) && !IsAsciiDigit(opening);
}

TextUnit WordAround(const LayoutFcRecord& fc, const FrameRecord& frame, int32_t position) {
    const auto chars = CharsOf(fc, FramesAround(fc.frames, frame, InterruptsWord));
    const auto at = std::ranges::find(chars, position, &FrameChar::position);
    if (at == chars.end() || IsWordBreak(at->rest)) return {position, position};

    const auto first = AfterPrevious(chars.begin(), at, IsWordBreak, &FrameChar::rest);
    const auto end = std::ranges::find_if(at, chars.end(), IsWordBreak, &FrameChar::rest);
    // `end` may be past the list, so the character before it is read. With "don't go" starting at
    // position 20, position 22 gives 20 to 25.
    return {first->position, std::prev(end)->position + 1};
}

TextUnit SentenceAround(const LayoutFcRecord& fc, int32_t position) {
    const auto chars = CharsOf(fc, fc.frames);
    const auto at = std::ranges::lower_bound(chars, position, {}, &FrameChar::position);
    // In "Stop. Go" starting at 0, the point at 4 gives 0 to 5, while the blank at 5 already gives
    // the next sentence, 6 to 8.
    const auto opening = AfterPrevious(chars.begin(), at, IsSentenceEnd, &FrameChar::rest);
    const auto first =
        std::ranges::find_if(opening, chars.end(), IsLetterOrDigit, &FrameChar::rest);
    if (first == chars.end()) return {position, position};

    // Searching to one short of the end makes a failed search yield the last character, which can
    // be read.
    const auto last = std::ranges::find_if(first, chars.end() - 1, IsSentenceEnd, &FrameChar::rest);
    return {first->position, last->position + 1};
}

TextUnit ParagraphAround(const LayoutFcRecord& fc, const FrameRecord& frame) {
    const Frames all = fc.frames;
    const Frames inside = FramesAround(all, frame, EndsParagraph);
    // The paragraph ends on both sides belong to the unit.
    const size_t first = inside.data() - all.data();
    // With paragraph ends at indexes 2 and 6 and `frame` at 4, `inside` is 3 to 5 and the loop
    // covers 2 to 6.
    const size_t from = first > 0 ? first - 1 : 0;
    const size_t to = std::min(first + inside.size() + 1, all.size());

    TextUnit unit{frame.startPosition, frame.lastPosition + 1};
    for (const FrameRecord& each : all.subspan(from, to - from)) {
        if (!each.HasPosition()) continue;
        unit = {std::min(unit.start, each.startPosition),
                std::max(unit.end, each.lastPosition + 1)};
    }
    return unit;
}
