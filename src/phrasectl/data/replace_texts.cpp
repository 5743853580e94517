#include "phrasectl/data/replace_texts.h"

bool ReplaceTexts::Set(int index, std::string_view text) {
    if (!IsIndex(index)) return false;
    texts_[index - kFirst] = text;
    return true;
}

std::string ReplaceTexts::Get(int index) const {
    return IsIndex(index) ? texts_[index - kFirst] : std::string();
}

std::string ReplaceTexts::ReplacePlaceholders(std::string_view phrase) const {
    std::string result;
    for (size_t i = 0; i < phrase.size(); ++i) {
        const int index = phrase[i] == '%' && i + 1 < phrase.size() ? phrase[i + 1] - '0' : 0;
        if (IsIndex(index) && !texts_[index - kFirst].empty()) {
            result += texts_[index - kFirst];
            ++i;
        } else {
            result += phrase[i];
        }
    }
    return result;
}
