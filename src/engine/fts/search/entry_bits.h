// A fast way through the bits of a leaf entry. It decodes a code from one 64-bit load, and leaves
// very long codes and the ends of leaves to the leaf reader.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "engine/fts/search/leaf_reader.h"

// The reader must not be used while one of these lives.
class EntryBits {
public:
    explicit EntryBits(LeafReader& reader) : reader_(reader) { FollowReader(); }
    EntryBits(const EntryBits&) = delete;
    EntryBits& operator=(const EntryBits&) = delete;
    ~EntryBits() { reader_.AdvanceTo(at_.bit); }

    bool Ok() const { return at_.endBit != 0; }

    void Fail(LookupStatus status) {
        reader_.Fail(status);
        FollowReader();
    }

    LeafPlace Place() const { return {reader_.Place().leaf, static_cast<uint16_t>(at_.bit)}; }

    void JumpTo(LeafPlace place) {
        reader_.JumpTo(place);
        FollowReader();
    }

    // From 1 to 32 bits.
    uint32_t ReadBits(uint8_t count) {
        return Read({Coder::Kind::kFixed, static_cast<uint8_t>(count - 1)});
    }

    uint32_t Read(Coder coder) {
        const uint64_t window = window_;
        const unsigned ones = std::countl_zero(~head_ | 1);
        if (coder.kind == Coder::Kind::kExponential) [[likely]] {
            // The 0 that ends the unary part makes room for the value's leading 1.
            const uint64_t leadingOne = head_ & kTopBit;
            const unsigned valueBits = coder.parameter + !leadingOne + ones;
            if (valueBits <= kValueBits && Take(ones + valueBits))
                return Top(window << ones | leadingOne, valueBits);
        } else if (coder.kind == Coder::Kind::kFixed) {
            if (coder.parameter < kValueBits && Take(coder.parameter + 1))
                return Top(window, coder.parameter + 1);
        } else if (coder.kind == Coder::Kind::kUnary) {
            if (ones < kHeadBits && Take(ones + 1)) return ones;
        }
        reader_.AdvanceTo(at_.bit);
        const uint32_t value = reader_.Read(coder);
        FollowReader();
        return value;
    }

    // Reads up to `count` pairs of word and offset steps, as long as the table knows them and they
    // lie in this leaf. Hands their distances to `take`, and gives their number.
    template <typename TakePair>
    uint64_t ReadShortPairs(const PositionTable& table, uint64_t count, TakePair take) {
        uint64_t read = 0;
        for (; read < count; ++read) {
            const uint64_t window = window_;
            const PositionCode& code = table.At(head_);
            if (code.bits == 0 || !Take(code.bits)) break;
            take(code.wordDistance, code.OffsetDistance(window));
        }
        return read;
    }

private:
    static constexpr unsigned kValueBits = 32;
    static constexpr unsigned kWindowBits = 57;
    static constexpr unsigned kHeadBits = 29;  // a code with so many 1s is longer than the window
    static constexpr uint64_t kTopBit = uint64_t{1} << 63;

    static uint32_t Top(uint64_t bits, unsigned count) {
        return static_cast<uint32_t>(bits >> (64 - count));
    }

    // A leaf's data ends at least eight bytes before the leaf does, except in the root of a
    // one-level index, whose last bytes are loaded with zeros behind them.
    void LoadWindow() {
        static_assert(std::endian::native == std::endian::little);
        const size_t byte = at_.bit / 8;
        window_ = 0;
        if (byte + sizeof window_ <= kIndexNodeSize) [[likely]] {
            std::memcpy(&window_, at_.leaf->data() + byte, sizeof window_);
        } else if (byte < kIndexNodeSize) {
            std::memcpy(&window_, at_.leaf->data() + byte, kIndexNodeSize - byte);
        }
        window_ = __builtin_bswap64(window_) << at_.bit % 8;
    }

    void FollowReader() {
        at_ = reader_.Position();
        LoadWindow();
        head_ = window_;
    }

    // Passes a code if the window holds it and it lies in this leaf.
    bool Take(unsigned bits) {
        if (at_.bit + bits > at_.endBit) [[unlikely]]
            return false;
        if (bits <= kWindowBits - kHeadBits) [[likely]] {
            head_ = window_ << bits;
            at_.bit += bits;
            LoadWindow();
        } else if (bits <= kWindowBits) {
            at_.bit += bits;
            LoadWindow();
            head_ = window_;
        }
        return bits <= kWindowBits;
    }

    LeafReader& reader_;
    LeafPosition at_;
    uint64_t window_;  // the next kWindowBits or more, from the top
    // The next kHeadBits or more, which tell a code's length. They are left over from the last
    // window, so measuring a code need not wait for the load.
    uint64_t head_;
};
