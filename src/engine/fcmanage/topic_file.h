// A title's open "|TOPIC" file, whose blocks are read and expanded through a small cache.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "bytes/bytes.h"
#include "engine/common/status.h"
#include "engine/compress/phrase_table.h"
#include "engine/fcmanage/topic_format.h"
#include "engine/twfs/file_sys.h"

struct TopicBlock {
    int32_t number = 0;
    TopicBlockHeader header;
    Bytes bytes;  // Expanded, and with the header in front, so that record offsets index it.
};

// Shared, so that a block in use outlives its place in the cache.
using TopicBlockPtr = std::shared_ptr<const TopicBlock>;

struct TopicBlockCache {
    std::array<TopicBlockPtr, 3> slots;
    size_t nextSlot = 0;  // To be replaced: the one after the slot that was used last.
};

struct TopicFile {
    FsFilePtr file;
    bool compressed = false;
    std::unique_ptr<PhraseTable> phrases;  // Null when the title has none.
    TopicBlockCache cache;
};

// Null on failure, and only then is `error` set.
TopicBlockPtr FcReadBlock(TopicFile& topics, int32_t number, Status& error);

// The calling thread's last file-store code as one of the title layer's.
Status FcMapReadError();
