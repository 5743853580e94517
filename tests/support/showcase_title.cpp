/*
 * Describes a title whose topics put text, paragraphs, tables, pictures and embedded windows
 * through the layout engine. ShowcaseTitle() makes the builder and a Showcase that refers to it;
 * the Showcase registers fonts and styles, and then each public method adds one topic. Hotspots
 * name their targets by context, such as "tables", so they can point to topics that are added
 * later. The image topic also stores the files that its windows name.
 */
#include "support/showcase_title.h"

#include <string>

#include "support/probe_window.h"
#include "support/sample_metafile.h"
#include "titlebuilder/image_files.h"
#include "titlebuilder/picture.h"
#include "viewer/imagewnd/image_window.h"

using namespace titlebuilder;

namespace {

// Long enough to wrap, and it ends with a space so that copies set one after the other do not run
// together.
constexpr char kProse[] =
    "Nurses plan and give care to patients, record their symptoms and progress, and teach them and "
    "their families how to manage an illness or an injury once they are at home again. ";

constexpr int16_t kBodyStyle = 1;
constexpr int16_t kWarningStyle = 2;
constexpr int16_t kSpaceAfter = 12;

Paragraph Spaced(std::string_view text) { return Paragraph(text).Spacing(0, kSpaceAfter); }

// Diagonal stripes, so that a picture that is flipped or shifted looks wrong.
Variant Stripes(int width, int height, std::vector<uint32_t> palette) {
    Bytes pixels;
    for (int i = 0; i < width * height; ++i) {
        // Each pixel is a palette index, and one step right or down adds one to the sum, so the
        // bands slant and are 8 pixels wide. At x 10 and y 7 the sum is 17 and 17 / 8 is 2, which
        // is colour 0 of two or colour 2 of three. The palette must not be empty, or the remainder
        // divides by zero.
        pixels.push_back((i % width + i / width) / 8 % palette.size());
    }
    // The palette is moved away only here, after the loop has read its size.
    return Dib(width, height, std::move(palette), pixels);
}

// Keeps a reference to the caller's builder, which has to outlive it, and fills it one topic per
// public method.
class Showcase {
public:
    explicit Showcase(TitleBuilder& title) : title_(title) {
        title.AddStyle({.id = kBodyStyle,
                        .format = {.attributes = {.height = -12}},
                        .faceName = "Times New Roman",
                        .name = "Body"});
        // Sets only a colour and italics of its own; the face and the height are left to the style
        // it is based on.
        title.AddStyle({.id = kWarningStyle,
                        .basedOn = kBodyStyle,
                        .format = {.textColor = RGB(192, 0, 0), .attributes = {.italic = 1}},
                        .name = "Warning"});
    }

    void AddText() {
        Topic& topic = AddTopic("Text", "text");
        topic.Add(Formats()).Add(Hotspots());
        topic.Add(Spaced("A line break\nand a line with extra room below it")
                      .SpacedLineEnd(10)
                      .Text("then a blank paragraph\r\rand one more in the same record."));
        // The word comes six times with two optional hyphens in each, so that lines of many widths
        // have to break inside it.
        Paragraph hyphens = Spaced("Long words break: ");
        for (int i = 0; i < 6; ++i) {
            hyphens.Text("anaes").OptionalHyphen().Text("thesi").OptionalHyphen().Text("ologist ");
        }
        topic.Add(hyphens.Text("but 10").NonBreakingSpace().Text("kg stay together."));
        // The three lines are one paragraph, so they share its tab stops.
        topic.Add(Spaced("Left\tcentred\tright\nCook\t12.50\t1,200\nMidwife\t8.25\t75")
                      .TabAt(180, TabType::kCenter)
                      .TabAt(360, TabType::kRight));
        topic.Add(Spaced("Default\ttab\tstops").Command(TextCommand::kMark2, AsBytes("id")));
    }

    void AddParagraphs() {
        Topic& topic = AddTopic("Paragraphs", "paragraphs");
        topic.Add(Spaced(kProse).Justify(Justification::kRight));
        topic.Add(Spaced(kProse).Justify(Justification::kCenter));
        topic.Add(Spaced(kProse).Indent(36, 36, 36));
        // A hanging number: the indent of 360 and the -360 of the first line cancel out, so "1."
        // starts at 0, and the tab at 360 lines the text up with the lines below. 360 twips are a
        // quarter of an inch.
        topic.Add(Paragraph("1.\t").Text(kProse).InTwips().Indent(360, 0, -360).TabAt(360));
        // The third value is positive here and negative in the next paragraph, so that both signs
        // are laid out.
        topic.Add(Paragraph(kProse).Spacing(kSpaceAfter, kSpaceAfter, 36));
        topic.Add(Paragraph(kProse).Spacing(0, kSpaceAfter, -20));
        topic.Add(Spaced("A single box").Border());
        topic.Add(Spaced("A thick box").Border(kBorderBox, BorderStyle::kThick));
        topic.Add(Spaced(kProse).Border(kBorderBox, BorderStyle::kDouble).Indent(36, 36));
        topic.Add(Spaced("A box with a shadow").Border(kBorderBox, BorderStyle::kShadow));
        topic.Add(Spaced("Rules above and below").Border(kBorderTop | kBorderBottom));
        topic.Add(Spaced("A corner").Border(kBorderLeft | kBorderBottom, BorderStyle::kDouble));
    }

    void AddTables() {
        Topic& topic = AddTopic("Tables", "tables");
        // Never so narrow that a word would reach into the next column.
        const auto row = [] {
            return Table::Relative({{.width = 9000}, {.width = 22000, .gap = 1000}}, 4000,
                                   Units::kTwips);
        };
        topic.Add(row()
                      .Cell(0, Paragraph("Occupation", bold_).Border(kBorderBottom))
                      .Cell(1, Paragraph("Duties", bold_).Border(kBorderBottom)));
        // This is a table of its own, but it lines up with the headings because row() gives both
        // the same columns. The two calls for cell 0 stack their paragraphs.
        topic.Add(row()
                      .Cell(0, Paragraph("Nurse"))
                      .Cell(0, Paragraph("(stacked)"))
                      .Cell(1, Spaced(kProse)));
        const Object inner = Table::Absolute({{60}, {60, 12}}).Row({"one", "two"}).Row({"3", "4"});
        topic.Add(Table::Absolute({{1200}, {1800, 120}}, Units::kTwips)
                      .Cell(0, Spaced("A table within a table:").Border())
                      .Cell(1, inner));
        topic.Add(Spaced("This line does not wrap, and so a narrow window has to scroll sideways.")
                      .NoWrap());
    }

    void AddPictures() {
        Topic& topic = AddTopic("Pictures", "pictures");
        const Object icon = StorePicture(title_, 1, {Stripes(16, 16, {0x000000, 0xFFFFFF})});
        const Object photo = StorePicture(
            title_, 2,
            {Stripes(64, 56, {0x2060C0, 0x80C0FF, 0xFFE080}).Packed(PicturePacking::kRle)});
        // The extents of an anisotropic metafile picture count hundredths of a millimetre, so this
        // one is 20 by 16 mm.
        const Object drawing = StorePicture(
            title_, 3, {Metafile(MM_ANISOTROPIC, 2000, 1600, SampleMetafile(RGB(0, 160, 80)))});
        Variant map = Stripes(96, 32, {0xFFD0D0, 0xD0FFD0}).Packed(PicturePacking::kLz);
        // Areas are left, top, width and height. The three span x 4 to 30, 34 to 60 and 64 to 90,
        // so they leave gaps of 4 pixels within the 96.
        map.Jump({4, 4, 26, 24}, "text").Popup({34, 4, 26, 24}, "tables").Region({64, 4, 26, 24});

        topic.Add(Spaced("A picture ")
                      .Inline(icon)
                      .Text(" stands on the baseline, and one with ")
                      .Text("hotspots ")
                      .Inline(StorePicture(title_, 4, {map}))
                      .Text(" too."));
        // The empty text puts the float at the very start of the paragraph, and the prose comes
        // twice to have enough lines to flow beside it.
        topic.Add(Spaced("").FloatLeft(photo).Text(kProse).Text(kProse));
        topic.Add(Spaced("").FloatRight(drawing).Text(kProse).Text("\r").Text(kProse));
        topic.Add(
            Spaced("Objects may float from within a line, ")
                .FloatRight(Table::Absolute({{108}}).Cell(0, Paragraph("even a table").Border()))
                .Text(kProse));
        // The calls apply in order, so the picture is part of the hotspot only because it comes
        // between its beginning and its end.
        topic.Add(Spaced("")
                      .BeginHotspot(HotspotCommand::kMacro, "Back()")
                      .Inline(InlinePicture({SolidDib(24, 12, 0xC04000)}))
                      .EndHotspot()
                      .Justify(Justification::kCenter));
        topic.Add(photo);
    }

    void AddWindows() {
        Topic& topic = AddTopic("Embedded windows", "windows");
        // Nothing here registers this class: a test that shows the topic calls
        // ProbeWindow::Reset() first.
        const Object probe = EmbeddedWindow(ProbeWindow::kClassName);
        topic.Add(Spaced("A window ").Inline(probe).Text(" in a line."));
        topic.Add(Spaced("").FloatRight(probe).Text(kProse));
        topic.Add(Spaced("A missing class: ").Inline(EmbeddedWindow("Chart", "sales", "charts")));
        // The showcase stores pictures 1 to 4 only, so 99 refers to nothing.
        topic.Add(Spaced("A missing picture: ").Inline(PictureReference(99)));
    }

    void AddImages() {
        RegisterImageWindowClass(GetModuleHandleA(nullptr));
        AddImageFiles();
        const auto image = [](const char* options) {
            return EmbeddedWindow(kImageWindowClass, options);
        };
        Topic& topic = AddTopic("Image windows", "images");
        topic.Add(Spaced("")
                      .FloatLeft(image("[FILENAME=!PLAN][HOTSPOTS=!SHAPES][CAPTION=Three shapes]"
                                       "[COPYRIGHT=\"Drawn by \"\"us\"\"\"]"))
                      .Text(kProse));
        // The last window is meant to fail, as SHAPES holds a list of hotspots and not a picture.
        // "!DRAWING" and "!SHAPES" are bare names without bracketed options.
        topic.Add(Spaced("In runs ")
                      .Inline(image("[FILENAME=!RUNS][HOTMACRO=Back()][CAPTION=Flag]"))
                      .Text(", stored ")
                      .Inline(image("[FILENAME=!MAP][NOINVERT]"))
                      .Text(", drawn ")
                      .Inline(image("!DRAWING"))
                      .Text(" and unreadable ")
                      .Inline(image("!SHAPES")));
    }

private:
    void AddImageFiles() {
        title_.AddFile("PLAN", EncodeBmp(Stripes(128, 48, {0xFFE0A0, 0xA0D0FF, 0xFFFFFF})));
        // The list has the 128 by 48 pixels of PLAN, whose hotspots it describes. The corners of
        // the roof touch the edges of its area, x 88 to 118 and y 8 to 38. The last entry is a
        // strip from y 40 to 48, below the other shapes.
        title_.AddFile(
            "SHAPES",
            EncodeHotspotList(128, 48,
                              {{{8, 8, 30, 30}, "box"},
                               {{48, 8, 30, 30}, "disc", true},
                               {{88, 8, 30, 30}, "roof", false, {{88, 38}, {103, 8}, {118, 38}}},
                               {.area = {0, 40, 128, 8}, .layer = 0}}));
        // The same coded line is repeated 16 times, once for each row of the 24 by 16 picture it
        // is stored with.
        ByteWriter runs;
        for (int row = 0; row < 16; ++row)
            runs.Append(Bytes{10, 0x00, 0, 4, 0x12, 0x21, 10, 0x22, 0, 0});
        title_.AddFile("RUNS",
                       EncodeBmp(Stripes(24, 16, {0x0000C0, 0xFFFFFF, 0xC00000}), runs.View()));

        Variant map = Stripes(64, 32, {0xFFD0D0, 0xD0FFD0});
        map.Jump({4, 4, 24, 24}, "text").Hotspot({36, 4, 24, 24}, HotspotCommand::kMacro, "Back()");
        title_.AddFile("MAP", EncodePicture({map}));
        Variant drawing = Metafile(MM_ANISOTROPIC, 1600, 1200, SampleMetafile(RGB(0, 160, 80)));
        // The hotspot has half of the width of 1600 and the full height, which is the half that
        // SampleMetafile() fills with colour.
        title_.AddFile("DRAWING", EncodePicture({drawing.Popup({0, 0, 800, 1200}, "tables")}));
    }

    // The name also becomes the text of the heading. Callers hold the returned reference while
    // they add fonts and pictures to the same builder, but add no other topic until they are done
    // with it.
    Topic& AddTopic(std::string_view name, std::string_view context) {
        return title_.AddTopic(name, context).Heading(Paragraph(name, heading_));
    }

    Paragraph Formats() {
        Paragraph paragraph = Spaced("Text is ");
        // Goes back to the default font after each sample, so the commas and the closing words
        // stay plain. The fonts are added to the title on the way, which is why this method is not
        // const.
        const auto add = [&](std::string_view text, const Font& font) {
            paragraph.Font(title_.AddFont(font)).Text(text).Font(kDefaultFont).Text(", ");
        };
        add("bold", {.bold = true});
        add("italic", {.italic = true});
        add("underlined", {.underline = true});
        add("struck out", {.strikeOut = true});
        add("LARGE AND KERNED: AWAY", {.points = 18});
        add("coloured", {.color = RGB(0, 0, 192)});
        add("spaced", {.spacing = 45});
        add("raised", {.verticalOffset = 8, .flags = kFontSmall});
        add("lowered", {.verticalOffset = -5, .flags = kFontSmall});
        add("typed", {.face = "Courier New"});
        add("in a style", {.styleId = kBodyStyle});
        add("in a style based on it", {.styleId = kWarningStyle});
        return paragraph.Text("or plain.");
    }

    // The link font is set before each hotspot and reset after it, except for the last, which ends
    // the paragraph.
    Paragraph Hotspots() const {
        Paragraph paragraph = Spaced("It may ");
        paragraph.Font(link_).Jump("tables", "jump to the topic about tables").Font(kDefaultFont);
        paragraph.Text(", show a ").Font(link_).Popup("pictures", "popup").Font(kDefaultFont);
        return paragraph.Text(" or run a ").Font(link_).Macro("Back()", "macro.");
    }

    TitleBuilder& title_;
    // These run after title_ is bound, because it is declared above them, and before the
    // constructor's body adds the styles. Moving title_ below them would use it before it is set.
    const FontId heading_ = title_.AddFont({.points = 16, .bold = true});
    const FontId bold_ = title_.AddFont({.bold = true});
    const FontId link_ = title_.AddFont({.underline = true, .color = RGB(0, 128, 0)});
};

}  // namespace

TitleBuilder ShowcaseTitle(TitleOptions options) {
    TitleBuilder title(std::move(options));
    Showcase showcase(title);
    // Keep these calls in the order of ShowcaseTopic, by whose values tests pick a topic.
    showcase.AddText();
    showcase.AddParagraphs();
    showcase.AddTables();
    showcase.AddPictures();
    showcase.AddWindows();
    showcase.AddImages();
    return title;
}
