// A title in the sample data's house style.
#pragma once

#include <string>
#include <string_view>

#include "titlebuilder/title_builder.h"

// The context string made from a name, such as a glossary entry's.
std::string ContextOf(std::string_view name);

class StyledTitle : public titlebuilder::TitleBuilder {
public:
    StyledTitle();

    // A topic whose title also shows in the strip above the pane.
    titlebuilder::Topic& AddPage(std::string_view title, std::string_view context);

    // In `marked`, {words} pop up the glossary's entry and <context words> jump to a topic.
    titlebuilder::Paragraph Body(std::string_view marked = {}) const;
    titlebuilder::Paragraph Bullet(std::string_view marked) const;
    titlebuilder::Paragraph Subheading(std::string_view text) const;
    titlebuilder::Paragraph& AppendMarked(titlebuilder::Paragraph& to,
                                          std::string_view marked) const;

    // A two-column table of one row.
    titlebuilder::Table Fact(std::string_view label, std::string_view marked) const;

private:
    titlebuilder::FontId heading_, bold_, jump_, popup_;
};
