// "Find Occupation" in the built control, from the click on Search to the filled job-title box.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <random>
#include <string>

#include "bench.h"
#include "phrasectl/common/resource.h"
#include "support/dialog_responder.h"
#include "support/occupation_title.h"
#include "support/phrase_control.h"
#include "support/phrase_folder.h"

namespace {

constexpr int kOccupations = 13'000;
constexpr int kFirstNumber = 100'000'000;
constexpr int kWordsPerDescription = 100;
constexpr int kVocabulary = 8'000;
constexpr int kRepeats = 9;

// Made-up words, of which the first few are as common as those of a real language.
class Prose {
public:
    // The rank is 8,000 to the power of a number from 0 up to 1, so low ranks dominate: 0.5 gives
    // rank 89, and about half of the words drawn have that rank or a lower one. It is at least 1,
    // for Spell would turn 0 into an empty word.
    std::string Word() { return Spell(static_cast<int>(std::pow(kVocabulary, uniform_(random_)))); }

    std::string Description() {
        std::string text;
        for (int i = 0; i < kWordsPerDescription; ++i) text += Word() + ' ';
        return text;
    }

    static std::string Spell(int rank) {
        constexpr std::string_view kConsonants = "bdfgklmnprstv";
        constexpr std::string_view kVowels = "aeiou";
        std::string word;
        // Each round writes one of 13 * 5 = 65 syllables. As 13 and 5 share no factor, the two
        // remainders together identify the rank modulo 65, so different ranks get different words:
        // 1 gives "de", 65 "bade" and 66 "dede".
        for (; rank > 0; rank /= kConsonants.size() * kVowels.size())
            word += {kConsonants[rank % kConsonants.size()], kVowels[rank % kVowels.size()]};
        return word;
    }

private:
    std::mt19937 random_;
    std::uniform_real_distribution<double> uniform_;
};

// The words that are searched for go to topics all over the title, one in `period`.
struct PlantedWord {
    const char* word;
    int period;
};
// A word goes into the occupations whose index is a multiple of its period, so index 0 gets them
// all. "machine" reaches 685 of the 13,000, "lighthouse" just the first.
constexpr PlantedWord kPlanted[] = {
    {"school", 97},   {"music", 89}, {"children", 101},           {"machine", 19},
    {"operates", 17}, {"metal", 23}, {"lighthouse", kOccupations}};

void WriteDatabase(PhraseFolder& folder) {
    Prose prose;
    std::vector<Occupation> occupations;
    for (int i = 0; i < kOccupations; ++i) {
        Occupation job{kFirstNumber + i, Prose::Spell(i + 1) + " Worker", prose.Description()};
        for (const auto& [word, period] : kPlanted) {
            if (i % period == 0) job.description += word + std::string(" ");
        }
        // The made-up words have no "c" or "h", so this finds only the planted word.
        if (job.description.find("machine") != job.description.npos) job.heading = "Operator Ii";
        // The folder gets a newly drawn description; the planted words go into the title alone.
        folder.AddOccupation(job.number, prose.Description(), {prose.Word(), prose.Word()});
        occupations.push_back(std::move(job));
    }
    folder.AddSample().Write();
    WriteOccupationTitle(folder.Path() + "Jobs.T14", occupations);
}

double TimeSearch(DialogResponder& user, const char* keyWords) {
    using Clock = std::chrono::steady_clock;
    Clock::time_point clicked;
    // Registered before the dialog is opened, for the handler has to set `clicked` before the
    // SendMessageA for IDC_FIND returns. Filling in the words and pumping messages happen before
    // the clock starts, so they are not timed.
    user.When("Find Occupation", [&](HWND dialog) {
        SetDlgItemTextA(dialog, IDC_KEY_WORDS, keyWords);
        PumpMessages();
        clicked = Clock::now();
        SendMessageA(dialog, WM_COMMAND, IDC_SEARCH, 0);
    });
    SendMessageA(InsertPhrasesWindow(), WM_COMMAND, IDC_FIND, 0);
    const std::chrono::duration<double, std::milli> elapsed = Clock::now() - clicked;
    PumpMessages();
    SendDlgItemMessageA(InsertPhrasesWindow(), IDC_JOB_TITLE, CB_SHOWDROPDOWN, FALSE, 0);
    return elapsed.count();
}

void Measure(DialogResponder& user, const char* keyWords, int fewestTitles, int fewestQualified) {
    std::vector<double> times;
    // MedianMilliseconds would time whole calls, whereas TimeSearch returns just the span from the
    // click, so the median is taken here, at index 4 of 9.
    for (int i = 0; i < kRepeats; ++i) times.push_back(TimeSearch(user, keyWords));
    std::ranges::sort(times);

    const auto lines = ListItems(GetDlgItem(InsertPhrasesWindow(), IDC_JOB_TITLE));
    const int qualified = std::ranges::count_if(lines, [](auto& s) { return s.ends_with(')'); });
    // One line of the list is not counted as a title, so more than `fewestTitles` lines means at
    // least that many titles.
    Require(std::ssize(lines) > fewestTitles && qualified >= fewestQualified,
            "finding the job titles");
    PrintRow(std::string(keyWords) + ": " + std::to_string(lines.size() - 1) + " titles, " +
                 std::to_string(qualified) + " with extras",
             times[kRepeats / 2]);
}

const Benchmark kFindOccupation("find-occupation", [] {
    const HostWindow host;
    DialogResponder user;
    const StateFolder state;
    PhraseFolder folder;
    WriteDatabase(folder);
    state.RememberTitles(1, sample::kDuties, {{"Baker", sample::kBaker}});

    PhraseControl control;
    control.Start(folder.Path());
    control.SetSelection(sample::kDuties, 0);
    Require(control.Open(), "opening the dialog");
    Measure(user, "lighthouse", 1, 0);  // What opening and closing the windows alone takes.
    // 135, 147 and 129 occupations hold these words, 406 in all when shared ones count once, just
    // above the 400 required.
    Measure(user, "school music children", 400, 0);
    Measure(user, "machine or lathe or drill", 500, 499);
    Measure(user, "operates metal machine", 1400, 500);
});

}  // namespace
