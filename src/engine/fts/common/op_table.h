// The words of the query language: the built-in ones, or those stored in a title.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct ErrorRecord;
struct FileSys;

inline constexpr std::string_view kOpTableFileName = "|TWOPTAB";
inline constexpr uint16_t kOpTableMagic = 0x6666;
inline constexpr uint16_t kOpTableVersion = 8;

// As stored. A title's table may hold other values, which name no operator.
enum class OpCode : uint16_t {
    kOr = 2,
    kAnd = 3,
    kNot = 4,
    kPhrase = 5,
    kNear = 6,
    kThru = 7,
    kDataType = 11,  // the number after it selects a breaker slot
    kField = 14,     // the number after it selects a field
};

struct OpEntry {
    std::string name;
    OpCode code;

    bool operator==(const OpEntry&) const = default;
};

struct OpTable {
    std::vector<OpEntry> entries;
};

// `store` and `name` are as for FtsLoadCharTable. Null on failure.
std::unique_ptr<OpTable> FtsLoadOpTable(FileSys* store, std::string_view name, ErrorRecord* error);

// AND, OR, NOT, NEAR, THRU, VFLD and DTYPE.
std::unique_ptr<OpTable> FtsDefaultOpTable();

inline void FtsFreeOpTable(std::unique_ptr<OpTable>) {}
