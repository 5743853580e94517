/*
 * Pins the bytes of the state file and the rules for reading it back, mostly by comparing what
 * Serialize gives with a body built by hand. The string constants are the pieces of that body: a
 * version, the head, the replace texts and the sections, with numbers in little-endian order.
 * Parsed and BodyOf turn bytes into data and back, so comparing two bodies compares everything
 * that is stored. The last two tests save real files, named after a text and a number.
 */
#include "phrasectl/data/state_file.h"

#include <windows.h>

#include <gtest/gtest.h>

#include "phrasectl/data/cipher.h"
#include "support/phrase_folder.h"

using namespace std::string_literals;

namespace {

// Worked out by hand: two sections, the second current and with one found title.
// clang-format off
const std::string kHead = "\x02\0\0\0" "\x01\0\0\0" "\x03" "pie"s;
// Nine texts, each after its length: an empty one, "Ann" and seven empty ones. The literal is
// split after \x03 because a hex escape swallows every hex digit that follows, and A is one.
const std::string kReplaceTexts = "\0" "\x03" "Ann" "\0\0\0\0\0\0\0"s;
const std::string kSections =
    "\0\0\0\0" "\0\0\0\0" "\0\0\0\0"
    "\x05\0\0\0" "\x01\0\0\0" "\x04" "Cook" "\x01\0\0\0" "\x04\x03\x02\x01"s;
const std::string kNoSections = "\0\0\0\0" "\0\0\0\0" "\0"s;
// clang-format on
const std::string kBody = "\x11\0\0\0"s + kHead + kReplaceTexts + kSections;

CStickyMenuData Parsed(const std::string& body) {
    CStickyMenuData data;
    EXPECT_TRUE(data.Deserialize(AsBytes(body)));
    return data;
}

std::string BodyOf(const CStickyMenuData& data) { return std::string(AsText(data.Serialize())); }

TEST(StateFile, HasTheDocumentedLayout) {
    const CStickyMenuData data = Parsed(kBody);
    EXPECT_EQ(data.GetSectionCount(), 2);
    EXPECT_EQ(data.GetCurrentSection(), 1);
    EXPECT_EQ(data.GetKeyWords(), "pie");
    EXPECT_EQ(data.GetReplaceTexts().Get(2), "Ann");
    EXPECT_EQ(data.GetChosenTitle(1), 5);
    EXPECT_EQ(data.GetFoundTitle(1, 0), "Cook");
    EXPECT_EQ(data.GetFoundNumber(1, 0), 0x01020304u);
    EXPECT_EQ(BodyOf(data), kBody);
}

TEST(StateFile, LengthsOfLongTextsEscapeToWiderFields) {
    // Version, section count and current section take four bytes each, so the length of the key
    // words is at 3 * 4 = 12.
    constexpr size_t kKeyWordsOffset = 12;
    // One byte holds lengths up to 254. 0xFF announces two bytes, and 0xFFFF in those announces
    // four, which 0xFFFE already needs.
    const std::pair<size_t, std::string> cases[] = {{254, "\xFE"},
                                                    {255, "\xFF\xFF\0"s},
                                                    {0xFFFD, "\xFF\xFD\xFF"},
                                                    {0xFFFE, "\xFF\xFF\xFF\xFE\xFF\0\0"s}};
    for (const auto& [length, prefix] : cases) {
        CStickyMenuData data;
        data.SetKeyWords(std::string(length, 'k'));
        EXPECT_EQ(BodyOf(data).substr(kKeyWordsOffset, prefix.size() + 1), prefix + 'k');
        EXPECT_EQ(Parsed(BodyOf(data)).GetKeyWords().size(), length);
    }
}

TEST(StateFile, OlderAndUnknownVersionsLeaveTheReplaceTexts) {
    CStickyMenuData data = Parsed(kBody);
    // Version 0x10 goes from the head straight to the sections, so "Ann" has to survive from the
    // first body.
    ASSERT_TRUE(data.Deserialize(AsBytes("\x10\0\0\0"s + kHead + kSections)));
    EXPECT_EQ(BodyOf(data), kBody);

    // An unknown version is accepted but read as empty: neither the two sections nor "pie" of its
    // head arrive.
    ASSERT_TRUE(data.Deserialize(AsBytes("\x12\0\0\0"s + kHead)));
    EXPECT_EQ(BodyOf(data), "\x11\0\0\0"s + kNoSections + kReplaceTexts);
}

TEST(StateFile, ADamagedBodyChangesNothing) {
    std::vector<std::string> bodies;
    for (size_t length = 0; length < kBody.size(); ++length)
        bodies.push_back(kBody.substr(0, length));
    // In the 61 bytes of kBody these are offsets 4, 44 and 53. The title count stands before the
    // length byte of "Cook", the number count before the last number.
    const size_t sectionCount = 4, titleCount = kBody.find("Cook") - 5,
                 numberCount = kBody.size() - 8;
    for (const size_t offset : {sectionCount, titleCount, numberCount})
        for (const char* count : {"\xFF\xFF\xFF\x7F", "\xFF\xFF\xFF\xFF"})
            bodies.push_back(std::string(kBody).replace(offset, 4, count));

    CStickyMenuData data;
    // Unlike anything in kBody, so that a body taken over in part would show.
    data.SetKeyWords("kept");
    const std::string before = BodyOf(data);
    for (const std::string& body : bodies) {
        EXPECT_FALSE(data.Deserialize(AsBytes(body))) << testing::PrintToString(body);
        EXPECT_EQ(BodyOf(data), before);
    }
}

TEST(StickyMenuData, RefusesIndexesOutOfRange) {
    CStickyMenuData data = Parsed(kBody);
    // Valid sections are 0 and 1, and section 1 has one found title, so both values are out of
    // range everywhere.
    for (const int index : {-1, 2}) {
        EXPECT_FALSE(data.SetCurrentSection(index) || data.SetChosenTitle(index, 1) ||
                     data.SetFoundCount(index, 1) || data.SetFoundTitle(1, index, "x") ||
                     data.SetFoundNumber(1, index, 1) || data.CopySection(0, data, index));
        EXPECT_EQ(data.GetChosenTitle(index), -1);
        EXPECT_EQ(data.GetFoundTitle(1, index), "");
        EXPECT_EQ(data.GetFoundNumber(index, 0), 0u);
    }
    EXPECT_FALSE(data.SetSectionCount(-1));
    EXPECT_EQ(BodyOf(data), kBody);
}

TEST(StateFile, IsNamedAfterItsContextInTheTemporaryFolder) {
    const StateFolder folder;
    EXPECT_FALSE(PhraseStateFile("Stub", 0).Save({}));
    EXPECT_FALSE(PhraseStateFile("", 7).Save({}));
    EXPECT_TRUE(PhraseStateFile("Stub", 207).Save({}));
    EXPECT_EQ(folder.Files(), std::vector{"_~A" + PhraseCipherEncode("Stub207") + ".ZEM"});
}

TEST(StateFile, AFailedSaveLeavesTheOldFileAndNoOther) {
    const StateFolder folder;
    const PhraseStateFile file("Stub", 1);
    ASSERT_TRUE(file.Save(Parsed(kBody)));

    // This reader would let the file be overwritten, but not replaced.
    const HANDLE reader =
        CreateFileA(file.Path().c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                    OPEN_EXISTING, 0, nullptr);
    EXPECT_FALSE(file.Save({}));
    CloseHandle(reader);

    // The old content and the single file show that the failed save left no temporary file behind.
    EXPECT_EQ(AsText(ReadWholeFile(file.Path())), kBody);
    EXPECT_EQ(folder.Files().size(), 1u);
}

}  // namespace
