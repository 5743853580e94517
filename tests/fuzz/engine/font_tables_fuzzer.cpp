// Loads any bytes as a title's font file and the character table that its faces name. An input is
// the font file's size as a u16, the font file, and the character table.
#include <algorithm>
#include <cstdlib>

#include "engine/common/error_record.h"
#include "engine/fts/breakers/breaker.h"
#include "engine/fts/common/char_table_file.h"
#include "engine/title/font_table.h"
#include "fuzz/fuzzer.h"
#include "support/temp_dir.h"
#include "titlebuilder/font_file.h"
#include "titlebuilder/index_tables.h"
#include "titlebuilder/store_writer.h"

namespace {

Bytes Input(ByteSpan fonts, ByteSpan characters) {
    ByteWriter input;
    // The size is cast to 16 bits, so a seed's fonts must stay below 65536 bytes for FuzzOne to
    // split the input where they end.
    return input.U16(static_cast<uint16_t>(fonts.size()))
        .Append(fonts)
        .Append(characters)
        .Release();
}

// One face and one format, all zeros, behind a header of the given size.
Bytes OlderLayout(uint16_t headerSize) {
    ByteWriter file;
    // With a header of 12 these six fields fill it exactly, and the offsets are 12, 44 and 86, all
    // within the 252 bytes of the file.
    file.U16(1).U16(1).U16(headerSize).U16(headerSize + 32).U16(1).U16(headerSize + 74);
    return file.Zeros(240).Release();
}

// Runs the breaker over one text that holds each character code once, NUL included, so a loaded
// table is used and not just parsed.
void BreakEveryCharacter(const CharTable& characters) {
    std::string text;
    for (int code = 0; code < CharTable::kCharacters; ++code) text += static_cast<char>(code);
    BreakContext context;
    const auto ignore = [](std::string_view, std::string_view, int32_t, void*) { return kOk; };
    BreakWholeText(
        FBreakAndStemWords,
        {.context = &context, .text = text, .callback = ignore, .charTable = &characters});
}

}  // namespace

std::vector<Bytes> FuzzSeeds() {
    titlebuilder::FontFile fonts;
    fonts.Add({.face = "Arial"});
    fonts.Add({.face = "Symbol", .styleId = 1});
    fonts.AddStyle({.id = 1, .faceName = "Courier", .name = "Code"});

    CharTable characters = *FtsDefaultCharTable();
    // Built before the ligature mode is cleared, so this seed keeps the default mode while the
    // first one carries 0.
    const Bytes narrow = BuildCharTable(characters, kCharTableWideVersion - 1);
    characters.ligatureMode = 0;
    return {Input(fonts.Encode(), BuildCharTable(characters)), Input(fonts.Encode(), narrow),
            Input(OlderLayout(kBasicFontHeaderSize), {}), Input(OlderLayout(12), {})};
}

void FuzzOne(ByteSpan input) {
    static const TempDir folder;
    titlebuilder::StoreWriter store(folder.File("FUZZ.T14"));
    ByteReader in(input);
    const size_t fontFileSize = in.U16();
    // The size comes from the input and may exceed what is left: 500 with 20 bytes remaining gives
    // a 20-byte font file and an empty character table.
    store.WriteFile(kFontFileName, in.Take(std::min(fontFileSize, in.Remaining())));
    store.WriteFile(kCharTableFileName, in.Rest());

    ErrorRecord error;
    const std::unique_ptr<FontTable> table = FontTableLoad(store.Store(), &error);
    if (!table) {
        // Refusing a damaged file is fine, but the refusal must set an error code.
        if (error.code == kOk) std::abort();
        return;
    }
    // One map per face, and one even without faces: 3 faces need 3 maps, 0 need 1.
    if (table->charMaps.size() != std::max<size_t>(table->faces.size(), 1)) std::abort();
    for (const auto& characters : table->charTables) BreakEveryCharacter(*characters);
}
