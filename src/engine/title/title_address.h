// From context strings and topic numbers to addresses, and from those to topic titles. The address
// calls give kNoAddress for a bad title and for what the title does not hold.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/fcmanage/address.h"

struct TitleRecord;

inline constexpr char kContextTreeName[] = "|CONTEXT";
inline constexpr char kTitleTreeName[] = "|TTLBTREE";

TextAddress ContextHashToAddress(TitleRecord* title, uint32_t hash);
TextAddress ContextToAddress(TitleRecord* title, std::string_view context);
TextAddress TopicNumberToAddress(TitleRecord* title, int32_t topic);

// The topic that the title names as its contents, else topic 0.
TextAddress ContentsAddress(TitleRecord* title);

// The record that holds the character at `address`.
RecordAddress AddressToRecord(TitleRecord* title, TextAddress address);

RecordAddress ContextHashToRecord(TitleRecord* title, uint32_t hash);
RecordAddress ContextToRecord(TitleRecord* title, std::string_view context);
RecordAddress TopicNumberToRecord(TitleRecord* title, int32_t topic);
RecordAddress ContentsRecord(TitleRecord* title);

std::optional<std::string> TopicNumberToTitle(TitleRecord* title, int32_t topic);

// The title of the last topic that starts at or before `address`.
std::optional<std::string> AddressToTopicTitle(TitleRecord* title, TextAddress address);
