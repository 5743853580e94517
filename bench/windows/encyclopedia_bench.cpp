// What a host waits for with an encyclopedia of full size. Each step should feel instant.
#include <random>
#include <string>

#include "bench.h"
#include "support/encyclopedia_library.h"
#include "support/temp_dir.h"
#include "titlebuilder/title_builder.h"

using namespace titlebuilder;

namespace {

constexpr int kTopics = 13'000;
constexpr int kMatchesKept = 500;
constexpr double kInstantMs = 100;

// Made-up words, of which a few are very common and most are rare, as in real text.
std::string Prose(std::mt19937& random, int words) {
    constexpr unsigned kRarestRankBits = 14;
    const char* const syllables[] = {"ba", "de", "fi", "go", "ku", "la", "me", "ni", "po", "ru"};
    std::string text;
    for (int word = 0; word < words; ++word) {
        const unsigned limit = 2u << random() % kRarestRankBits;
        for (const char digit : std::to_string(random() % limit)) text += syllables[digit - '0'];
        text += ' ';
    }
    return text;
}

// Every tenth topic mentions "machines", so that the matches lie all over the file.
void WriteTitle(const std::string& path, int topics, int paragraphs, bool indexed) {
    std::mt19937 random(1);
    TitleBuilder title({.lz = true, .phrases = true, .index = indexed});
    for (int number = 0; number < topics; ++number) {
        const std::string name = Prose(random, 3);
        Topic& topic = title.AddTopic(name, std::to_string(number)).Heading(name);
        for (int i = 0; i < paragraphs; ++i) topic.Add(Prose(random, 40));
        if (number % 10 == 0) topic.Add("Operates machines.");
    }
    title.Write(path);
}

void Report(const char* what, const char* name, double milliseconds) {
    PrintRow(what, milliseconds);
    PrintRatio(name, milliseconds / kInstantMs);
}

void Run() {
    const TempDir folder;
    WriteTitle(folder.File("DOTDAT01.T14"), kTopics, 3, true);
    WriteTitle(folder.File("DOTDAT02.T14"), kTopics, 1, false);
    WriteTitle(folder.File("DOTDAT03.T14"), 200, 1, false);
    WriteTitle(folder.File("DOTDAT04.T14"), 30, 3, true);

    const HostWindow host;
    const EncyclopediaLibrary library;
    const auto initialize = [&] {
        Require(library.Initialize(host.Handle(), CString(folder.Path().c_str())), "initialising");
    };
    const auto openWindow = [&] {
        Require(library.DialogModeless(), "opening the window");
        PumpMessages();
    };
    const auto search = [&] {
        Require(library.FreeSearch("machines", TRUE) == kMatchesKept, "the search");
        Require(library.Fetch(kMatchesKept).back().title[0] != '\0', "fetching");
    };
    // Cleaning up after each round makes the next one find none of the library's caches filled.
    const std::vector<double> times =
        MedianMilliseconds({initialize, openWindow, search, library.Cleanup});
    Report("DOTInitialize, 13,000 topics", "encyclopedia_initialize", times[0]);
    Report("opening and painting the window", "encyclopedia_window", times[1]);
    Report("a search with 500 results fetched", "encyclopedia_search", times[2]);
}

// Each ratio is to the 100 ms that still feel instant.
const Benchmark benchmark("encyclopedia_initialize encyclopedia_window encyclopedia_search", Run);

}  // namespace
