// Our search against SQLite's FTS5, over the same English text: from the text of a query to the
// list of matching topics.
//
// Both indexes hold every word. There are two sets of queries, without and with stop words ("the",
// "of"), and the ratio is that of the set in which we do worse; phrases come from the running text
// in both, stop words and all, as users type them. Both engines have answered each query before it
// is timed, so FTS5 has its pages cached and we have our waypoints.
#include <malloc.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <unordered_map>

#include "bench.h"
#include "engine/common/ascii.h"
#include "engine/twfs/file_sys.h"
#include "support/fts5_index.h"
#include "support/test_index.h"

namespace {

constexpr size_t kDocuments = 13'000;
constexpr size_t kWordsPerDocument = 110;
constexpr size_t kQueriesPerKind = 200;
constexpr size_t kStopWordShare = 200;  // a stop word is more than one in so many of all words
constexpr double kMegabyte = 1024 * 1024;

using Words = std::vector<std::string>;

// The words of WordNet's glosses. Only letters are kept, which both engines break alike.
Words ReadGlossWords() {
    Words words;
    for (const char* part : {"noun", "verb", "adj", "adv"}) {
        std::ifstream file(std::string("/usr/share/wordnet/data.") + part);
        for (std::string line; std::getline(file, line);) {
            line.erase(0, line.find('|'));
            for (char& c : line) c = IsAsciiLetter(c) ? static_cast<char>(c | ' ') : ' ';
            std::istringstream gloss(line);
            for (std::string word; gloss >> word;) words.push_back(word);
        }
    }
    Require(words.size() >= kDocuments * kWordsPerDocument,
            "the glosses of wordnet-base are installed");
    words.resize(kDocuments * kWordsPerDocument);
    return words;
}

std::vector<std::string> JoinIntoDocuments(const Words& words) {
    std::vector<std::string> documents(kDocuments);
    for (size_t i = 0; i < words.size(); ++i) documents[i / kWordsPerDocument] += words[i] + ' ';
    return documents;
}

// Each "1", "2" and "3" in the patterns stands for a word, "P" for the first letters of word 1.
// Our operators bind equally, from the left; FTS5 is given the brackets that say the same.
struct QueryPattern {
    const char* ours;
    const char* theirs;
};

struct QueryKind {
    const char* name;
    std::vector<QueryPattern> patterns;  // taken in turn
    size_t maxGap;                       // from each word to the next in the text they come from
    bool runningText = false;            // stop words are kept, as in what users type
};

const std::vector<QueryKind>& Kinds() {
    static const std::vector<QueryKind> kinds = {
        {"term", {{"1", "1"}}, 1},
        {"and", {{"1 AND 2", "1 AND 2"}}, 50},
        {"or", {{"1 OR 2", "1 OR 2"}}, 50},
        {"not", {{"1 NOT 2", "1 NOT 2"}}, 50},
        {"near", {{"1 NEAR 2", "NEAR(1 2, 7)"}}, 8},
        {"prefix", {{"P*", "P*"}}, 1},
        {"and of three", {{"1 AND 2 AND 3", "1 AND 2 AND 3"}}, 50},
        {"or of three", {{"1 OR 2 OR 3", "1 OR 2 OR 3"}}, 50},
        {"mixed",
         {{"1 OR 2 AND (3 NOT 1)", "(1 OR 2) AND (3 NOT 1)"},
          {"1 AND 2 OR 3 NOT 2", "((1 AND 2) OR 3) NOT 2"},
          {"1 AND (2 OR 3)", "1 AND (2 OR 3)"}},
         50},
        {"phrase of two", {{"\"1 2\"", "\"1 2\""}}, 1, true},
        {"phrase of three", {{"\"1 2 3\"", "\"1 2 3\""}}, 1, true}};
    return kinds;
}

size_t WordsIn(const QueryPattern& pattern) {
    return std::string_view(pattern.ours).find('3') != std::string_view::npos ? 3 : 2;
}

std::string FillIn(std::string_view pattern, const Words& words) {
    std::string query;
    for (const char c : pattern)
        query += c >= '1' && c <= '3' ? words[c - '1']
                 : c == 'P'           ? words[0].substr(0, 3)
                                      : std::string(1, c);
    return query;
}

using WordSet = std::set<std::string>;

// The words that neither engine could be asked for.
WordSet Operators() { return {"and", "or", "not", "near", "thru"}; }

WordSet OperatorsAndStopWords(const Words& words) {
    std::unordered_map<std::string, size_t> counts;
    for (const std::string& word : words) ++counts[word];
    WordSet unwanted = Operators();
    for (const auto& [word, count] : counts) {
        if (count > words.size() / kStopWordShare) unwanted.insert(word);
    }
    return unwanted;
}

struct Queries {
    std::string name;
    std::vector<std::string> ours;
    std::vector<std::string> theirs;
};

// Words that follow each other in the text, each within `maxGap` of the one before; none twice.
bool DrawWords(const Words& text, size_t count, size_t maxGap, const WordSet& unwanted,
               std::mt19937& random, Words& drawn) {
    drawn.clear();
    size_t at = random() % (text.size() - count * maxGap);
    for (size_t i = 0; i < count; ++i, at += 1 + random() % maxGap) {
        const std::string& word = text[at];
        if (unwanted.contains(word) || std::find(drawn.begin(), drawn.end(), word) != drawn.end())
            return false;
        drawn.push_back(word);
    }
    return true;
}

// Queries of each kind. Words are drawn from the running text, so the frequent ones come up often.
std::vector<Queries> DrawQueries(const Words& words, const WordSet& unwanted,
                                 const std::string& label) {
    std::mt19937 random(1);
    std::vector<Queries> kinds;
    for (const QueryKind& kind : Kinds()) {
        Queries& queries = kinds.emplace_back(Queries{kind.name + label});
        const WordSet& unwantedHere = kind.runningText ? Operators() : unwanted;
        Words drawn;
        while (queries.ours.size() < kQueriesPerKind) {
            const QueryPattern& pattern = kind.patterns[queries.ours.size() % kind.patterns.size()];
            if (!DrawWords(words, WordsIn(pattern), kind.maxGap, unwantedHere, random, drawn))
                continue;
            queries.ours.push_back(FillIn(pattern.ours, drawn));
            queries.theirs.push_back(FillIn(pattern.theirs, drawn));
        }
    }
    return kinds;
}

// Writes our index into a file store, as it is in a title. A child process does it, or the searches
// would reuse the writer's memory and hide their own.
void WriteOurIndex(const std::string& path, const std::vector<std::string>& documents) {
    const pid_t child = fork();
    if (child == 0) {
        IndexWriter writer;
        for (size_t topic = 0; topic < documents.size(); ++topic)
            writer.AddText(static_cast<int32_t>(topic), documents[topic]);
        FileSysPtr store = FsCreateSystem(*FmFromPath(path));
        _exit(!store || FsWriteWholeFile(*store, kIndexFileName, writer.Build()) != kOk ||
              FsCloseSystem(std::move(store)) != kOk);
    }
    int status = 0;
    Require(child > 0 && waitpid(child, &status, 0) == child && status == 0,
            "our index is written");
}

class OurIndex {
public:
    explicit OurIndex(const std::string& path) {
        index_ =
            FtsOpenIndex(nullptr, path + '!' + std::string(kIndexFileName), nullptr, 0, &error_);
        Require(index_ != nullptr, "our index opens");
    }

    TopicNumbers Match(const std::string& query) {
        const auto tree = FtsParseQuery({.text = query, .breakers = &breakers_}, &error_);
        const HitListPtr list =
            tree ? FtsSearch(*index_, *tree, kSearchIndexOrder | kSearchInMemory, nullptr)
                 : nullptr;
        Require(list && error_.code == kOk, "our search succeeds");
        return TopicsOf(list.get());
    }

private:
    const BreakerTable breakers_ = AllBreakers();
    ErrorRecord error_;
    FtsIndexPtr index_;
};

double ProcessMegabytes(std::string_view field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field)) return std::stod(line.substr(field.size())) / 1024;
    }
    Require(false, "the system reports our memory");
    return 0;
}

// How far the resident memory rises while our engine answers the queries. A process of its own
// opens the index and asks them, so that what other queries left in the heap cannot hide it.
double PeakMegabytesAboveIdle(const std::string& path, const std::vector<std::string>& queries) {
    int channel[2];
    Require(pipe(channel) == 0, "a pipe opens");
    const pid_t child = fork();
    if (child == 0) {
        OurIndex index(path);
        malloc_trim(0);                                 // freed memory must not count as idle
        std::ofstream("/proc/self/clear_refs") << "5";  // resets the high-water mark
        const double idle = ProcessMegabytes("VmRSS:");
        for (const std::string& query : queries) index.Match(query);
        const double peak = ProcessMegabytes("VmHWM:") - idle;
        _exit(write(channel[1], &peak, sizeof peak) != sizeof peak);
    }
    close(channel[1]);
    double peak = 0;
    const bool told = read(channel[0], &peak, sizeof peak) == sizeof peak;
    close(channel[0]);
    int status = 0;
    Require(child > 0 && waitpid(child, &status, 0) == child && status == 0 && told,
            "our memory is measured");
    return peak;
}

std::vector<std::string> AllOf(const std::vector<Queries>& kinds) {
    std::vector<std::string> all;
    for (const Queries& queries : kinds)
        all.insert(all.end(), queries.ours.begin(), queries.ours.end());
    return all;
}

// Wildcards that gather the occurrences of much of the index.
const char* const kBroadWildcards[] = {"*e*", "*s",         "*ing",        "a*",
                                       "s*",  "*e* OR *a*", "*e* AND *a*", "*e* NOT *a*"};

void PrintPeakMemory(const std::string& path, const std::vector<Queries>& usual,
                     const std::vector<Queries>& worst) {
    double highest = 0;
    const auto print = [&](const std::string& what, const std::vector<std::string>& queries) {
        const double peak = PeakMegabytesAboveIdle(path, queries);
        highest = std::max(highest, peak);
        PrintRow(what, peak, "MB");
    };
    print("our peak memory above idle", AllOf(usual));
    print("the same with stop words", AllOf(worst));
    for (const char* query : kBroadWildcards) print(std::string("the same for ") + query, {query});
    PrintRow("the highest of these", highest, "MB");
}

// Chains of many operands from a few common words, and a phrase of broad wildcards: what a user
// who pastes text or repeats a word gets. Phrases must match alike in both engines; FTS5's NEAR of
// many phrases asks something else than our chain, in which each operand is near the one before,
// and FTS5 has no wildcard at the start of a word, so those rows only show its time, or ours alone.
struct LongChain {
    std::string name;
    std::string ours;
    std::string theirs;  // empty when FTS5 cannot be asked the same
    bool sameResult = true;
};

std::vector<LongChain> LongChains() {
    std::mt19937 random(3);
    std::vector<LongChain> chains;
    for (const Words& common : {Words{"of", "the"}, Words{"of", "the", "a"}}) {
        for (const size_t length : {20, 100, 300}) {
            std::string words;
            for (size_t i = 0; i < length; ++i) words += ' ' + common[random() % common.size()];
            words.erase(0, 1);
            std::string chain = words;
            for (size_t at = 0; (at = chain.find(' ', at)) != std::string::npos; at += 6)
                chain.replace(at, 1, " NEAR ");
            const std::string size =
                std::to_string(length) + " of " + std::to_string(common.size()) + " words";
            chains.push_back({"phrase of " + size, '"' + words + '"', '"' + words + '"'});
            chains.push_back({"NEAR chain of " + size, chain, "NEAR(" + words + ", 8)", false});
        }
    }
    chains.push_back({"phrase of four *e*", "\"*e* *e* *e* *e*\"", ""});
    return chains;
}

void PrintLongChains(const std::string& path, OurIndex& ours, Fts5Index& theirs) {
    for (const LongChain& chain : LongChains()) {
        const TopicNumbers found = ours.Match(chain.ours);
        if (chain.sameResult && !chain.theirs.empty())
            Require(found == theirs.Match(chain.theirs), "both find the same for " + chain.name);
        std::vector<std::function<void()>> pieces = {[&] { ours.Match(chain.ours); }};
        if (!chain.theirs.empty()) pieces.emplace_back([&] { theirs.Match(chain.theirs); });
        const std::vector<double> times = MedianMilliseconds(pieces, 3);
        PrintRow(chain.name + ": ours", times[0], "ms");
        PrintRow(chain.name + ": our peak memory", PeakMegabytesAboveIdle(path, {chain.ours}),
                 "MB");
        if (times.size() > 1) PrintRow(chain.name + ": FTS5", times[1], "ms");
    }
}

// Our time over theirs.
double CompareKind(const Queries& queries, OurIndex& ours, Fts5Index& theirs) {
    for (size_t i = 0; i < kQueriesPerKind; ++i)
        Require(ours.Match(queries.ours[i]) == theirs.Match(queries.theirs[i]),
                "both find the same for " + queries.ours[i]);

    const std::vector<double> times =
        MedianMilliseconds({[&] {
                                for (const std::string& query : queries.ours) ours.Match(query);
                            },
                            [&] {
                                for (const std::string& query : queries.theirs) theirs.Match(query);
                            }},
                           5);
    PrintRow(queries.name + ": ours", times[0] * 1000 / kQueriesPerKind, "us");
    PrintRow(queries.name + ": FTS5", times[1] * 1000 / kQueriesPerKind, "us");
    PrintRow(queries.name + ": ours over FTS5", times[0] / times[1], "");
    return times[0] / times[1];
}

// The geometric mean over the kinds.
double Compare(const std::vector<Queries>& kinds, OurIndex& ours, Fts5Index& theirs) {
    double product = 1;
    for (const Queries& queries : kinds) product *= CompareKind(queries, ours, theirs);
    return std::pow(product, 1.0 / kinds.size());
}

void Run() {
    const TempDir folder;
    const Words words = ReadGlossWords();
    const std::vector<std::string> documents = JoinIntoDocuments(words);
    const std::vector<Queries> usual = DrawQueries(words, OperatorsAndStopWords(words), "");
    const std::vector<Queries> worst = DrawQueries(words, Operators(), " with stop words");

    WriteOurIndex(folder.File("ours.t14"), documents);
    PrintPeakMemory(folder.File("ours.t14"), usual, worst);
    OurIndex ours(folder.File("ours.t14"));
    Fts5Index theirs(folder.File("theirs.db"), documents);
    PrintRow("index size, ours", std::filesystem::file_size(folder.File("ours.t14")) / kMegabyte,
             "MB");
    PrintRow("index size, FTS5", std::filesystem::file_size(folder.File("theirs.db")) / kMegabyte,
             "MB");

    PrintLongChains(folder.File("ours.t14"), ours, theirs);

    const double without = Compare(usual, ours, theirs);
    PrintRow("geometric mean without stop words", without, "");
    const double with = Compare(worst, ours, theirs);
    PrintRow("geometric mean with stop words", with, "");
    PrintRatio("search-vs-fts5", std::max(without, with));
}

const Benchmark benchmark("search-vs-fts5", Run);

}  // namespace
