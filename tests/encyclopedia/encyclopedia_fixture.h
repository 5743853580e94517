// A host that has loaded the library, and a user who works its windows.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "encyclopedia/resources/resource.h"
#include "sample_titles.h"
#include "support/dialog_responder.h"
#include "support/encyclopedia_library.h"

using Texts = std::vector<std::string>;
using Boxes = std::vector<ShownBox>;

inline constexpr char kEncyclopediaCaption[] = "Occupational Encyclopedia";
inline constexpr char kSearchCaption[] = "Search All Job Descriptions";
inline constexpr char kBookmarkKey[] = "Software\\Pelmor\\Pelmor Folio\\6.0\\DOT";

// The panes of the encyclopedia or help window, from the top.
std::vector<HWND> PanesOf(HWND dialog);
Texts ShownLabels(HWND dialog);
// What the three panes show when they are in step on this topic.
Texts InStep(const std::string& context);

// Clicks the hotspot that leads to `context`.
void Follow(HWND pane, const std::string& context);
// Opens the pane's context menu and closes it again. A separator is an empty text.
Texts MenuItems(HWND pane);
void Command(HWND pane, int id);
// Types a query into a search dialog, presses Find and gives the list.
Texts Find(HWND search, const std::string& query);
// The pixels that are drawn in the colour of search hits.
int HitPixels(HWND pane);

// Starts without bookmarks and uninitialised. A message box that no test takes fails it.
class EncyclopediaTest : public testing::Test {
protected:
    EncyclopediaTest();
    ~EncyclopediaTest() override;

    int Initialize(const std::string& folder = SampleFolder());
    // Initialises the library and opens its window.
    void Open();
    // Presses one of the encyclopedia's buttons and gives the window that this opens.
    HWND OpenWith(int button, const char* caption);

    HostWindow host_;
    DialogResponder user_;
    std::optional<EncyclopediaLibrary> library_{std::in_place};
    HWND window_ = nullptr;
    HWND companion_ = nullptr;
    HWND strip_ = nullptr;
    HWND main_ = nullptr;
};

class OpenEncyclopediaTest : public EncyclopediaTest {
protected:
    void SetUp() override { Open(); }
};
