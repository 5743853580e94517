// The state of an open title, for the files of this folder alone.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/common/error_record.h"
#include "engine/fcmanage/topic_file.h"
#include "engine/fts/breakers/breaker.h"
#include "engine/fts/common/op_table.h"
#include "engine/fts/search/catalog.h"
#include "engine/fts/search/fts_index.h"
#include "engine/title/font_table.h"
#include "engine/title/system_file.h"
#include "engine/title/title.h"
#include "engine/twfs/btree.h"

// Each member may use those above it, which are destroyed after it.
struct TitleRecord {
    int references = 1;
    OsThreadId thread = OsCurrentThread();
    FileMoniker moniker;
    AbortCallback abortCallback = nullptr;
    uintptr_t callbackData = 0;
    ErrorRecord error;  // Of the parts that are opened on first use.

    FileSysPtr store;
    SystemFile system;
    int32_t topicCount = 0;
    TopicFile topics;

    // Null until first used; a failure is tried again by the next use.
    std::unique_ptr<FontTable> fontTable;
    BTreePtr contextTree;
    BTreePtr titleTree;
    FtsCatalogPtr catalog;
    std::unique_ptr<BreakerTable> breakers;
    std::unique_ptr<OpTable> operators;
    FtsIndexPtr index;
};
