#include "engine/datapres/packed_number.h"

namespace {

constexpr uint8_t kLongForm = 1;

// Signed values are stored with half their form's range added, which makes them non-negative.
constexpr int32_t kByteBias = 1 << 6;
constexpr int32_t kWordBias = 1 << 14;
constexpr int32_t kLongBias = 1 << 30;

bool NextIsLong(ByteReader in) { return (in.U8() & kLongForm) != 0; }

bool Fits(int32_t value, int32_t bias) { return value >= -bias && value < bias; }

uint32_t ShortForm(int32_t value, int32_t bias) {
    return (static_cast<uint32_t>(value) + static_cast<uint32_t>(bias)) << 1;
}

uint32_t LongForm(int32_t value, int32_t bias) { return ShortForm(value, bias) | kLongForm; }

}  // namespace

int32_t UnpackI32(ByteReader& in) {
    if (NextIsLong(in)) return static_cast<int32_t>(in.U32() >> 1) - kLongBias;
    return (in.U16() >> 1) - kWordBias;
}

int16_t UnpackI16(ByteReader& in) {
    if (NextIsLong(in)) return static_cast<int16_t>((in.U16() >> 1) - kWordBias);
    return static_cast<int16_t>((in.U8() >> 1) - kByteBias);
}

uint16_t UnpackU16(ByteReader& in) { return (NextIsLong(in) ? in.U16() : in.U8()) >> 1; }

void PackI32(int32_t value, ByteWriter& out) {
    if (Fits(value, kWordBias)) {
        out.U16(static_cast<uint16_t>(ShortForm(value, kWordBias)));
    } else {
        out.U32(LongForm(value, kLongBias));
    }
}

void PackI16(int16_t value, ByteWriter& out) {
    if (Fits(value, kByteBias)) {
        out.U8(static_cast<uint8_t>(ShortForm(value, kByteBias)));
    } else {
        out.U16(static_cast<uint16_t>(LongForm(value, kWordBias)));
    }
}

void PackU16(uint16_t value, ByteWriter& out) {
    if (value < 2 * kByteBias) {
        out.U8(static_cast<uint8_t>(ShortForm(value, 0)));
    } else {
        out.U16(static_cast<uint16_t>(LongForm(value, 0)));
    }
}
