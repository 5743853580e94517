/*
 * Checks how font formats and styles from a title's font table become GDI fonts, text colours and
 * measured widths. The fixture gives the viewer a pointer to its own table, and the tests go on
 * changing that table, so a format appended by Add can be selected at once through its index.
 * Results are read back from the device context or from the viewer's attribute and style calls.
 */
#include <numeric>

#include "engine/title/font_table.h"
#include "viewer/layout/layout_view.h"
#include "viewer/tidewell/viewer_settings.h"
#include "viewer/tidewell/viewer_styles.h"
#include "viewer/winlayer/device_context.h"
#include "viewer/winlayer/font_format.h"
#include "viewer/winlayer/font_layer.h"

namespace {

// The order of the members matters. The table is declared before the view and so outlives it, and
// the device context comes last, which releases it while the viewer still exists.
class Fonts : public testing::Test {
protected:
    Fonts() {
        table.faces = {"Arial", "Courier New"};
        ViewerSetFontTable(viewer, &table);
    }

    int Add(FontRecord format) {
        table.formats.push_back(format);
        return table.formats.size() - 1;
    }

    // Returns the GDI handle that is current after the call, so tests can tell a font that was
    // found again from a new one.
    HGDIOBJ Select(int fontId) {
        FontSelect(viewer, fontId);
        return GetCurrentObject(viewer.device.dc, OBJ_FONT);
    }

    // Each call appends a new format, so the height read back belongs to a font id that has not
    // been selected before.
    int HeightOf(FontRecord format) {
        LOGFONTA font{};
        GetObjectA(Select(Add(format)), sizeof font, &font);
        return font.lfHeight;
    }

    FontTable table;
    LayoutView view{TitleOf({})};
    Viewer& viewer = view.Get();
    Status error = kOk;
    const AcquiredDc dc{viewer, error};
};

FontRecord Sized(int points, uint8_t flags = 0) {
    return {.attributes = {.height = points}, .flags = flags};
}

}  // namespace

// 72 points are one inch, so -72 gives -dpi, and the sign is kept. The small flag takes three
// quarters: -96 comes out like -72. A tiny size stays at -1, because GDI reads a height of 0 as
// its default size, and an extreme one is limited instead of overflowing.
TEST_F(Fonts, AreScaledToTheDeviceAndTheZoom) {
    const int dpi = GetDeviceCaps(viewer.device.dc, LOGPIXELSY);
    EXPECT_EQ(HeightOf(Sized(-72)), -dpi);
    EXPECT_EQ(HeightOf(Sized(72)), dpi);
    EXPECT_EQ(HeightOf(Sized(-96, kFontSmall)), -dpi);
    EXPECT_EQ(HeightOf(Sized(-1, kFontSmall)), -1);
    EXPECT_GT(HeightOf(Sized(INT32_MIN)), -10 * dpi);
    ViewerSetZoom(viewer, 50, error);
    EXPECT_EQ(HeightOf(Sized(-72)), -dpi / 2);
}

TEST_F(Fonts, TheSixthReplacesTheOneUsedLongestAgo) {
    std::vector<HGDIOBJ> handles;
    for (int i = 0; i < 5; ++i) handles.push_back(Select(Add(Sized(10 + i))));
    // Font 4 is already the current one, so the call reports that nothing changed.
    EXPECT_FALSE(FontSelect(viewer, 4));
    // Using font 0 again returns the same handle and leaves font 1 as the one unused for longest.
    // The sixth font therefore deletes handle 1, while the other four remain valid.
    EXPECT_EQ(Select(0), handles[0]);
    Select(Add(Sized(20)));
    for (int i = 0; i < 5; ++i) EXPECT_EQ(GetObjectType(handles[i]) == OBJ_FONT, i != 1) << i;
}

// A colour equal to the background is replaced just as kViewerColor is; any other, such as the red
// here, is kept.
TEST_F(Fonts, TextThatWouldVanishInTheBackgroundTakesTheViewersColour) {
    ViewerSetTextColor(viewer, RGB(0, 0, 128));
    for (const auto& [asked, drawn] :
         {std::pair<COLORREF, COLORREF>{RGB(255, 0, 0), RGB(255, 0, 0)},
          {kViewerColor, RGB(0, 0, 128)},
          {viewer.backColor, RGB(0, 0, 128)}}) {
        Select(Add({.textColor = asked}));
        EXPECT_EQ(GetTextColor(viewer.device.dc), drawn);
    }
}

// The height has to exceed the threshold: with 30 set, 31 is kerned and 30 is not. The kerned
// width must equal the sum of the advances, or text placed by them would not fill its measured
// width.
TEST_F(Fonts, KerningAppliesOnlyWithAdvancesAndAboveTheThreshold) {
    ViewerSetKerningThreshold(viewer, 30);
    std::vector<int> advances(4);
    Select(Add(Sized(-31)));
    const int kerned = MeasureTextRun(viewer, "AVAV", advances);
    EXPECT_LT(kerned, MeasureTextRun(viewer, "AVAV"));
    EXPECT_EQ(kerned, std::reduce(advances.begin(), advances.end()));
    Select(Add(Sized(-30)));
    EXPECT_EQ(MeasureTextRun(viewer, "AVAV", advances), MeasureTextRun(viewer, "AVAV"));
}

TEST_F(Fonts, SpacingWidensEveryCharacter) {
    const int plain = Add(Sized(-10));
    const int spaced = Add({.spacing = 1440, .attributes = {.height = -10}});
    // The last character is widened too, so three characters gain three times the spacing. A
    // spacing of 1440 in the format corresponds to 144 in the units of ToPixels.
    EXPECT_EQ(view.WidthOf("abc", spaced) - view.WidthOf("abc", plain), 3 * view.ToPixels(144));
    EXPECT_EQ(view.WidthOf("abc", 999), view.WidthOf("abc", plain)) << "an unknown id is format 0";
}

// Style 2 is laid over its base, style 1: height 30 replaces 20, while weight, colour and face
// come from the base. Italic stays from the format, but the style's flag removes the underline.
// The missing base 77 simply ends the chain.
TEST_F(Fonts, StylesOverrideTheFormatFromTheirBaseOnwards) {
    table.styles = {
        {.id = 1,
         .basedOn = 77,
         .format = {.textColor = 0xFF,
                    .attributes = {.height = 20, .weight = 700},
                    .flags = kFontSmall},
         .faceName = "Base"},
        {.id = 2,
         .basedOn = 1,
         .format = {.attributes = {.height = 30}, .flags = kFontNoUnderline},
         .mergeFlags = kStyleMergesFlags},
        {.id = 3, .basedOn = 3, .format = {.spacing = 5}},
    };
    FontRecord record;
    std::string face;
    FontGetAttrs(viewer, Add({.styleId = 2, .attributes = {.italic = 1, .underline = 1}}), record,
                 &face);
    EXPECT_EQ(record, (FontRecord{.textColor = 0xFF,
                                  .attributes = {.height = 30, .weight = 700, .italic = 1},
                                  .flags = kFontSmall | kFontNoUnderline}));
    EXPECT_EQ(face, "Base");

    // Style 3 names itself as its base and must still be applied just once. It does not merge
    // flags, so its own replace the small flag of the format. The face index counts from 0 here,
    // unlike the numbers of ViewerGetFaceName.
    FontGetAttrs(viewer, Add({.faceIndex = 1, .styleId = 3, .flags = kFontSmall}), record, &face);
    EXPECT_EQ(record, (FontRecord{.faceIndex = 1, .spacing = 5})) << "a style based on itself";
    EXPECT_EQ(face, "Courier New");
}

// With two faces, 1 and 2 are valid, and 0 and 3 fail with different codes. The search ignores
// case and gives the same numbering; its -1 comes with an error status.
TEST_F(Fonts, FacesAreNumberedFromOne) {
    std::string name;
    EXPECT_EQ(ViewerGetFaceName(&table, 0, name), kErrBadArgument);
    EXPECT_EQ(ViewerGetFaceName(&table, 3, name), kErrIndexOutOfRange);
    EXPECT_EQ(ViewerGetFaceName(&table, 2, name), kOk);
    EXPECT_EQ(name, "Courier New");
    EXPECT_EQ(ViewerFindFaceName(&table, "courier NEW", error), 2);
    EXPECT_EQ(ViewerFindFaceName(&table, "Times", error), -1);
    EXPECT_EQ(error, kErrNameNotFound);
}

TEST_F(Fonts, StylesAreReadAndWrittenByNumberOrName) {
    table.styles = {{.name = "Body"}, {.faceName = "Kept", .name = "Note"}};
    const StyleFont bold{{.weight = 700}, ""};
    // A StyleColor holds red in its high byte and a COLORREF in its low one, so the bytes are
    // swapped on writing and swapped back on reading.
    const StyleColor red = 0xFF0000;
    EXPECT_TRUE(ViewerSetStyle(&table, -1, "Note", &bold, &red, nullptr, nullptr, nullptr, error));
    EXPECT_EQ(table.styles[1].format.textColor, RGB(255, 0, 0));

    StyleFont font;
    StyleColor color = 0;
    const auto get = [&](int& number, std::string& name) {
        ViewerGetStyle(&table, &number, &name, &font, &color, nullptr, nullptr, nullptr, error);
        return error;
    };
    // The number -1 asks for a search by name. Both ways fill in the number and the name, so the
    // loop works on copies that the call can overwrite.
    for (auto [number, name] : {std::pair<int, std::string>{1, ""}, {-1, "Note"}}) {
        EXPECT_EQ(get(number, name), kOk);
        EXPECT_EQ(std::tie(number, name, color), std::tuple(1, "Note", red));
        EXPECT_EQ(std::tie(font.attributes.weight, font.faceName), std::tuple(700, "Kept"));
    }
    // Numbers count from 0, so 2 is past the two styles. Style names are matched with case, unlike
    // faces: "note" does not find "Note".
    for (auto [number, name, code] :
         {std::tuple<int, std::string, Status>{2, "", kErrStyleNotFound},
          {-1, "note", kErrStyleNotFound},
          {-1, "", kErrBadArgument}}) {
        EXPECT_EQ(get(number, name), code);
    }
}
