// The variable-length integers of topic records. The low bit of the first byte tells the short
// form from the long one; the packers take the short form whenever the value fits in it.
#pragma once

#include <cstdint>

#include "bytes/bytes.h"

int32_t UnpackI32(ByteReader& in);   // 2 or 4 bytes
int16_t UnpackI16(ByteReader& in);   // 1 or 2 bytes
uint16_t UnpackU16(ByteReader& in);  // 1 or 2 bytes

void PackI32(int32_t value, ByteWriter& out);   // -2^30 <= value < 2^30
void PackI16(int16_t value, ByteWriter& out);   // -0x4000 <= value < 0x4000
void PackU16(uint16_t value, ByteWriter& out);  // value < 0x8000
