#include "engine/twfs/btree_format.h"

#include "engine/common/ascii.h"

namespace {

constexpr char kLongCountedField = 'T';   // a u16 length, then that many bytes
constexpr char kShortCountedField = 't';  // a length byte, then that many bytes
constexpr char kTextField = 'z';          // up to and including a NUL

// Header flag 8 says that an open tree has changed, and means nothing on disk.
constexpr uint8_t kStoredFlags = 0xF7;

// A hexadecimal digit is a field of that many bytes.
size_t FixedFieldSize(char field) {
    if (IsAsciiDigit(field)) return field - '0';
    const char letter = AsciiUpper(field);
    return letter >= 'A' && letter <= 'F' ? letter - 'A' + 10 : 0;
}

BtFormat ReadFormat(ByteReader& in) {
    const std::string_view field = in.Text(kBtMaxFormatLength + 1);
    return BtFormat(field.substr(0, field.find('\0')));
}

}  // namespace

BtFormat::BtFormat(std::string_view text) : text_(text.substr(0, kBtMaxFormatLength)) {
    for (size_t i = 1; i < text_.size(); ++i) {
        const char field = text_[i];
        fixedSize_ += FixedFieldSize(field);
        variable_ |=
            field == kLongCountedField || field == kShortCountedField || field == kTextField;
    }
}

bool BtFormat::HasKnownKeyType() const {
    switch (KeyType()) {
        case BtKeyType::kBytes:
        case BtKeyType::kCaseless:
        case BtKeyType::kSorted:
        case BtKeyType::kWeighted:
        case BtKeyType::kLong: return true;
    }
    return false;
}

bool BtFormat::IsKey(BtKey key) const {
    return HasTextKeys() ? key.find('\0') == BtKey::npos : key.size() == kBtLongKeySize;
}

void BtFormat::SkipRecord(ByteReader& in) const {
    if (!variable_) return in.Skip(fixedSize_);
    for (const char field : std::string_view(text_).substr(1)) {
        switch (field) {
            case kLongCountedField: in.Skip(in.U16()); break;
            case kShortCountedField: in.Skip(in.U8()); break;
            case kTextField: in.CString(); break;
            default: in.Skip(FixedFieldSize(field));
        }
    }
}

BtHeader DecodeBtHeader(ByteReader in) {
    return {.magic = in.U16(),
            .version = in.U8(),
            .flags = static_cast<uint8_t>(in.U8() & kStoredFlags),
            .blockSize = in.I16(),
            .format = ReadFormat(in),
            .firstLeaf = in.I16(),
            .lastLeaf = in.I16(),
            .root = in.I16(),
            .firstFree = in.I16(),
            .blockCount = in.I16(),
            .levels = in.I16(),
            .keyCount = in.I32()};
}

Bytes EncodeBtHeader(const BtHeader& header) {
    const std::string& format = header.format.Text();
    ByteWriter out;
    out.U16(header.magic).U8(header.version).U8(header.flags & kStoredFlags).I16(header.blockSize);
    out.CString(format).Zeros(kBtMaxFormatLength - format.size());
    out.I16(header.firstLeaf).I16(header.lastLeaf).I16(header.root).I16(header.firstFree);
    return out.I16(header.blockCount).I16(header.levels).I32(header.keyCount).Release();
}

Status CheckBtHeader(const BtHeader& header, int64_t fileSize) {
    if (header.magic != kBtMagic) return kFsBadFormat;
    if (header.version != kBtVersion) return kFsBadVersion;
    const bool sound = header.format.HasKnownKeyType() && header.blockSize >= kBtMinBlockSize &&
                       header.levels >= 0 && header.levels <= header.blockCount &&
                       BtBlockOffset(header, header.blockCount) <= fileSize &&
                       header.keyCount >= 0 && header.keyCount <= fileSize;
    return sound ? kOk : kFsBadFormat;
}
