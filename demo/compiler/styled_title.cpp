/*
 * Gives titles a common look and turns marked text into paragraphs with links. AppendMarked does
 * the parsing; Body and Bullet wrap it with indents and spacing, and Fact combines a subheading
 * and a body into a table. The fonts are registered once, in the constructor, and the paragraph
 * methods only refer to their ids.
 */
#include "styled_title.h"

#include <cctype>
#include <stdexcept>

#include "records.h"

using namespace titlebuilder;

namespace {

constexpr FontColor kNavy = 0x6B3A1F;
constexpr FontColor kBlue = 0xB05010;
constexpr FontColor kGreen = 0x307010;

// In half-points.
constexpr int16_t kMargin = 12;
constexpr int16_t kGap = 8;
constexpr int16_t kBulletWidth = 18;

}  // namespace

// "Health care" becomes "health_care". Names that differ only in case or punctuation share a
// context. The unsigned char matters, as std::isalnum is undefined for negative values.
std::string ContextOf(std::string_view name) {
    std::string context;
    for (const unsigned char c : name) context += std::isalnum(c) ? std::tolower(c) : '_';
    return context;
}

StyledTitle::StyledTitle()
    : TitleBuilder({.lz = true, .phrases = true, .index = true, .stemmed = true}),
      heading_(AddFont({.points = 12, .bold = true, .color = kNavy})),
      bold_(AddFont({.bold = true, .color = kNavy})),
      jump_(AddFont({.underline = true, .color = kBlue})),
      popup_(AddFont({.underline = true, .color = kGreen})) {}

Topic& StyledTitle::AddPage(std::string_view title, std::string_view context) {
    return AddTopic(title, context)
        .Heading(Paragraph(title, heading_).Indent(kMargin).Spacing(2, 0));
}

Paragraph& StyledTitle::AppendMarked(Paragraph& to, std::string_view marked) const {
    // Each pass adds the plain text before a link, then the link, and cuts both off `marked`; what
    // is left at the end is plain.
    for (size_t open; (open = marked.find_first_of("{<")) != std::string_view::npos;) {
        const bool isPopup = marked[open] == '{';
        const size_t close = marked.find(isPopup ? '}' : '>', open);
        if (close == std::string_view::npos)
            throw std::runtime_error("a link is not closed: " + std::string(marked));
        const std::string_view link = marked.substr(open + 1, close - open - 1);
        to.Text(marked.substr(0, open));
        if (isPopup) {
            // "{Cash flow}" shows these words and pops up "cash_flow".
            to.Font(popup_).Popup(ContextOf(link), link);
        } else {
            // "<health_care Health care>" jumps to "health_care" and shows "Health care". The
            // context is used as it stands, so it cannot contain a blank.
            const auto [context, words] = SplitFirstWord(link);
            to.Font(jump_).Jump(context, words);
        }
        to.Font(kDefaultFont);
        marked.remove_prefix(close + 1);
    }
    return to.Text(marked);
}

Paragraph StyledTitle::Body(std::string_view marked) const {
    Paragraph paragraph;
    return AppendMarked(paragraph, marked).Indent(kMargin, kMargin).Spacing(kGap, 0);
}

Paragraph StyledTitle::Bullet(std::string_view marked) const {
    constexpr int16_t kTextStart = kMargin + kBulletWidth;
    Paragraph paragraph("\x95\t");
    return AppendMarked(paragraph, marked)
        .Indent(kTextStart, kMargin, -kBulletWidth)
        .TabAt(kTextStart)
        .Spacing(kGap / 2, 0);
}

Paragraph StyledTitle::Subheading(std::string_view text) const {
    return Paragraph(text, bold_).Indent(kMargin).Spacing(kGap + 4, 0);
}

Table StyledTitle::Fact(std::string_view label, std::string_view marked) const {
    // The label's spacing is set to that of Body, so that both cells start at the same height.
    return Table::Relative({{.width = 6500}, {.width = 26000}})
        .Cell(0, Subheading(label).Spacing(kGap, 0))
        .Cell(1, Body(marked));
}
