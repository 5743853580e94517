// The breakers of running text: a state machine over the classes of the character table.
#include "engine/common/fts_status.h"
#include "engine/fts/breakers/breaker.h"
#include "engine/fts/breakers/stemmer.h"

namespace {

using State = BreakContext::State;

class TextBreaker {
public:
    TextBreaker(const BreakRequest& request, bool stem)
        : request_(request), word_(*request.context), stem_(stem) {}

    Status Break(std::string_view text) {
        auto offset = static_cast<uint32_t>(request_.baseOffset);
        for (const char c : text) {
            if (const Status status = Take(c, static_cast<int32_t>(offset++))) return status;
        }
        return kOk;
    }

    // A number at the very end keeps its trailing punctuation: stored keys depend on that.
    Status Flush() {
        if (word_.state == State::kAfterNumberSeparator) DropTrailingPunctuation();
        return word_.state == State::kBetweenWords ? kOk : Emit();
    }

private:
    Status Take(char c, int32_t offset) {
        const CharClass charClass = ClassOf(c);
        if (word_.state != State::kBetweenWords && !Append(c, charClass)) {
            DropTrailingPunctuation();
            if (const Status status = Emit()) return status;
        }
        if (word_.state == State::kBetweenWords && Start(charClass, offset)) Append(c, charClass);

        if (word_.written.size() <= kMaxWrittenLength && word_.key.size() <= kMaxKeyLength)
            return kOk;
        word_ = {};
        return kFtsWordTooLong;
    }

    const CharEntry& EntryOf(uint8_t code) const { return request_.charTable->entries[code]; }

    CharClass ClassOf(char c) const {
        const CharClass charClass = EntryOf(c).charClass;
        if (charClass != CharClass::kWildcard) return charClass;
        return request_.wildcards ? CharClass::kWildcard : CharClass::kSeparator;
    }

    bool Start(CharClass charClass, int32_t offset) {
        switch (charClass) {
            case CharClass::kLetter:
            case CharClass::kFoldedLetter:
            case CharClass::kEscape:
            case CharClass::kWildcard: word_.state = State::kInWord; break;
            case CharClass::kDigit: word_.state = State::kInNumber; break;
            default: return false;
        }
        word_.offset = offset;
        return true;
    }

    // False when the character ends the word instead.
    bool Append(char c, CharClass charClass) {
        if (word_.state == State::kAfterNumberSeparator) {
            if (charClass != CharClass::kDigit) return false;
            word_.state = State::kInNumber;
        }
        switch (charClass) {
            case CharClass::kLetter:
            case CharClass::kDigit:
            case CharClass::kWildcard: word_.key += c; break;
            case CharClass::kFoldedLetter: AppendFolded(c); break;
            default:
                return word_.state == State::kInWord ? AppendWordPunctuation(c, charClass)
                                                     : AppendNumberPunctuation(c, charClass);
        }
        word_.written += c;
        word_.trailingKey = word_.trailingWritten = 0;
        return true;
    }

    void AppendFolded(char c) {
        if (!BreakLigature(c)) word_.key += Normalised(c);
    }

    // Appends the two letters that the character stands for; false when it is no ligature.
    bool BreakLigature(char c) {
        const Ligature* ligature = request_.charTable->FindLigature(c);
        if (ligature) word_.key += {Normalised(ligature->first), Normalised(ligature->second)};
        return ligature != nullptr;
    }

    char Normalised(uint8_t code) const {
        const CharEntry& entry = EntryOf(code);
        return static_cast<char>(entry.charClass == CharClass::kFoldedLetter ? entry.normalised
                                                                             : code);
    }

    bool AppendWordPunctuation(char c, CharClass charClass) {
        if (charClass != CharClass::kApostrophe) {
            const bool isEscape = charClass == CharClass::kEscape;
            if (!isEscape && !word_.escaped) return false;
            word_.escaped = isEscape;
            word_.key += c;
        }
        word_.written += c;
        return true;
    }

    bool AppendNumberPunctuation(char c, CharClass charClass) {
        switch (charClass) {
            case CharClass::kComma: break;
            case CharClass::kNumberSeparator: word_.state = State::kAfterNumberSeparator; break;
            case CharClass::kPeriod:
                word_.key += c;
                ++word_.trailingKey;
                break;
            default: return false;
        }
        word_.written += c;
        ++word_.trailingWritten;
        return true;
    }

    void DropTrailingPunctuation() {
        word_.key.resize(word_.key.size() - word_.trailingKey);
        word_.written.resize(word_.written.size() - word_.trailingWritten);
    }

    Status Emit() {
        Status status = kOk;
        if (request_.callback && !request_.IsStopWord(word_.key)) {
            if (stem_ && word_.state == State::kInWord) word_.key = StemWord(word_.key);
            status = request_.callback(word_.written, word_.key, word_.offset, request_.user);
        }
        word_ = {};
        return status;
    }

    const BreakRequest& request_;
    BreakContext& word_;
    const bool stem_;
};

Status BreakText(const BreakRequest& request, bool stem) {
    if (!request.context || (request.text && !request.charTable)) return kFtsBadArgument;
    TextBreaker breaker(request, stem);
    return request.text ? breaker.Break(*request.text) : breaker.Flush();
}

}  // namespace

Status FBreakWords(const BreakRequest& request) { return BreakText(request, /*stem=*/false); }

Status FBreakAndStemWords(const BreakRequest& request) { return BreakText(request, /*stem=*/true); }
