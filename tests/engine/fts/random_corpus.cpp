#include "engine/fts/random_corpus.h"

#include "engine/common/ascii.h"

namespace {

using Kind = RandomQuery::Kind;

constexpr const char* kRoots[] = {"the",  "care", "nurs", "cat", "hop", "relat",
                                  "bora", "file", "aid",  "car", "zo",  "electrocardiograph"};
constexpr const char* kEndings[] = {"", "s", "ing", "ed", "e", "ional", "ping", "fulness"};
constexpr const char* kGaps[] = {" ", " ", " ", ", ", ". ", "-", " (", "\n"};
constexpr uint32_t kFields = 3;

std::string Join(const std::vector<std::string>& words, const char* gap) {
    std::string text = words[0];
    for (size_t i = 1; i < words.size(); ++i) text += gap + words[i];
    return text;
}

}  // namespace

const char* RandomQuery::OperatorName() const {
    return kind == Kind::kAnd ? "AND" : kind == Kind::kOr ? "OR" : "NOT";
}

std::string RandomQuery::Text() const {
    if (!operands.empty())
        return '(' + operands[0].Text() + ") " + OperatorName() + " (" + operands[1].Text() + ')';
    const std::string prefix = "VFLD " + std::to_string(field) + ' ';
    if (kind == Kind::kPhrase) return prefix + '"' + Join(words, " ") + '"';
    return prefix + Join(words, kind == Kind::kNear ? " NEAR " : " THRU ");
}

RandomCorpus::RandomCorpus(uint32_t seed, size_t documentCount) : random_(seed) {
    while (documents_.size() < documentCount) documents_.push_back(NextDocument());
}

// Early roots and endings are much more frequent than late ones.
std::string RandomCorpus::NextWord() {
    const std::string root = kRoots[Below(Below(std::size(kRoots)) + 1)];
    return root + kEndings[Below(Below(std::size(kEndings)) + 1)];
}

Document RandomCorpus::NextDocument() {
    Document document;
    for (uint32_t left = Below(60); left > 0; --left) {
        const auto offset = static_cast<uint32_t>(document.text.size());
        document.words.push_back({NextWord(), offset, 1 + Below(kFields)});
        document.text += document.words.back().word;
        if (Below(4) == 0) document.text[offset] = AsciiUpper(document.text[offset]);
        document.text += kGaps[Below(std::size(kGaps))];
    }
    return document;
}

RandomQuery RandomCorpus::NextQuery(bool basic, int depth) {
    if (depth > 0 && Below(3) != 0) {
        constexpr Kind kOperators[] = {Kind::kAnd, Kind::kOr, Kind::kNot};
        return {.kind = kOperators[Below(3)],
                .operands = {NextQuery(basic, depth - 1), NextQuery(basic, depth - 1)}};
    }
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
        words[0].replace(at, Below(words[0].size() - at), "*");
        if (at > 0) words[0][Below(at)] = "?*"[Below(2)];
    } else if (kind == Kind::kPhrase) {
        // From a document, or long ones would never match.
        const std::vector<DocumentWord>& source = documents_[Below(documents_.size())].words;
        words.resize(2 + Below(3));
        for (size_t i = 0; i < words.size(); ++i)
            words[i] = i < source.size() ? source[i].word : NextWord();
    } else if (kind == Kind::kNear || kind == Kind::kRange) {
        words.push_back(words[0]);
        while (words[1] == words[0]) words[1] = NextWord();
    }
    return words;
}
