// Loads, uses and unloads both libraries over and over, and looks for what stays behind.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>

#include "resource_census.h"
#include "sample_host.h"
#include "support/dialog_responder.h"
#include "support/sweep.h"
#include "watchdog.h"
#include "winkit/window_query.h"

namespace {

using Names = std::vector<std::string>;

// Finds a direct child by class, whatever the case, or by its exact text. `skip` passes over that
// many matches, and a missing control throws, so callers can use the result without a check.
HWND Child(HWND dialog, const std::string& classOrText, int skip = 0) {
    for (const HWND child : ChildWindows(dialog)) {
        const bool fits =
            lstrcmpiA(winkit::WindowClassName(child).c_str(), classOrText.c_str()) == 0 ||
            winkit::WindowText(child) == classOrText;
        // `skip` goes down only on a match: with 1, the first match sees 1 and is passed over, and
        // the second sees 0 and is returned.
        if (fits && skip-- == 0) return child;
    }
    throw std::runtime_error("no control " + classOrText);
}

void Click(HWND dialog, const std::string& button) {
    // ClickButton finds the button by its id, hence the way from text to window to id.
    ClickButton(dialog, GetDlgCtrlID(Child(dialog, button)));
    PumpMessages();
}

// One stay of the libraries in the process, with the calls that every host makes.
class Visit {
public:
    Visit(HWND host, const std::string& folder)
        : container_(host, control_.Object(), {10, 10, 110, 40}) {
        EXPECT_TRUE(Encyclopedia().Initialize(host, CString(folder.c_str())));
        EXPECT_GT(Encyclopedia().FreeSearch("patients", TRUE), 0);
        EXPECT_NE(Encyclopedia().Fetch(kMostMatches)[0].number, 0);
        control_.Start(folder);
    }

    // Taken while the libraries are loaded, since the test needs the handles after they are gone.
    std::array<HMODULE, 2> Modules() const { return {Encyclopedia().Module(), libraries_.phrases}; }
    void CleanUp() { Encyclopedia().Cleanup(); }

    void FollowHotspots() {
        const HWND window = OpenEncyclopedia();
        Click(window, "&Industry");
        // The pane is looked up anew for each key, so no handle is kept across a jump that might
        // replace it.
        for (int depth = 0; depth < 3; ++depth) {
            PressKey(Child(window, "Data"), VK_RIGHT);
            PressKey(Child(window, "Data"), VK_SPACE);
        }
        EXPECT_TRUE(FindTopWindow("PopData"));
    }

    void SearchEncyclopedia() {
        Click(OpenEncyclopedia(), "&Search");
        const HWND search = FindTopWindow("Search All Job Descriptions");
        SetWindowTextA(Child(search, "Edit"), "care or repair*");
        Click(search, "&Find");
        // Choosing the first result is expected to put the search window away, which the last
        // check confirms.
        DoubleClickLine(Child(search, "ListBox"), 0);
        PumpMessages();
        EXPECT_FALSE(IsWindowVisible(search));
    }

    void OpenHelpAndBookmarks() {
        const HWND window = OpenEncyclopedia();
        Click(window, "Book&marks");
        Click(window, "&Help");
        Click(FindTopWindow("Help"), "Close");
        Click(window, "Close");
    }

    void InsertPhrase() {
        const HWND dialog = OpenPhrases(kProfile);
        // The dialog opens on another section, so this also goes through a change of section. The
        // enumerator serves as the line of the combo box.
        SelectLine(Child(dialog, "ComboBox"), kSkills);
        DoubleClickLine(Child(dialog, "ListBox"), 0);
        PumpMessages();
        EXPECT_EQ(LastEvent(), "InsertString(Accurate)");
    }

    void FindOccupation() {
        const HWND dialog = OpenPhrases(kProfile);
        // The answer must be in place before the click on Find, because a click is sent and
        // returns only when its handler does.
        user_.When("Find Occupation", [](HWND find) {
            SetWindowTextA(Child(find, "Edit"), "nurse");
            ClickButton(find, GetDlgCtrlID(Child(find, "&Search")));
        });
        SelectLine(Child(dialog, "ComboBox"), kExperience);
        Click(dialog, "&Find...");
        // Skipping one match takes the second combo box of the dialog.
        EXPECT_GT(ListItems(Child(dialog, "ComboBox", 1)).size(), 1u);
        Click(dialog, "&Close");
    }

    void InsertAll() {
        control_.SetSelection(kProfile, -1);
        // Set up before Run for the same reason: the dialog must find its answer waiting.
        user_.When("Insert Phrases", [](HWND dialog) { Click(dialog, "&Insert"); });
        EXPECT_TRUE(control_.Run(ZEMOLE_RUN_INSERT_ALL));
    }

    void EncryptAndFail() {
        EXPECT_TRUE(
            control_.Ask(DISPID_ZEMOLE_ENCRYPTDATABASE, std::string(SampleSetting::kSpareTable)));
        // The wrong folder affects this visit's control alone, as the next visit creates a new
        // one. Run must then fail with exactly one message box.
        control_.Ask(DISPID_ZEMOLE_SETZEMDIRECTORY, std::string("C:\\nowhere"));
        EXPECT_FALSE(control_.Run(ZEMOLE_RUN_MODELESS));
        EXPECT_EQ(user_.TakeBoxes().size(), 1u);
    }

private:
    // The values are passed to SetSelection and also used as lines of the section combo box, so
    // they must match both.
    enum Section : short { kProfile = 0, kExperience = 1, kSkills = 4 };
    static constexpr int kMostMatches = 500;

    const EncyclopediaLibrary& Encyclopedia() const { return libraries_.encyclopedia; }

    HWND OpenEncyclopedia() {
        EXPECT_TRUE(Encyclopedia().DialogModeless());
        PumpMessages();
        return FindTopWindow("Occupational Encyclopedia");
    }

    HWND OpenPhrases(Section section) {
        control_.SetSelection(section, -1);
        const HWND dialog = control_.Open();
        PumpMessages();
        return dialog;
    }

    std::string LastEvent() {
        const Names events = control_.TakeEvents();
        // An empty list gives an empty string, so a missing event shows up as a failed comparison.
        return events.empty() ? "" : events.back();
    }

    // The order of these members matters. The libraries load before the control is made from them,
    // and destruction runs backwards: container, control, libraries, and last the responder, which
    // can answer dialogs until then.
    DialogResponder user_;
    LoadedLibraries libraries_;
    PhraseControl control_{libraries_.NewControl().Get()};
    ControlContainer container_;
};

// Opening windows on every visit would take minutes, so one visit in kUsePeriod has one of these.
constexpr uint32_t kUsePeriod = 5;
// PayVisit indexes this by visit number. The count of seven is odd, so a use that falls on an even
// visit falls on an odd one in the next round, and is tried both with and without CleanUp.
constexpr std::array kUses{
    &Visit::FollowHotspots, &Visit::InsertPhrase,         &Visit::SearchEncyclopedia,
    &Visit::FindOccupation, &Visit::OpenHelpAndBookmarks, &Visit::InsertAll,
    &Visit::EncryptAndFail,
};

class Loading : public testing::Test {
protected:
    // Every other visit leaves the encyclopedia to clean up as it is unloaded.
    void PayVisit(uint32_t number) {
        watchdog_.Note("a visit");
        {
            // The inner block ends the visit, so the libraries are released before the check below
            // that none is left in the process.
            Visit visit(host_.Handle(), setting_.DataFolder());
            modules_ = visit.Modules();
            // Visit 15 gives 15 / 5 = 3, FindOccupation; visit 35 gives 7 % 7 = 0 and starts again
            // with FollowHotspots; visit 16 uses no window.
            if (number % kUsePeriod == 0) (visit.*kUses[number / kUsePeriod % kUses.size()])();
            if (number % 2) visit.CleanUp();
        }
        PumpMessages();
        // A failure here only leaves PayVisit, so the sweep asks HasFailure before it goes on.
        ASSERT_EQ(LibrariesInProcess(), Names{});
    }

    std::map<std::string, long> GrowthOverManyVisits() {
        const Census before;
        for (Sweep sweep(200); sweep.Next() && !HasFailure();) PayVisit(sweep.Seed());
        return Census().GrowthSince(before);
    }

    Watchdog watchdog_;
    SampleSetting setting_;
    HostWindow host_;
    std::array<HMODULE, 2> modules_{};
};

// Visits 0, 5, up to 30 run each use once before the first census, so that first-time costs are
// not counted as growth.
TEST_F(Loading, LeavesNothingBehind) {
    // The system fills caches of its own when it first shows a font, a cursor or a control.
    for (uint32_t use = 0; use < kUses.size(); ++use) PayVisit(use * kUsePeriod);

    // Once in a while a single handle appears later than that. A leak comes again in a second
    // round.
    auto growth = GrowthOverManyVisits();
    // The second round takes its own starting census and replaces the first result, so a rise that
    // happened once drops out.
    if (!growth.empty()) {
        std::printf("once more, since %s grew\n", growth.begin()->first.c_str());
        growth = GrowthOverManyVisits();
    }
    for (const auto& [measure, rise] : growth) ADD_FAILURE() << measure << " rose by " << rise;
    // The handles come from the last visit and name modules that are no longer loaded.
    for (const HMODULE module : modules_) EXPECT_EQ(StrandedClasses(module), Names{});
    EXPECT_EQ(setting_.StrayFiles(), Names{});
    EXPECT_TRUE(setting_.HasStateFile());
}

}  // namespace
