// Prints a small topic as the viewer copies it, for an outside reader: copy_sample text|rtf
#include <cstdio>
#include <string_view>

#include "support/viewer_window.h"
#include "viewer/tidewell/viewer_copy.h"

int main(int argc, char** argv) {
    using namespace titlebuilder;
    TitleBuilder title;
    const FontId bold = title.AddFont({.points = 14, .bold = true});
    const FontId italic = title.AddFont({.face = "Times New Roman", .italic = true});
    // The topic holds what a copy must escape or lay out: changes of font, braces, a backslash, a
    // tab, a line break and a table row.
    title.AddTopic("Sample")
        .Add(Paragraph("plain ").Font(bold).Text("strong").Font(italic).Text(" slanted"))
        .Add("{braces} back\\slash\ttab\nline")
        .Add(Table::Relative({{.width = 16000}, {.width = 16000}}).Row({"left", "right"}));
    ViewerWindow view(title);
    Status error = view.Show();

    // Without an argument, or with one other than "rtf", the copy is plain text.
    const bool asRtf = argc > 1 && std::string_view(argv[1]) == "rtf";
    const HGLOBAL copy = ViewerCopyAs(view.Get(), false, asRtf ? ClipRtfFormat() : CF_TEXT, error);
    std::fputs(ClipBlockText(copy).c_str(), stdout);
    // The status doubles as the exit code.
    return error;
}
