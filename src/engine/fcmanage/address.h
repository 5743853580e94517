// The two ways of naming a place in a title's topic file: by record and by character.
#pragma once

#include <cstdint>

// A block number and a byte offset in the expanded block, its header included.
using RecordAddress = int32_t;

// A block number and a character offset, counted from the first record that begins in the block.
using TextAddress = int32_t;

// "No such place", as either kind of address.
inline constexpr int32_t kNoAddress = -1;

inline constexpr int kRecordOffsetBits = 14;
inline constexpr int kTextOffsetBits = 15;
inline constexpr int32_t kMaxRecordOffset = (1 << kRecordOffsetBits) - 1;
inline constexpr int32_t kMaxTextOffset = (1 << kTextOffsetBits) - 1;

constexpr int32_t RecordBlock(RecordAddress address) { return address >> kRecordOffsetBits; }

constexpr int32_t RecordOffset(RecordAddress address) { return address & kMaxRecordOffset; }

// Bits of `offset` that do not fit are dropped.
constexpr RecordAddress MakeRecordAddress(int32_t block, int32_t offset) {
    return block << kRecordOffsetBits | (offset & kMaxRecordOffset);
}

constexpr int32_t TextBlock(TextAddress address) { return address >> kTextOffsetBits; }

constexpr int32_t TextOffset(TextAddress address) { return address & kMaxTextOffset; }

// Bits of `offset` that do not fit are dropped.
constexpr TextAddress MakeTextAddress(int32_t block, int32_t offset) {
    return block << kTextOffsetBits | (offset & kMaxTextOffset);
}

// Whether record `a` comes before record `b`. kNoAddress comes after every record.
constexpr bool RecordPrecedes(RecordAddress a, RecordAddress b) {
    return static_cast<uint32_t>(a) < static_cast<uint32_t>(b);
}
