#include "engine/compress/phrase_writer.h"

#include <algorithm>
#include <vector>

#include "engine/lz/lz.h"
#include "engine/twfs/file_sys.h"

namespace {

constexpr std::string_view kLineEnd = "\r\n";
constexpr int32_t kMaxPhraseFileSize = UINT16_MAX;

Status ReadPhraseFile(const FileMoniker& moniker, Bytes& content) {
    Fid file = FidOpen(moniker, OsAccess::kRead, OsSharing::kDenyWrite);
    if (!file) return FsGetError();
    const int32_t size = FidSize(file);
    if (size < 1 || size > kMaxPhraseFileSize) return FsSetError(kFsBadFormat);
    content.resize(size);
    return FidReadExactly(file, 0, content);
}

std::optional<std::vector<std::string>> SplitLines(std::string_view text) {
    std::vector<std::string> lines;
    while (!text.empty()) {
        const size_t end = text.find(kLineEnd.front());
        if (end == text.npos || !text.substr(end).starts_with(kLineEnd)) return std::nullopt;
        lines.emplace_back(text.substr(0, end));
        text.remove_prefix(end + kLineEnd.size());
    }
    return lines;
}

// Moves `count` bytes, or all that there are, from the front of `text` to `out`.
void MoveFront(std::string_view& text, size_t count, std::string& out) {
    const std::string_view front = text.substr(0, count);
    out += front;
    text.remove_prefix(front.size());
}

// Moves the word at the front of `text` to `out`, as a token as far as a phrase covers it.
void CompressWord(std::string_view& text, const PhraseTable& table, std::string& out) {
    if (const std::optional<size_t> phrase = PhraseTableFindLongest(table, text)) {
        text.remove_prefix(table.phrases[*phrase].size());
        const bool withBlank = text.starts_with(' ');
        const size_t token = table.baseToken + 2 * *phrase + withBlank;
        out += static_cast<char>(token >> 8);
        out += static_cast<char>(token & 0xFF);
        if (withBlank) return text.remove_prefix(1);
    }
    MoveFront(text, text.find_first_of(kPhraseSeparators), out);
}

bool ExpandsTo(std::string_view compressed, std::string_view text, const PhraseTable& table) {
    Bytes expanded;
    return PhraseTableExpand(AsBytes(compressed), text.size(), expanded, &table) &&
           AsText(expanded) == text;
}

}  // namespace

Status PhraseTableBuild(const FileMoniker& phraseFile, FileSys& store, uint16_t baseToken) {
    Bytes content;
    if (const Status status = ReadPhraseFile(phraseFile, content); status != kOk) return status;
    std::optional<std::vector<std::string>> phrases = SplitLines(AsText(content));
    if (!phrases) return FsSetError(kFsBadFormat);
    return PhraseTableWrite({baseToken != 0 ? baseToken : kDefaultBaseToken, std::move(*phrases)},
                            store);
}

Status PhraseTableWrite(const PhraseTable& table, FileSys& store) {
    const size_t count = table.phrases.size();
    const size_t textStart = (count + 1) * sizeof(uint16_t);
    std::string text;
    ByteWriter offsets;
    offsets.U16(static_cast<uint16_t>(textStart));
    for (const std::string& phrase : table.phrases) {
        text += phrase;
        offsets.U16(static_cast<uint16_t>(textStart + text.size()));
    }
    if (count > kMaxPhrases || textStart + text.size() > UINT16_MAX)
        return FsSetError(kFsBadFormat);

    const Bytes compressed = LzCompress(AsBytes(text));
    if (compressed.empty() && !text.empty()) return FsSetError(kFsOutOfMemory);

    ByteWriter out;
    out.U16(kPhraseFileVersion).U16(static_cast<uint16_t>(count)).U16(table.baseToken);
    out.U32(static_cast<uint32_t>(text.size()));
    out.Zeros(kPhraseHeaderSize - out.Size());
    out.Append(offsets.View()).Append(compressed);
    return FsWriteWholeFile(store, kPhraseFileName, out.View());
}

size_t PhraseTableCompress(std::string& text, const PhraseTable* table) {
    if (!table) return text.size();
    std::string compressed;
    for (std::string_view rest = text; !rest.empty();) {
        MoveFront(rest, rest.find_first_not_of(kPhraseSeparators), compressed);
        CompressWord(rest, *table, compressed);
    }
    if (ExpandsTo(compressed, text, *table)) text = std::move(compressed);
    return text.size();
}

std::optional<size_t> PhraseTableFindLongest(const PhraseTable& table, std::string_view text) {
    std::optional<size_t> longest;
    std::span<const std::string> candidates = table.phrases;
    for (size_t n = kMinPhraseLength; n <= text.size(); ++n) {
        candidates = PhraseTableSearchPrefix(candidates, text, n);
        if (candidates.empty()) break;
        if (candidates.front().size() == n) longest = candidates.data() - table.phrases.data();
    }
    return longest;
}

std::span<const std::string> PhraseTableSearchPrefix(std::span<const std::string> phrases,
                                                     std::string_view text, size_t n) {
    const auto before = [&](const std::string& phrase) {
        return PhraseCompareN(phrase, text, n) < 0;
    };
    const auto matches = [&](const std::string& phrase) {
        return PhraseCompareN(phrase, text, n) == 0;
    };
    const auto first = std::partition_point(phrases.begin(), phrases.end(), before);
    return {first, std::partition_point(first, phrases.end(), matches)};
}

int PhraseCompareN(std::string_view a, std::string_view b, size_t n) {
    a = a.substr(0, n);
    b = b.substr(0, n);
    const auto [inA, inB] = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
    if (inA == a.end()) return inB == b.end() ? 0 : -1;
    if (inB == b.end()) return 1;
    return static_cast<int8_t>(*inA) < static_cast<int8_t>(*inB) ? -1 : 1;
}
