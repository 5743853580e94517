/*
 * Builds an RTF document from the inside out: paragraph starts and runs are appended to the buffer
 * first, and the header and font table are put around them at the end, when the fonts are known.
 * Runs and table entries both number a font by its face index, which is what ties them together.
 */
#include "viewer/output/rtf_text.h"

#include <cstdlib>
#include <set>

#include "viewer/winlayer/font_format.h"

namespace {

constexpr char kHexDigits[] = "0123456789abcdef";
// The high four bits hold the family, the low ones the pitch.
constexpr uint8_t kFamilyMask = 0xF0;

// Braces lie above 'z'. `alsoEscaped` has a meaning of its own where the text goes.
std::string Escaped(std::string_view text, char alsoEscaped = '\\') {
    std::string escaped;
    for (const uint8_t c : AsBytes(text)) {
        if (c >= ' ' && c <= 'z' && c != '\\' && c != alsoEscaped) {
            escaped += static_cast<char>(c);
        } else {
            escaped += {'\\', '\'', kHexDigits[c >> 4], kHexDigits[c & 0xF]};
        }
    }
    return escaped;
}

std::string FontWords(const FontRecord& font) {
    const FontAttributes& attributes = font.attributes;
    // RTF counts font sizes in half points, so a height of 12 or -12 gives \fs24. Widening first
    // keeps std::abs defined for the lowest value.
    const int64_t halfPoints = 2 * std::abs(int64_t{attributes.height});
    std::string words = RtfWord("f", font.faceIndex) + RtfWord("fs", halfPoints);
    if (attributes.weight == kWeightBold) words += "\\b";
    if (attributes.underline) words += "\\ul";
    if (attributes.italic) words += "\\i";
    if (font.flags & kFontSmall) words += "\\fcaps";
    if (font.verticalOffset > 0) words += RtfWord("up", font.verticalOffset);
    if (font.verticalOffset < 0) words += RtfWord("dn", -font.verticalOffset);
    // Without the space, letters of the run would join the last word: "\b" and "old" would read as
    // "\bold".
    return words + ' ';
}

const char* FamilyWord(uint8_t pitchAndFamily) {
    switch (pitchAndFamily & kFamilyMask) {
        case FF_ROMAN: return "\\froman";
        case FF_SWISS: return "\\fswiss";
        case FF_MODERN: return "\\fmodern";
        case FF_SCRIPT: return "\\fscript";
        case FF_DECORATIVE: return "\\fdecor";
        default: return "\\fnil";
    }
}

const char* JustificationWord(Justification justification) {
    switch (justification) {
        case Justification::kRight: return "\\qr";
        case Justification::kCenter: return "\\qc";
        default: return "\\ql";
    }
}

std::string FontTableEntries(const OutBuf& out) {
    std::string entries;
    std::set<int> faces;
    for (const int fontId : out.fontIds) {
        FontRecord font;
        std::string face;
        if (!FontGetAttrs(out.viewer, fontId, font, &face)) continue;
        // Fonts that differ only in size or style share a face, and the runs state those
        // themselves, so one entry per face is enough.
        if (!faces.insert(font.faceIndex).second) continue;
        // A semicolon ends the entry, so one inside the face name has to be escaped.
        entries += "{" + RtfWord("f", font.faceIndex) + FamilyWord(font.attributes.pitchAndFamily) +
                   ' ' + Escaped(face, ';') + ";}";
    }
    return entries;
}

}  // namespace

// Adds no delimiter: what follows must not begin with a digit.
std::string RtfWord(std::string_view name, int64_t value) {
    return '\\' + std::string(name) + std::to_string(value);
}

// \pard and \plain reset what earlier paragraphs set.
void RtfParagraphStart(OutBuf& out, const ParagraphAttributes& attributes) {
    out.bytes += std::string("\\pard") + JustificationWord(attributes.justification) +
                 RtfWord("fi", attributes.firstIndent) + RtfWord("li", attributes.leftIndent) +
                 RtfWord("ri", attributes.rightIndent) + RtfWord("sb", attributes.spaceBefore) +
                 RtfWord("sa", attributes.spaceAfter) + RtfWord("sl", attributes.lineSpacing) +
                 "\\plain";
}

void CopyRtfRun(OutBuf& out, std::string_view run, int fontId) {
    // A run whose font is not found is still written, without font words.
    const std::optional<FontRecord> font = OutBufAddFont(out, fontId);
    out.bytes += '{' + (font ? FontWords(*font) : "") + Escaped(run) + '}';
}

// Must run once per buffer, since a second call would wrap the finished document again; RtfFinish
// already makes that call.
void RtfWrapDocument(OutBuf& out) {
    if (out.bytes.empty()) return;
    out.bytes = "{\\rtf\\ansi {\\fonttbl" + FontTableEntries(out) + "}\r\n" + out.bytes + '}';
}

HGLOBAL RtfFinish(OutBuf& out) {
    RtfWrapDocument(out);
    return OutBufFinish(out);
}
