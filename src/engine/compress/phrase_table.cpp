#include "engine/compress/phrase_table.h"

#include <algorithm>
#include <optional>

#include "engine/lz/lz.h"
#include "engine/twfs/file_sys.h"

namespace {

// The offsets have 16 bits, so no phrase lies beyond this.
constexpr size_t kMaxTextLength = UINT16_MAX;

Bytes Decompress(ByteSpan compressed, size_t textLength) {
    Bytes text(std::min(textLength, kMaxTextLength));
    text.resize(LzDecompress(compressed, text));
    return text;
}

}  // namespace

Status PhraseTableOpen(FileSys& store, std::unique_ptr<PhraseTable>& table) {
    table.reset();
    const std::optional<Bytes> file = FsReadWholeFile(store, kPhraseFileName);
    if (!file) return FsGetError() == kFsNotFound ? kOk : FsGetError();

    ByteReader in(*file);
    if (in.U16() != kPhraseFileVersion) return kOk;
    const size_t count = in.U16();
    PhraseTable loaded{.baseToken = in.U16(), .phrases = {}};
    const size_t textLength = in.U32();
    in.Seek(kPhraseHeaderSize);

    const Status status = PhraseTableReadText(in, count, textLength, loaded);
    if (status == kOk) table = std::make_unique<PhraseTable>(std::move(loaded));
    return status;
}

Status PhraseTableReadText(ByteReader in, size_t count, size_t textLength, PhraseTable& table) {
    // Offsets count from the start of the offsets themselves.
    const size_t textStart = (count + 1) * sizeof(uint16_t);
    ByteReader offsets = in.Sub(textStart);
    if (!offsets.Ok()) return kFsBadFormat;
    const Bytes text = Decompress(in.Rest(), textLength);

    table.phrases.clear();
    for (size_t start = offsets.U16(); !offsets.AtEnd();) {
        const size_t end = offsets.U16();
        if (start < textStart || end < start || end - textStart > text.size()) return kFsBadFormat;
        table.phrases.emplace_back(AsText(text).substr(start - textStart, end - start));
        start = end;
    }
    return kOk;
}

bool PhraseTableExpand(ByteSpan stored, size_t limit, Bytes& out, const PhraseTable* table) {
    const size_t start = out.size();
    for (size_t i = 0; i < stored.size();) {
        const bool hasPair = table && i + 1 < stored.size();
        const uint16_t pair = hasPair ? stored[i] << 8 | stored[i + 1] : 0;
        if (hasPair && table->IsToken(pair)) {
            PhraseTableExpandToken(pair, out, *table);
            i += sizeof pair;
        } else {
            out.push_back(stored[i++]);
        }
        if (out.size() - start > limit) return false;
    }
    return true;
}

void PhraseTableExpandToken(uint16_t token, Bytes& out, const PhraseTable& table) {
    const size_t number = token - table.baseToken;
    const ByteSpan phrase = AsBytes(table.phrases[number / 2]);
    out.insert(out.end(), phrase.begin(), phrase.end());
    if (number % 2 != 0) out.push_back(' ');
}
