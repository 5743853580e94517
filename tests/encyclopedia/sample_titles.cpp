/*
 * Writes four small titles into a temporary folder and reads back from a pane's pixels which of
 * their texts it shows. The writing half gives each label a dark blue of its own through
 * LabelledTitle, and the reading half turns such a pixel back into its label. The two share
 * `labels`, where a label's position fixes its colour, so nothing is recognised before
 * SampleFolder has written the titles.
 */
#include "sample_titles.h"

#include <algorithm>
#include <vector>

#include "support/temp_dir.h"
#include "support/window_driver.h"
#include "titlebuilder/picture.h"
#include "titlebuilder/title_builder.h"
#include "winkit/window_query.h"

namespace {

using titlebuilder::Paragraph;
using titlebuilder::Topic;

// Dark blues, which smoothing the edges of other text against a light ground never gives.
constexpr uint8_t kTintRed = 1;
constexpr uint8_t kTintGreen = 2;
constexpr uint8_t kFirstTintBlue = 40;

// Entries are only ever appended, since moving one would change what the colours already written
// stand for. All four titles share the list, so a label has the same colour in each of them.
std::vector<std::string> labels;

const std::string* LabelOf(COLORREF pixel) {
    // A blue below 40 gives a negative difference, which wraps to a huge index and fails the size
    // test below. Blue 41 gives index 1, the second label.
    const size_t index = GetBValue(pixel) - kFirstTintBlue;
    const bool tinted = GetRValue(pixel) == kTintRed && GetGValue(pixel) == kTintGreen;
    // The pointer leads into `labels` and holds only until another label is added.
    return tinted && index < labels.size() ? &labels[index] : nullptr;
}

class LabelledTitle : public titlebuilder::TitleBuilder {
public:
    LabelledTitle() : TitleBuilder({.lz = true, .index = true}) {}

    Paragraph Text(const std::string& label, const std::string& text) {
        return Paragraph(text, Tint(label));
    }
    Paragraph Jump(const std::string& context) {
        // The empty text carries only the font. The "to " in the label is what lets ShownLabel
        // pass over hotspots.
        return Text("to " + context, "").Jump(context, "Go there");
    }
    Paragraph Popup(const std::string& context) {
        return Text("to " + context, "").Popup(context, "Explain");
    }
    Topic& Describe(const std::string& title, const std::string& context, const std::string& text) {
        return AddTopic(title, context)
            .Heading(Text("heading " + context, title))
            .Add(Text(context, text));
    }

    // An image window, of which only the left half is a hotspot.
    titlebuilder::Object PictureJump(const std::string& context) {
        const COLORREF tint = TintColor("to " + context);
        // RGB puts its first argument in the lowest byte, so red and blue trade places here: the
        // tint 1, 2, 40 becomes 0x010228, with blue lowest.
        const uint32_t color = RGB(GetBValue(tint), GetGValue(tint), GetRValue(tint));
        titlebuilder::Variant picture = titlebuilder::SolidDib(80, 20, color);
        // The picture is stored under the name of the context, and the embedded window below must
        // refer to it by that same name.
        AddFile(context, titlebuilder::EncodePicture({picture.Jump({0, 0, 40, 20}, context)}));
        return titlebuilder::EmbeddedWindow("TWIMAGE", "!" + context);
    }

private:
    static COLORREF TintColor(const std::string& label) {
        // A label used again keeps its first colour. Blue has room for 216 labels, from 40 to 255;
        // one more would wrap to 0 and no longer be recognised.
        if (std::ranges::count(labels, label) == 0) labels.push_back(label);
        const auto index = std::ranges::find(labels, label) - labels.begin();
        return RGB(kTintRed, kTintGreen, kFirstTintBlue + index);
    }

    titlebuilder::FontId Tint(const std::string& label) {
        // The underline gives pixels of the pure colour, however the letters are smoothed.
        return AddFont({.underline = true, .color = TintColor(label)});
    }
};

void AddLongTopic(LabelledTitle& title) {
    Topic& topic =
        title.Describe("Novelist", "LONG", "Writes at length").Add(title.Jump("LONG_END"));
    // These lines have no label, so they push the anchor down without using up colours.
    for (int line = 0; line < 60; ++line) topic.Add("Chapter " + std::to_string(line));
    topic.Anchor("LONG_END").Add(title.Text("LONG_END", "The end"));
    topic.Add(title.Jump("075")).Add(Paragraph(std::string(150, 'm')).NoWrap());
}

void WriteDescriptions(const std::string& path) {
    LabelledTitle title;
    Topic& contents = title.Describe("Professions", "top", "Choose one");
    // No topic has the context "missing", so that jump has no target.
    for (const char* context : {"075", "313", "LONG", "missing", "untitled"})
        contents.Add(title.Jump(context));
    contents.Add(title.Popup("wage"));
    title.Describe("Industries", "INDUSTRY", "Choose a trade")
        .Add(title.Jump("313"))
        .Add(title.PictureJump("075"));
    title.Describe("Nurse", "075", "Cares for patients")
        .Add(title.Jump("075"))
        .Add(title.Jump("313"));
    title.Describe("Baker", "313", "Bakes bread").Add(title.Jump("075"));
    title.Describe("Cook", "1234.56", "Cooks soup and bread");
    title.Describe("Astronaut", kLongContext, "Flies rockets");
    // This goes around Describe, which would add a heading.
    title.AddTopic("", "untitled").Add(title.Text("untitled", "Nameless")).Add(title.Jump("075"));
    AddLongTopic(title);
    // The clerks get the contexts 9000 to 9749. Their texts stay unlabelled, as 750 labels would
    // not fit into the blue values.
    for (int clerk = 0; clerk < kClerkCount; ++clerk) {
        const std::string name = "Clerk " + std::to_string(clerk);
        title.AddTopic(name, std::to_string(kFirstClerkNumber + clerk)).Heading(name).Add("filing");
    }
    title.Write(path);
}

void WriteCompanionTexts(const std::string& path) {
    LabelledTitle title;
    // Topics left out here, such as 1234.56, have a description but no companion text.
    for (const std::string context : {"top", "313", "075", "LONG", "INDUSTRY"}) {
        Topic& topic = title.AddTopic("", context).Add(title.Text("about " + context, "In short"));
        if (context == "313") topic.Add(title.Jump("075"));
    }
    title.Write(path);
}

void WritePopups(const std::string& path) {
    LabelledTitle title;
    title.AddTopic("", "shift").Add(title.Text("term shift", "Working hours"));
    Topic& wage = title.AddTopic("", "wage").Add(title.Text("term wage", "Pay by the hour"));
    wage.Add(title.Jump("075")).Add(title.Popup("shift"));
    title.Write(path);
}

void WriteHelp(const std::string& path) {
    LabelledTitle title;
    title.Describe("Help Contents", "helptop", "Read on").Add(title.Jump("helpfind"));
    title.Describe("Searching", "helpfind", "Type key words");
    title.Write(path);
}

}  // namespace

const std::string& SampleFolder() {
    static const TempDir folder;
    // An empty list means that nothing has been written yet, since the first title adds labels at
    // once. Later calls only return the path.
    if (labels.empty()) {
        WriteDescriptions(folder.File("DOTDAT01.T14"));
        WriteCompanionTexts(folder.File("DOTDAT02.T14"));
        WritePopups(folder.File("DOTDAT03.T14"));
        WriteHelp(folder.File("DOTDAT04.T14"));
    }
    return folder.Path();
}

std::string ShownLabel(HWND pane) {
    // The pixels run row by row from the top, so the first tinted one belongs to the topmost
    // labelled text.
    for (const COLORREF pixel : ClientPixels(pane)) {
        const std::string* const label = LabelOf(pixel);
        if (label && !label->starts_with("to ")) return *label;
    }
    return {};
}

std::optional<POINT> FindLabel(HWND pane, const std::string& label) {
    const std::vector<COLORREF> pixels = ClientPixels(pane);
    const LONG width = winkit::ClientRect(pane).right;
    for (LONG at = 0; at < std::ssize(pixels); ++at) {
        const std::string* const found = LabelOf(pixels[at]);
        // The index counts along the rows: in a pane 100 pixels wide, 250 is the point (50, 2).
        if (found && *found == label) return POINT{at % width, at / width};
    }
    return std::nullopt;
}
