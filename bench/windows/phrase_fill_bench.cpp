// From choosing a section in "Insert Phrases" to its painted list, on a table of 100,000 rows.

#include "bench.h"
#include "phrasectl/common/resource.h"
#include "support/phrase_control.h"
#include "support/phrase_folder.h"

namespace {

constexpr int kRows = 100'000;

struct Section {
    std::string key;
    int phrases;
};

// From a short section to one as long as a list gets. Their rows lie all over the table.
const Section kSections[] = {{"SHORT", 10}, {"USUAL", 50}, {"LONGEST", 500}};

std::string KeyOfRow(int row) {
    for (int i = 0; i < std::ssize(kSections); ++i)
        if (row % (kRows / kSections[i].phrases) == i) return kSections[i].key;
    return "OTHER" + std::to_string(row % 997);
}

void WriteDatabase(PhraseFolder& folder) {
    int location = 0;
    for (const Section& section : kSections)
        folder.AddSection({.location = location++, .text = section.key, .key = section.key});
    for (int row = 0; row < kRows; ++row) {
        folder.AddPhrases(KeyOfRow(row), "Organised the work of a team of " + std::to_string(row) +
                                             " and reported on it to %1 every week");
    }
    folder.Write();
}

void TimeFilling() {
    const StateFolder state;
    PhraseFolder folder;
    WriteDatabase(folder);
    PhraseControl control;
    control.Start(folder.Path());
    control.SetSelection(2, -1);
    const HWND dialog = control.Open();
    Require(dialog, "the dialog opens");

    const auto choosing = [dialog](int section) {
        return [=] {
            SelectLine(GetDlgItem(dialog, IDC_SECTION), section);
            const HWND list = GetDlgItem(dialog, IDC_PHRASES);
            UpdateWindow(list);
            Require(SendMessageA(list, LB_GETCOUNT, 0, 0) == kSections[section].phrases,
                    "all phrases of the section are listed");
        };
    };
    // The short section only takes the longest list away again.
    const std::vector<double> times = MedianMilliseconds({choosing(0), choosing(1), choosing(2)});
    PrintRow("section of 50 phrases in 100,000 rows, to the filled list", times[1]);
    PrintRow("section of 500 phrases in 100,000 rows, to the filled list", times[2]);
}

const Benchmark kBenchmark("phrase-fill", TimeFilling);

}  // namespace
