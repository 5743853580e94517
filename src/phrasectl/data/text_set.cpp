#include "phrasectl/data/text_set.h"

UiTexts DefaultUiTexts() {
    return {"#InsertTitle#",   "#ComboOne#",
            "#ButOne#",        "#ButTwo#",
            "#ButOk#",         "#DragText#",
            "#None#",          "#FindMore...#",
            "#DialogTitle#",   "#QueryPrompt#",
            "#ButThree#",      "#ButCancel#",
            "#FindBut#",       "#NoQuery#",
            "#NoQueryTitle#",  "#NotFoundText#",
            "#NotFoundTitle#", "#ExampleText#",
            "#ExampleTitle#",  "#Searching#",
            "#Grouping#",      "Could not open Wordloom database"};
}

std::string ExpandNewlineEscapes(std::string_view text) {
    constexpr std::string_view kEscape = "\\n";
    std::string result;
    for (size_t at; (at = text.find(kEscape)) != text.npos; text.remove_prefix(at + kEscape.size()))
        result.append(text.substr(0, at)).push_back('\n');
    return result.append(text);
}
