/*
 * Builds documents, queries and an index from one random generator, so a seed gives repeatable
 * test data. The constructor draws all documents first; queries then continue the same random
 * sequence, which makes their content depend on the order of calls. RandomCorpus makes structured
 * queries that Text turns into query language, while QueryDrawer writes query strings directly
 * from words of the documents. IndexOfDocuments feeds the same words, with their offsets and
 * fields, to the index writer.
 */
#include "engine/fts/random_corpus.h"

#include "engine/common/ascii.h"

namespace {

using Kind = RandomQuery::Kind;

constexpr const char* kRoots[] = {"the",  "care", "nurs", "cat", "hop", "relat",
                                  "bora", "file", "aid",  "car", "zo",  "electrocardiograph"};
constexpr const char* kEndings[] = {"", "s", "ing", "ed", "e", "ional", "ping", "fulness"};
constexpr const char* kGaps[] = {" ", " ", " ", ", ", ". ", "-", " (", "\n"};
constexpr uint32_t kFields = 3;

// Needs at least one word, and a single word comes back without the gap.
std::string Join(const std::vector<std::string>& words, const char* gap) {
    std::string text = words[0];
    for (size_t i = 1; i < words.size(); ++i) text += gap + words[i];
    return text;
}

}  // namespace

const char* RandomQuery::OperatorName() const {
    // Any kind other than kAnd and kOr gives "NOT", so this is meant for queries with operands.
    return kind == Kind::kAnd ? "AND" : kind == Kind::kOr ? "OR" : "NOT";
}

std::string RandomQuery::Text() const {
    if (!operands.empty())
        return '(' + operands[0].Text() + ") " + OperatorName() + " (" + operands[1].Text() + ')';
    // Written even for field 0, because a VFLD holds for the words after it until the next one. "
    // THRU " below shows up only in ranges, as the other kinds that reach it have one word.
    const std::string prefix = "VFLD " + std::to_string(field) + ' ';
    if (kind == Kind::kPhrase) return prefix + '"' + Join(words, " ") + '"';
    return prefix + Join(words, kind == Kind::kNear ? " NEAR " : " THRU ");
}

RandomCorpus::RandomCorpus(uint32_t seed, size_t documentCount) : random_(seed) {
    while (documents_.size() < documentCount) documents_.push_back(NextDocument());
}

// Early roots and endings are much more frequent than late ones.
std::string RandomCorpus::NextWord() {
    // The inner draw picks how many entries compete, the outer one picks among them. With 12 roots
    // the first comes up in about 26% of draws and the last in 1 of 144.
    const std::string root = kRoots[Below(Below(std::size(kRoots)) + 1)];
    return root + kEndings[Below(Below(std::size(kEndings)) + 1)];
}

Document RandomCorpus::NextDocument() {
    Document document;
    // Gives 0 to 59 words, so a document can be empty.
    for (uint32_t left = Below(60); left > 0; --left) {
        const auto offset = static_cast<uint32_t>(document.text.size());
        document.words.push_back({NextWord(), offset, 1 + Below(kFields)});
        document.text += document.words.back().word;
        // Only the text gets the capital; the word stays in lower case, and the offset holds
        // because one byte replaces another.
        if (Below(4) == 0) document.text[offset] = AsciiUpper(document.text[offset]);
        document.text += kGaps[Below(std::size(kGaps))];
    }
    return document;
}

RandomQuery RandomCorpus::NextQuery(bool basic, int depth) {
    // Two draws in three make an operator until depth runs out, so the default depth of 3 gives at
    // most eight leaves.
    if (depth > 0 && Below(3) != 0) {
        constexpr Kind kOperators[] = {Kind::kAnd, Kind::kOr, Kind::kNot};
        return {.kind = kOperators[Below(3)],
                .operands = {NextQuery(basic, depth - 1), NextQuery(basic, depth - 1)}};
    }
    // Relies on the order of Kind: basic queries draw from the four kinds before kPattern, others
    // from the six before kAnd.
    const auto kindCount = static_cast<size_t>(basic ? Kind::kPattern : Kind::kAnd);
    const Kind kind = Below(2) == 0 ? Kind::kWord : static_cast<Kind>(Below(kindCount));
    return {.kind = kind,
            .words = NextWords(kind),
            .field = basic || Below(3) != 0 ? 0 : 1 + Below(kFields)};
}

std::vector<std::string> RandomCorpus::NextWords(Kind kind) {
    std::vector<std::string> words = {NextWord()};
    if (kind == Kind::kPrefix) {
        words[0] = words[0].substr(0, 1 + Below(5)) + '*';
    } else if (kind == Kind::kPattern) {
        // Only the last letter is sure to stay, and no "?" comes to stand behind a "*".
        const size_t at = Below(words[0].size() - 1);
        // For "cats" with at = 1 and two letters replaced this gives "c*s", and the next line may
        // turn the "c" into "?" or "*". Replacing no letters just inserts the star. Words need two
        // letters or more, or the draw of the position would divide by zero.
        words[0].replace(at, Below(words[0].size() - at), "*");
        if (at > 0) words[0][Below(at)] = "?*"[Below(2)];
    } else if (kind == Kind::kPhrase) {
        // From a document, or long ones would never match.
        const std::vector<DocumentWord>& source = documents_[Below(documents_.size())].words;
        // Two to four words, taken from the start of the document and filled up with random ones
        // when it is too short.
        words.resize(2 + Below(3));
        for (size_t i = 0; i < words.size(); ++i)
            words[i] = i < source.size() ? source[i].word : NextWord();
    } else if (kind == Kind::kNear || kind == Kind::kRange) {
        // The copy makes the loop below run at least once, and it ends with two different words.
        words.push_back(words[0]);
        while (words[1] == words[0]) words[1] = NextWord();
    }
    return words;
}

std::string QueryDrawer::Next(int depth) {
    constexpr const char* kJoints[] = {" AND ", " OR ", " NOT ", " NEAR ", " "};
    std::string query = Operand(depth);
    for (uint32_t more = 1 + corpus_.Below(4); more > 0; --more)
        query += kJoints[corpus_.Below(std::size(kJoints))] + Operand(depth);
    return query;
}

std::string QueryDrawer::Operand(int depth) {
    // Of twelve draws six give a word, three a phrase, and one each a prefix, a bracket and
    // "zebra". At depth 0 the bracket's draw falls through to "zebra", which ends the recursion.
    const uint32_t kind = corpus_.Below(12);
    if (kind < 6) return Words(1)[0];
    if (kind < 9) {
        std::string phrase;
        for (const std::string& word : Words(2 + corpus_.Below(2))) phrase += ' ' + word;
        return '"' + phrase.substr(1) + '"';
    }
    if (kind == 9) return Words(1)[0].substr(0, 1 + corpus_.Below(3)) + '*';
    if (kind == 10 && depth > 0) return '(' + Next(depth - 1) + ')';
    return "zebra";  // in no topic
}

std::vector<std::string> QueryDrawer::Words(size_t count) {
    const std::vector<DocumentWord>& text =
        corpus_.Documents()[corpus_.Below(corpus_.Documents().size())].words;
    std::vector<std::string> words;
    // The start may lie just past the last word, so an empty document works too, and "care" fills
    // whatever is lacking.
    for (size_t at = corpus_.Below(text.size() + 1); words.size() < count; ++at)
        words.push_back(at < text.size() ? text[at].word : "care");
    return words;
}

Bytes IndexOfDocuments(const RandomCorpus& corpus, const IndexOptions& options) {
    IndexWriter writer(options);
    for (size_t topic = 0; topic < corpus.Documents().size(); ++topic) {
        const Document& document = corpus.Documents()[topic];
        // Each word is added on its own, as it is spelled in the text, so the gaps never reach the
        // writer.
        for (const DocumentWord& word : document.words)
            writer.AddText(static_cast<int32_t>(topic),
                           document.text.substr(word.offset, word.word.size()),
                           {word.offset, word.field});
    }
    return writer.Build();
}
