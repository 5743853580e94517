// The stored form of CStickyMenuData; docs/formats.md describes it.

#include "phrasectl/data/sticky_menu_data.h"

namespace {

constexpr int32_t kVersionWithoutReplaceTexts = 16;
constexpr int32_t kVersion = 17;

// A string's length takes one byte, or escapes to two, or escapes again to four.
constexpr uint8_t kLongerThanByte = 0xFF;
constexpr uint16_t kWideTextMark = 0xFFFE;  // Never written by an ANSI program.
constexpr uint16_t kLongerThanWord = 0xFFFF;

void WriteString(ByteWriter& out, const std::string& text) {
    if (text.size() < kLongerThanByte)
        out.U8(text.size());
    else if (text.size() < kWideTextMark)
        out.U8(kLongerThanByte).U16(text.size());
    else
        out.U8(kLongerThanByte).U16(kLongerThanWord).U32(text.size());
    out.Text(text);
}

std::string ReadString(ByteReader& in) {
    uint32_t length = in.U8();
    if (length == kLongerThanByte) length = in.U16();
    if (length == kWideTextMark) in.Fail();
    if (length == kLongerThanWord) length = in.U32();
    return std::string(in.Text(length));
}

// The list grows only as items are really read, so a false count costs no memory.
template <class ReadItem>
auto ReadList(ByteReader& in, int32_t count, ReadItem readItem) {
    std::vector<decltype(readItem(in))> items;
    if (count < 0) in.Fail();
    for (int32_t i = 0; i < count && in.Ok(); ++i) items.push_back(readItem(in));
    return items;
}

}  // namespace

Bytes CStickyMenuData::Serialize() const {
    ByteWriter out;
    out.I32(kVersion).I32(GetSectionCount()).I32(currentSection_);
    WriteString(out, keyWords_);
    for (int i = ReplaceTexts::kFirst; i <= ReplaceTexts::kLast; ++i)
        WriteString(out, replaceTexts_.Get(i));
    for (const Section& section : sections_) WriteSection(out, section);
    return out.Release();
}

bool CStickyMenuData::Deserialize(ByteReader in) {
    const int32_t version = in.I32();
    if (!in.Ok()) return false;
    if (version != kVersion && version != kVersionWithoutReplaceTexts) {
        Clear();
        return true;
    }

    CStickyMenuData read;
    const int32_t sectionCount = in.I32();
    read.currentSection_ = in.I32();
    read.keyWords_ = ReadString(in);
    read.replaceTexts_ = replaceTexts_;
    if (version == kVersion) {
        for (int i = ReplaceTexts::kFirst; i <= ReplaceTexts::kLast; ++i)
            read.replaceTexts_.Set(i, ReadString(in));
    }
    read.sections_ = ReadList(in, sectionCount, ReadSection);
    if (in.Ok()) *this = std::move(read);
    return in.Ok();
}

void CStickyMenuData::WriteSection(ByteWriter& out, const Section& section) {
    out.I32(section.chosenTitle).U32(section.titles.size());
    for (const std::string& title : section.titles) WriteString(out, title);
    out.U32(section.numbers.size());
    for (const uint32_t number : section.numbers) out.U32(number);
}

CStickyMenuData::Section CStickyMenuData::ReadSection(ByteReader& in) {
    Section section{.chosenTitle = in.I32()};
    section.titles = ReadList(in, in.I32(), ReadString);
    section.numbers = ReadList(in, in.I32(), [](ByteReader& from) { return from.U32(); });
    return section;
}
