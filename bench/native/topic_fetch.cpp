// Finding a topic by its context string must cost about the same in a large title as in a small
// one.
#include <random>
#include <string>
#include <vector>

#include "bench.h"
#include "engine/title/title_address.h"
#include "engine/title/topic.h"
#include "support/test_title.h"

namespace {

constexpr int kSmallTitle = 1000;
constexpr int kLargeTitle = 13000;
constexpr int kFetches = 5000;

std::string ContextOf(int topic) { return "job_" + std::to_string(topic); }

// Made-up words, a few of which are much more frequent than the rest, as in real text.
std::string RandomText(std::mt19937& random, int words) {
    std::string text;
    for (int i = 0; i < words; ++i) {
        // The seed stands for the word, as the same seed spells the same letters again. It is
        // drawn below a limit that is itself drawn from 1 to 5000, so seed 1 can come up under
        // every limit but seed 5000 only under the largest.
        std::minstd_rand spelling(random() % (random() % 5000 + 1) + 1);
        spelling.discard(3);
        for (unsigned letters = spelling() % 8 + 2; letters > 0; --letters) {
            text += static_cast<char>('a' + spelling() % 26);
        }
        text += ' ';
    }
    return text;
}

titlebuilder::TitleBuilder Encyclopedia(int topics) {
    // The fixed seed makes the titles the same in each run, and the first 1,000 topics of the
    // large title the same as those of the small one.
    std::mt19937 random(1);
    titlebuilder::TitleBuilder builder({.lz = true, .phrases = true});
    for (int topic = 0; topic < topics; ++topic) {
        const std::string title = RandomText(random, 3);
        builder.AddTopic(title, ContextOf(topic))
            .Heading(title)
            .Add(RandomText(random, 80))
            .Add(RandomText(random, 30));
    }
    return builder;
}

void FetchRandomTopics(TitleRecord* title, std::mt19937& random) {
    const int topics = TitleTopicCount(title);
    for (int i = 0; i < kFetches; ++i) {
        const auto topic = static_cast<int>(random() % topics);
        TopicInfo info;
        Status error = kOk;
        const FcRecordPtr record =
            TopicFetch(title, ContextToRecord(title, ContextOf(topic)), info, error);
        // This relies on topics being numbered from 0 in the order in which Encyclopedia adds
        // them.
        Require(record && info.header.number == topic, "a context leads to its topic");
    }
}

void Run() {
    const TestTitle small(Encyclopedia(kSmallTitle));
    const TestTitle large(Encyclopedia(kLargeTitle));
    // Both pieces draw from this one generator, which runs on between repeats, so the rounds ask
    // for different sequences of topics.
    std::mt19937 random(2);
    const std::vector<double> times =
        MedianMilliseconds({[&] { FetchRandomTopics(small.Get(), random); },
                            [&] { FetchRandomTopics(large.Get(), random); }});
    // Turns milliseconds for 5,000 fetches into microseconds for one: a run of 10 ms prints as 2
    // us.
    PrintRow("one fetch among 1,000 topics", times[0] * 1000 / kFetches, "us");
    PrintRow("one fetch among 13,000 topics", times[1] * 1000 / kFetches, "us");
    PrintRatio("topic-fetch-growth", times[1] / times[0]);
}

const Benchmark kBenchmark("topic-fetch-growth", Run);

}  // namespace
