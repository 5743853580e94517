// The one way in which stored bytes are read and written: little-endian, and never out of bounds.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

using Bytes = std::vector<uint8_t>;
using ByteSpan = std::span<const uint8_t>;

inline ByteSpan AsBytes(std::string_view text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

inline std::string_view AsText(ByteSpan bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// A cursor over bytes that it does not own. A read past the end fails the reader for good: it and
// all later reads give zeros and empty spans, so a decoder reads a whole record and asks Ok() once.
class ByteReader {
public:
    ByteReader() = default;
    ByteReader(ByteSpan bytes) : bytes_(bytes) {}

    bool Ok() const { return ok_; }
    size_t Position() const { return position_; }
    size_t Remaining() const { return bytes_.size() - position_; }
    bool AtEnd() const { return Remaining() == 0; }

    // For a decoder that finds a value out of range.
    void Fail() {
        ok_ = false;
        position_ = bytes_.size();
    }

    uint8_t U8() { return static_cast<uint8_t>(Unsigned<1>()); }
    int8_t I8() { return static_cast<int8_t>(U8()); }
    uint16_t U16() { return static_cast<uint16_t>(Unsigned<2>()); }
    int16_t I16() { return static_cast<int16_t>(U16()); }
    uint32_t U32() { return Unsigned<4>(); }
    int32_t I32() { return static_cast<int32_t>(U32()); }

    // A negative count converts to a huge one, and so fails too.
    ByteSpan Take(size_t count) {
        if (count > Remaining()) {
            Fail();
            return {};
        }
        position_ += count;
        return {bytes_.data() + position_ - count, count};
    }

    std::string_view Text(size_t count) { return AsText(Take(count)); }

    // The text before the next NUL, which is passed too. Fails when there is none.
    std::string_view CString() {
        const std::string_view text = Text(AsText(Rest()).find('\0'));
        Skip(1);
        return text;
    }

    void Skip(size_t count) { Take(count); }

    void Seek(size_t position) {
        if (!ok_ || position > bytes_.size()) return Fail();
        position_ = position;
    }

    // A reader of the next `count` bytes alone; it has failed when this one has.
    ByteReader Sub(size_t count) {
        ByteReader part(Take(count));
        if (!ok_) part.Fail();
        return part;
    }

    // What is not yet read. Does not move the cursor.
    ByteSpan Rest() const { return bytes_.subspan(position_); }

private:
    template <size_t kWidth>
    uint32_t Unsigned() {
        if (kWidth > Remaining()) {
            Fail();
            return 0;
        }
        const uint8_t* at = bytes_.data() + position_;
        position_ += kWidth;
        uint32_t value = at[0];
        if constexpr (kWidth >= 2) value |= uint32_t{at[1]} << 8;
        if constexpr (kWidth == 4) value |= uint32_t{at[2]} << 16 | uint32_t{at[3]} << 24;
        return value;
    }

    ByteSpan bytes_;
    size_t position_ = 0;
    bool ok_ = true;
};

// Builds a stored record. Calls chain: out.U16(kMagic).I32(size).
class ByteWriter {
public:
    ByteWriter& U8(uint8_t value) {
        bytes_.push_back(value);
        return *this;
    }
    ByteWriter& U16(uint16_t value) { return U8(value & 0xFF).U8(value >> 8); }
    ByteWriter& I16(int16_t value) { return U16(static_cast<uint16_t>(value)); }
    ByteWriter& U32(uint32_t value) { return U16(value & 0xFFFF).U16(value >> 16); }
    ByteWriter& I32(int32_t value) { return U32(static_cast<uint32_t>(value)); }

    ByteWriter& Append(ByteSpan bytes) {
        const size_t start = Size();
        Zeros(bytes.size());
        std::copy(bytes.begin(), bytes.end(), bytes_.data() + start);
        return *this;
    }
    ByteWriter& Text(std::string_view text) { return Append(AsBytes(text)); }
    ByteWriter& CString(std::string_view text) { return Text(text).U8(0); }
    ByteWriter& Zeros(size_t count) {
        bytes_.resize(bytes_.size() + count);
        return *this;
    }

    // Overwrite a value written earlier, once it is known.
    void PatchU16(size_t position, uint16_t value) {
        bytes_.at(position) = value & 0xFF;
        bytes_.at(position + 1) = value >> 8;
    }
    void PatchU32(size_t position, uint32_t value) {
        PatchU16(position, value & 0xFFFF);
        PatchU16(position + 2, value >> 16);
    }

    size_t Size() const { return bytes_.size(); }
    ByteSpan View() const { return bytes_; }
    Bytes Release() { return std::exchange(bytes_, {}); }

private:
    Bytes bytes_;
};
