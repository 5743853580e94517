// Fetching the records of a title's topics, for the viewer to lay out.
#pragma once

#include <cstdint>
#include <string>

#include "engine/common/status.h"
#include "engine/fcmanage/address.h"
#include "engine/fcmanage/fc_record.h"
#include "engine/fcmanage/topic_header.h"

struct TitleRecord;

// What is known of the topic that a fetched record belongs to.
struct TopicInfo {
    int32_t size = 0;  // Stored bytes of the topic's records, without its header record.
    TopicHeader header;
    std::string title;                   // Empty when the topic has none.
    std::string context;                 // Likewise.
    RecordAddress current = kNoAddress;  // The fetched record.
};

// The record that holds `address`, which may be any byte of it; for a topic's header record, the
// record after it. On failure the result is null and `info` is untouched; `error` stays kOk when
// there is simply nothing at the address.
FcRecordPtr TopicFetch(TitleRecord* title, RecordAddress address, TopicInfo& info, Status& error);

// The record after or before `record`. Null with 1011 at the ends of its topic, going backward from
// `first`, or going forward onto `end`; either limit may be kNoAddress.
FcRecordPtr RecordFetchAdjacent(const FcRecord& record, bool forward, TitleRecord* title,
                                Status& error, RecordAddress first, RecordAddress end);

// Takes the title and the context string from the text of a topic's header record.
void TopicCopyStrings(const FcRecord& headerRecord, TopicInfo& info);

// Drops the title and the context string.
void TopicFreeInfo(TopicInfo& info);
